/*
 * Paints two portraits from geometry and registers them as texture generators during static
 * initialisation. Each Make function passes Draw a lambda that gives the colour of one pixel, and
 * Draw wraps it in a texture whose pixel loop runs on first use. Within a lambda, shapes are
 * layered from back to front: a distance function places the shape, Cover softens its edge and
 * Over blends it on, so the order of the lines decides what hides what.
 */
#include "game/look/PortraitTextures.h"

#include "engine/render/Texture.h"
#include "engine/render/TextureLibrary.h"
#include "game/look/Palette.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

using bb::Color;
using bb::Texture;

constexpr int kSize = 128;

// Coverage of a shape whose signed distance (pixels, negative inside) is `d`: a one-pixel soft edge.
float Cover(float d) {
    return std::clamp(0.5f - d, 0.0f, 1.0f);
}

float Circle(float x, float y, float cx, float cy, float r) {
    return std::hypot(x - cx, y - cy) - r;
}

// Signed distance to a rounded box, negative inside. For the backdrop tile (half sizes 62, radius
// 14) the outer corner (2, 2) has qx = qy = 14, giving 19.8 - 14 = 5.8: outside, so the corner is
// cut round.
float Box(float x, float y, float cx, float cy, float hw, float hh, float radius) {
    const float qx = std::fabs(x - cx) - hw + radius, qy = std::fabs(y - cy) - hh + radius;
    return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - radius;
}

// The distance from (x, y) to the segment a-b.
float Segment(float x, float y, float ax, float ay, float bx, float by) {
    const float px = x - ax, py = y - ay, dx = bx - ax, dy = by - ay;
    // The clamp keeps the nearest point between the ends, which rounds the stroke's tips. The two
    // ends must not coincide, or this divides by zero.
    const float t = std::clamp((px * dx + py * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
    return std::hypot(px - dx * t, py - dy * t);
}

Color Over(Color below, Color above, float coverage) {
    const float a = above.a * coverage;
    const float out = a + below.a * (1 - a);
    // Nothing is visible here, and returning early avoids dividing by a zero alpha below.
    if (out <= 0) return {0, 0, 0, 0};
    const auto mix = [&](float b, float t) { return (t * a + b * below.a * (1 - a)) / out; };
    return {mix(below.r, above.r), mix(below.g, above.g), mix(below.b, above.b), out};
}

// Painted when first drawn: a headless run never pays for the portraits.
template <class Paint> std::shared_ptr<Texture> Draw(const char* name, Paint paint) {
    // The paint function is captured by value because it runs later, after the Make function that
    // built it has returned.
    auto t = Texture::CreatePainted(kSize, kSize, name, [paint](Texture& out) {
        for (int y = 0; y < kSize; ++y) {
            // Sampled at pixel centres, hence the half: pixel 0 is measured at 0.5.
            for (int x = 0; x < kSize; ++x)
                out.SetPixel(x, y, paint(x + 0.5f, y + 0.5f));
        }
    });
    t->filter = bb::TextureFilter::Linear;
    return t;
}

} // namespace

std::shared_ptr<Texture> MakePortraitBug() {
    const Color backdrop = Color::Hex(0x1B2230), body = palette::Player, shell = Color::Hex(0xC9D3E2);
    const Color eye = Color::Hex(0x0E1118), glint = palette::White, cheek = palette::Collectable;
    return Draw("PortraitBug", [=](float x, float y) {
        Color c = Over({0, 0, 0, 0}, backdrop, Cover(Box(x, y, 64, 64, 62, 62, 14)));
        // Antennae with round tips.
        for (float side : {-1.0f, 1.0f}) {
            // The sign mirrors the antenna about x = 64: tips at x = 32 and x = 96.
            c = Over(c, shell, Cover(Segment(x, y, 64 + side * 14, 48, 64 + side * 32, 18) - 2.5f));
            c = Over(c, cheek, Cover(Circle(x, y, 64 + side * 32, 18, 6)));
        }
        // The shell's circle is larger and sits lower than the body's. Both tops are at y = 42,
        // but the bottoms are at 122 and 114, so the rim grows from nothing to 8 pixels.
        c = Over(c, shell, Cover(Circle(x, y, 64, 82, 40)));
        c = Over(c, body, Cover(Circle(x, y, 64, 78, 36)));
        // The split of the shell down the middle, below the face.
        c = Over(c, shell, Cover(std::fabs(x - 64) - 1.2f) * (y > 96 ? 1.0f : 0.0f));
        for (float side : {-1.0f, 1.0f}) {
            c = Over(c, eye, Cover(Circle(x, y, 64 + side * 15, 72, 8)));
            // The 3 is added after the mirroring, so both glints sit to the right of their eye's
            // centre, as if lit from one side.
            c = Over(c, glint, Cover(Circle(x, y, 64 + side * 15 + 3, 69, 2.5f)));
            c = Over(c, cheek.WithAlpha(0.5f), Cover(Circle(x, y, 64 + side * 27, 88, 5)));
        }
        return c;
    });
}

std::shared_ptr<Texture> MakePortraitSystem() {
    const Color backdrop = Color::Hex(0x10121C), frame = palette::Usable, screen = palette::UsableFill;
    const Color ring = palette::UsableGlow, pupil = palette::White, scan = Color::Hex(0x3FE0F0, 0.18f);
    return Draw("PortraitSystem", [=](float x, float y) {
        Color c = Over({0, 0, 0, 0}, backdrop, Cover(Box(x, y, 64, 64, 62, 62, 14)));
        c = Over(c, frame, Cover(Box(x, y, 64, 58, 48, 40, 8)));
        // Six pixels smaller each way than the frame, which leaves that much of it showing as a
        // border.
        c = Over(c, screen, Cover(Box(x, y, 64, 58, 42, 34, 5)));
        // Scan lines on the screen, every fourth row.
        if (Box(x, y, 64, 58, 42, 34, 5) < 0 && static_cast<int>(y) % 4 == 0) c = Over(c, scan, 1);
        // One distance serves both shapes: the ring covers radii 15 to 21 and the pupil the inner
        // 6.
        const float r = std::hypot(x - 64, y - 58);
        c = Over(c, ring, Cover(std::fabs(r - 18) - 3));
        c = Over(c, pupil, Cover(r - 6));
        // The stand below the console.
        c = Over(c, frame, Cover(Box(x, y, 64, 106, 10, 6, 2)));
        c = Over(c, frame, Cover(Box(x, y, 64, 114, 30, 3, 3)));
        return c;
    });
}

// The comma expression runs both registrations and then yields true; the flag exists only so that
// its initialiser runs.
[[maybe_unused]] const bool kPortraitsRegistered =
    (bb::TextureLibrary::RegisterGenerator("PortraitBug", MakePortraitBug),
     bb::TextureLibrary::RegisterGenerator("PortraitSystem", MakePortraitSystem), true);

} // namespace game
