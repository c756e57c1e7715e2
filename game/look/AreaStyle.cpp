/*
 * Derives a full set of colours from two per area by mixing them with each other, black and white,
 * so a new area needs only a base and an accent.
 */
#include "game/look/AreaStyle.h"

namespace game {

namespace {
using bb::Color;

// `c` moved towards `to` by `t` (0..1), opaque.
Color Mix(Color c, Color to, float t) {
    // `t` is not clamped: 0 gives `c`, 1 gives `to`, and 0.25 takes a red of 0.2 towards 1 to 0.4.
    return {c.r + (to.r - c.r) * t, c.g + (to.g - c.g) * t, c.b + (to.b - c.b) * t, 1};
}

AreaStyle Make(Color base, Color accent) {
    const Color black = Color::Hex(0x000000), white = Color::Hex(0xFFFFFF);
    AreaStyle s;
    s.base = base;
    s.accent = accent;
    s.gradientTop = Mix(Mix(base, accent, 0.06f), white, 0.03f);
    s.gradientLow = Mix(base, black, 0.45f);
    s.farShape = Mix(Mix(base, accent, 0.10f), white, 0.04f);
    s.farLight = Mix(base, accent, 0.26f);
    s.dust = accent.WithAlpha(0.4f);
    // Must be set before the deep, side and pattern colours, which are mixed from it.
    s.surface = Mix(Mix(base, white, 0.10f), accent, 0.06f);
    s.surfaceDeep = Mix(s.surface, black, 0.18f);
    s.highlight = Mix(accent, white, 0.25f);
    s.lip = Mix(base, black, 0.55f);
    s.side = Mix(s.surface, accent, 0.12f);
    s.pattern = Mix(s.surface, accent, 0.22f);
    s.map = Mix(base, white, 0.04f);
    return s;
}
} // namespace

AreaStyle AreaStyle::Of(RoomArea area) {
    switch (area) {
    case RoomArea::ProcessHalls:
        return Make(Color::Hex(0x0E1D1F), Color::Hex(0x7BE0A0));
    case RoomArea::KernelCore:
        return Make(Color::Hex(0x150F1E), Color::Hex(0xE05AA8));
    case RoomArea::MemoryBanks:
    // Any other value also gets this style, so the function always returns a complete one.
    default:
        return Make(Color::Hex(0x101826), Color::Hex(0x5AD1E6));
    }
}

} // namespace game
