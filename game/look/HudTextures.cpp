/*
 * Paints the HUD's icons from geometry instead of image files. During static initialisation each
 * name is registered with a generator, which calls MakeHudPicture; that finds the paint function
 * by name and leaves the pixel loop to run when the texture is first drawn. A paint function works
 * on one pixel at a time: it measures the distance to each of its shapes, turns that into coverage
 * with Cover, and stacks the colours from back to front with Over.
 */
#include "game/look/HudTextures.h"

#include "engine/render/Texture.h"
#include "engine/render/TextureLibrary.h"
#include "game/look/Palette.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

namespace game {

namespace {

using bb::Color;

constexpr int kSize = 128;

// Coverage from a signed distance in pixels, negative inside: 1 at -0.5 or less, 0.5 right on the
// edge, 0 from 0.5 outwards, so edges are one pixel soft.
float Cover(float d) {
    return std::clamp(0.5f - d, 0.0f, 1.0f);
}
float Circle(float x, float y, float cx, float cy, float r) {
    return std::hypot(x - cx, y - cy) - r;
}
// Signed distance to a box with half sizes hw and hh, corners rounded within them. For half sizes
// 34 and 9 with radius 4, a point 34 to the right of the centre has qx = 4 and qy = -5, giving 4 +
// 0 - 4 = 0: on the edge.
float Box(float x, float y, float cx, float cy, float hw, float hh, float radius) {
    const float qx = std::fabs(x - cx) - hw + radius, qy = std::fabs(y - cy) - hh + radius;
    return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - radius;
}
// Distance to the segment a-b, with t clamped so that points beyond an end measure to that end.
// Callers subtract a half width to get a stroke with round ends. The ends must differ, or the
// division is by zero.
float Segment(float x, float y, float ax, float ay, float bx, float by) {
    const float px = x - ax, py = y - ay, dx = bx - ax, dy = by - ay;
    const float t = std::clamp((px * dx + py * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
    return std::hypot(px - dx * t, py - dy * t);
}
Color Over(Color below, Color above, float coverage) {
    const float a = above.a * coverage;
    const float out = a + below.a * (1 - a);
    if (out <= 0) return {0, 0, 0, 0};
    // Alpha is not premultiplied, so the mix is divided by the resulting alpha. An opaque colour
    // at half coverage over clear keeps its full colour with alpha 0.5, and soft edges do not
    // darken.
    const auto mix = [&](float b, float t) { return (t * a + b * below.a * (1 - a)) / out; };
    return {mix(below.r, above.r), mix(below.g, above.g), mix(below.b, above.b), out};
}

using Paint = std::function<Color(float, float)>;

Color Teleport(float x, float y) {
    const Color c = Color::Hex(0x7FE7F2);
    Color out{0, 0, 0, 0};
    // Two strokes meet at the tip (72, 64); the second chevron is the same shape 26 pixels to the
    // right.
    for (float dx : {0.0f, 26.0f}) { // y grows downwards in the picture
        out = Over(out, c, Cover(Segment(x, y, 44 + dx, 34, 72 + dx, 64) - 7));
        out = Over(out, c, Cover(Segment(x, y, 72 + dx, 64, 44 + dx, 94) - 7));
    }
    for (float dx : {14.0f, 28.0f})
        out = Over(out, c.WithAlpha(0.55f), Cover(Circle(x, y, dx, 64, 5)));
    return out;
}

Color Clone(float x, float y) {
    const Color c = Color::Hex(0xC9A6FF);
    // Taking the absolute distance and subtracting 3.5 turns a filled box into an outline 7 pixels
    // wide, centred on its edge. It is painted first so that the solid body covers it where they
    // overlap.
    Color out = Over({0, 0, 0, 0}, c, Cover(std::fabs(Box(x, y, 80, 70, 24, 32, 20)) - 3.5f));
    out = Over(out, c, Cover(Box(x, y, 48, 58, 24, 32, 20)));
    out = Over(out, palette::Background, Cover(Circle(x, y, 40, 50, 5)));
    out = Over(out, palette::Background, Cover(Circle(x, y, 56, 50, 5)));
    return out;
}

Color Scale(float x, float y) {
    const Color c = Color::Hex(0xFFD37F);
    Color out = Over({0, 0, 0, 0}, c, Cover(Box(x, y, 34, 94, 14, 14, 3)));
    out = Over(out, c, Cover(std::fabs(Box(x, y, 78, 50, 34, 34, 5)) - 3.5f));
    out = Over(out, c, Cover(Segment(x, y, 50, 78, 84, 44) - 4));
    out = Over(out, c, Cover(Segment(x, y, 84, 44, 66, 44) - 4));
    out = Over(out, c, Cover(Segment(x, y, 84, 44, 84, 62) - 4));
    return out;
}

Color Active(float x, float y) {
    Color out = Over({0, 0, 0, 0}, palette::CollectableGlow, Cover(Circle(x, y, 64, 64, 60)));
    out = Over(out, palette::Collectable, Cover(Circle(x, y, 64, 64, 54)));
    // A play mark: the triangle (46, 34), (96, 64), (46, 94), as the largest of its edges' distances.
    const float len = std::hypot(30.0f, 50.0f);
    // Dividing by len turns the slanted edges' values into pixels, as Cover expects. At (60, 64)
    // the three are -14, -18.5 and -18.5, so d = -14: well inside.
    const float d =
        std::max({46 - x, ((x - 46) * 30 - (y - 34) * 50) / len, ((x - 96) * 30 + (y - 64) * 50) / len});
    return Over(out, palette::White, Cover(d));
}

Color Restraining(float x, float y) {
    const Color coral = Color::Hex(0xFF8A5B), edge = Color::Hex(0xFFC2A6);
    Color out = Over({0, 0, 0, 0}, edge, Cover(Circle(x, y, 64, 64, 60)));
    out = Over(out, coral, Cover(Circle(x, y, 64, 64, 54)));
    return Over(out, palette::White, Cover(Box(x, y, 64, 64, 34, 9, 4)));
}

Color Gear(float x, float y) {
    const Color c = Color::Hex(0xC9D3E2);
    const float r = std::hypot(x - 64, y - 64), a = std::atan2(y - 64, x - 64);
    // cos(a * 8) peaks eight times round the circle, giving eight teeth that reach radius 52, with
    // gaps at 42.
    const float teeth = std::cos(a * 8) > 0.35f ? 52.0f : 42.0f;
    // The hole multiplies the coverage instead of being painted over, so the middle stays
    // transparent: 0 up to radius 17.5, 1 from 18.5.
    const float hole = std::clamp(r - 17.5f, 0.0f, 1.0f);
    return Over({0, 0, 0, 0}, c, Cover(r - teeth) * hole);
}

Color BugLog(float x, float y) {
    Color out = Over({0, 0, 0, 0}, palette::CollectableGlow, Cover(Box(x, y, 64, 64, 40, 54, 8)));
    out = Over(out, palette::Collectable, Cover(Box(x, y, 64, 64, 35, 49, 6)));
    const Color ink = palette::CollectableFill;
    out = Over(out, ink, Cover(Circle(x, y, 64, 70, 16)));
    out = Over(out, ink, Cover(Circle(x, y, 64, 48, 9)));
    // Three legs a side, mirrored by the sign. They start on the centre line, where the body's
    // same ink hides their inner ends.
    for (float side : {-1.0f, 1.0f}) {
        for (float row : {62.0f, 74.0f, 86.0f})
            out = Over(out, ink, Cover(Segment(x, y, 64, row, 64 + side * 28, row + 4) - 2.5f));
    }
    return out;
}

// The assists' marker: a mint badge with a white plus.
Color Assist(float x, float y) {
    Color out = Over({0, 0, 0, 0}, Color::Hex(0x7FF2C2), Cover(Box(x, y, 64, 64, 50, 50, 16)));
    out = Over(out, palette::White, Cover(Box(x, y, 64, 64, 32, 9, 3)));
    return Over(out, palette::White, Cover(Box(x, y, 64, 64, 9, 32, 3)));
}

Paint Picture(const char* name) {
    struct Entry {
        const char* name;
        Color (*paint)(float, float);
    };
    static constexpr Entry kPictures[] = {
        {"HudTeleport", Teleport},       {"HudClone", Clone}, {"HudScale", Scale},   {"HudActive", Active},
        {"HudRestraining", Restraining}, {"HudGear", Gear},   {"HudBugLog", BugLog}, {"HudAssist", Assist}};
    for (const Entry& e : kPictures) {
        if (std::strcmp(e.name, name) == 0) return e.paint;
    }
    // An unknown name gives an empty Paint, which MakeHudPicture turns into a fully clear picture.
    return nullptr;
}

} // namespace

std::shared_ptr<bb::Texture> MakeHudPicture(const char* name) {
    // Painted when first drawn: a headless run never pays for the pictures.
    auto t = bb::Texture::CreatePainted(kSize, kSize, name, [paint = Picture(name)](bb::Texture& out) {
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x)
                out.SetPixel(x, y, paint ? paint(x + 0.5f, y + 0.5f) : Color{0, 0, 0, 0});
        }
    });
    t->filter = bb::TextureFilter::Linear;
    return t;
}

namespace {
bool RegisterHudPictures() {
    // These names must match the entries of kPictures, or the picture comes out blank. The lambda
    // keeps only the pointer, which is sound because string literals last for the whole run.
    for (const char* name : {"HudTeleport", "HudClone", "HudScale", "HudActive", "HudRestraining", "HudGear",
                             "HudBugLog", "HudAssist"})
        bb::TextureLibrary::RegisterGenerator(name, [name] { return MakeHudPicture(name); });
    return true;
}
[[maybe_unused]] const bool kHudPicturesRegistered = RegisterHudPictures();
} // namespace

} // namespace game
