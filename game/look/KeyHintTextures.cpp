#include "game/look/KeyHintTextures.h"

#include "engine/render/Texture.h"
#include "engine/render/TextureLibrary.h"
#include "game/look/Palette.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

using bb::Color;

constexpr int kSize = 64;

float Cover(float d) {
    return std::clamp(0.5f - d, 0.0f, 1.0f);
}

// Signed distance to a rounded box centred at (cx, cy) with half sizes hw, hh.
float Box(float x, float y, float cx, float cy, float hw, float hh, float radius) {
    const float qx = std::fabs(x - cx) - hw + radius, qy = std::fabs(y - cy) - hh + radius;
    return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - radius;
}

Color Over(Color below, Color above, float coverage) {
    const float a = above.a * coverage;
    const float out = a + below.a * (1 - a);
    if (out <= 0) return {0, 0, 0, 0};
    const auto mix = [&](float b, float t) { return (t * a + b * below.a * (1 - a)) / out; };
    return {mix(below.r, above.r), mix(below.g, above.g), mix(below.b, above.b), out};
}

// The letter E: a stem and three bars (texture pixels, y down).
float LetterE(float x, float y) {
    float d = Box(x, y, 25, 32, 4, 15, 1);
    d = std::min(d, Box(x, y, 33, 19, 12, 3.5f, 1));
    d = std::min(d, Box(x, y, 31, 32, 10, 3.5f, 1));
    d = std::min(d, Box(x, y, 33, 45, 12, 3.5f, 1));
    return d;
}

void PaintKeyHintE(bb::Texture& t) {
    for (int py = 0; py < kSize; ++py) {
        for (int px = 0; px < kSize; ++px) {
            const float x = px + 0.5f, y = py + 0.5f;
            const float cap = Box(x, y, 32, 32, 28, 28, 9);
            Color c{0, 0, 0, 0};
            c = Over(c, palette::Usable, Cover(cap));
            c = Over(c, palette::UsableFill, Cover(cap + 3.5f));
            c = Over(c, palette::UsableGlow, Cover(LetterE(x, y)));
            t.SetPixel(px, py, c);
        }
    }
}

} // namespace

std::shared_ptr<bb::Texture> MakeKeyHintE() {
    // Painted when first drawn: a headless run never pays for it.
    auto t = bb::Texture::CreatePainted(kSize, kSize, "KeyHintE", PaintKeyHintE);
    t->filter = bb::TextureFilter::Linear;
    return t;
}

namespace {
[[maybe_unused]] const bool kKeyHintsRegistered =
    (bb::TextureLibrary::RegisterGenerator("KeyHintE", MakeKeyHintE), true);
} // namespace

} // namespace game
