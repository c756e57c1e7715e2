#include "game/look/TouchControlTextures.h"

#include "engine/render/Texture.h"
#include "engine/render/TextureLibrary.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>

namespace game {

namespace {

constexpr int kSize = 128;
constexpr float kCentre = 64;

// Coverage of a shape whose signed distance (pixels, negative inside) is `d`: a one-pixel soft edge.
float Cover(float d) {
    return std::clamp(0.5f - d, 0.0f, 1.0f);
}

float Radius(float x, float y) {
    return std::hypot(x - kCentre, y - kCentre);
}

// A ring of `width` pixels at radius `r`.
float Ring(float x, float y, float r, float width) {
    return Cover(std::fabs(Radius(x, y) - r) - width * 0.5f);
}

// The distance from (x, y) to the segment a-b.
float Segment(float x, float y, float ax, float ay, float bx, float by) {
    const float px = x - ax, py = y - ay, dx = bx - ax, dy = by - ay;
    const float t = std::clamp((px * dx + py * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
    return std::hypot(px - dx * t, py - dy * t);
}

// A stroke of `width` pixels along a-b, rounded ends.
float Stroke(float x, float y, float ax, float ay, float bx, float by, float width = 9) {
    return Cover(Segment(x, y, ax, ay, bx, by) - width * 0.5f);
}

// The outer ring every button has.
float Frame(float x, float y) {
    return Ring(x, y, 58, 5);
}

// A double arrow from a to b (heads at both ends), in image pixels (y down).
float DoubleArrow(float x, float y, float ax, float ay, float bx, float by) {
    const float dx = (bx - ax) / 34, dy = (by - ay) / 34; // a unit step along the arrow, times ~2
    const float nx = -dy, ny = dx;
    float a = Stroke(x, y, ax, ay, bx, by);
    for (const auto& [hx, hy, sx] : std::array<std::array<float, 3>, 2>{{{ax, ay, 1}, {bx, by, -1}}}) {
        a = std::max(a, Stroke(x, y, hx, hy, hx + (dx * sx + nx) * 9, hy + (dy * sx + ny) * 9));
        a = std::max(a, Stroke(x, y, hx, hy, hx + (dx * sx - nx) * 9, hy + (dy * sx - ny) * 9));
    }
    return a;
}

using Alpha = std::function<float(float, float)>;

// Painted when first drawn: a headless run never pays for the pictures.
std::shared_ptr<bb::Texture> Draw(std::string_view name, const Alpha& alpha) {
    auto t = bb::Texture::CreatePainted(kSize, kSize, std::string(name), [alpha](bb::Texture& out) {
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x)
                out.SetPixel(x, y, {1, 1, 1, std::clamp(alpha(x + 0.5f, y + 0.5f), 0.0f, 1.0f)});
        }
    });
    t->filter = bb::TextureFilter::Linear;
    return t;
}

float StickBase(float x, float y) {
    return std::max(0.22f * Cover(Radius(x, y) - 60), Ring(x, y, 58, 5));
}

float StickKnob(float x, float y) {
    return std::max(0.85f * Cover(Radius(x, y) - 60), Ring(x, y, 40, 4));
}

float Jump(float x, float y) {
    return std::max({Frame(x, y), Stroke(x, y, 38, 74, 64, 46), Stroke(x, y, 64, 46, 90, 74)});
}

float UpDown(float x, float y) {
    return std::max(Frame(x, y), DoubleArrow(x, y, 64, 30, 64, 98));
}

float LeftRight(float x, float y) {
    return std::max(Frame(x, y), DoubleArrow(x, y, 30, 64, 98, 64));
}

float Power(float x, float y) {
    // An arc open at the top, and the bar through the gap.
    const float angle = std::atan2(x - kCentre, kCentre - y); // 0 straight up
    const float arc = std::fabs(angle) > 0.6f ? Ring(x, y, 30, 9) : 0.0f;
    return std::max({Frame(x, y), arc, Stroke(x, y, 64, 28, 64, 62)});
}

float Teleport(float x, float y) {
    return std::max(
        {Frame(x, y), Ring(x, y, 36, 7), 0.7f * Ring(x, y, 20, 6), 0.5f * Cover(Radius(x, y) - 7)});
}

std::shared_ptr<bb::Texture> Make(std::string_view name) {
    struct Picture {
        std::string_view name;
        float (*alpha)(float, float);
    };
    static constexpr std::array<Picture, 7> kPictures{{{"TouchStickBase", StickBase},
                                                       {"TouchStickKnob", StickKnob},
                                                       {"TouchJump", Jump},
                                                       {"TouchSwitchUpDown", UpDown},
                                                       {"TouchSwitchLeftRight", LeftRight},
                                                       {"TouchControl", Power},
                                                       {"TouchTeleport", Teleport}}};
    for (const Picture& p : kPictures) {
        if (p.name == name) return Draw(name, p.alpha);
    }
    return nullptr;
}

bool RegisterAll() {
    for (const char* name : {"TouchStickBase", "TouchStickKnob", "TouchJump", "TouchSwitchUpDown",
                             "TouchSwitchLeftRight", "TouchControl", "TouchTeleport"})
        bb::TextureLibrary::RegisterGenerator(name, [name] { return Make(name); });
    return true;
}

[[maybe_unused]] const bool kTouchPicturesRegistered = RegisterAll();

} // namespace

std::shared_ptr<bb::Texture> MakeTouchControlTexture(std::string_view name) {
    return Make(name);
}

} // namespace game
