#pragma once
// Small value types shared by the renderer's public headers: rectangles, sizes, blend modes and the
// vertex that renderers hand to a DrawList.

#include "engine/core/Codec.h"
#include "engine/core/Math.h"

#include <cstdint>

namespace bb {

// An axis-aligned rectangle: (x, y) is the corner with the smallest coordinates.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr bool Contains(Vec2 p) const {
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }
    constexpr bool Overlaps(const Rect& o) const {
        return x < o.x + o.width && o.x < x + width && y < o.y + o.height && o.y < y + height;
    }
    constexpr bool operator==(const Rect&) const = default;
};

// Scene field form of a rectangle: [x, y, width, height].
template <> struct Codec<Rect> {
    static void Read(const JsonReader& j, Rect& v, LoadContext&) {
        float f[4] = {v.x, v.y, v.width, v.height};
        ReadFloats(j, f, 4, 4);
        v = {f[0], f[1], f[2], f[3]};
    }
    static void Remap(Rect&, const CopyContext&) {}
    static constexpr const char* name = "Rect";
};

struct IntSize {
    int width = 0, height = 0;
    constexpr bool operator==(const IntSize&) const = default;
};

// How a draw combines with what is already there (straight, not premultiplied, alpha).
enum class BlendMode {
    Alpha,    // dst = src * a + dst * (1 - a)
    Additive, // dst = src * a + dst
    Modulate, // dst = src * dst
    Opaque,   // dst = src (alpha is copied)
};

// A colour as four bytes, the form the device takes.
struct Color32 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr bool operator==(const Color32&) const = default;
};

// A 0..1 colour as bytes (rounded, clamped).
constexpr Color32 ToColor32(Color c) {
    auto byte = [](float v) {
        const float k = (v < 0 ? 0 : v > 1 ? 1 : v) * 255.0f + 0.5f;
        return static_cast<std::uint8_t>(k);
    };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}
constexpr Color ToColor(Color32 c) {
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

// A 2D affine map: p' = (a*x + c*y + tx, b*x + d*y + ty). Columns (a, b) and (c, d) are the images
// of the x and y axes.
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    constexpr Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    constexpr Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    // this after `o`: (this * o)(p) = this(o(p)).
    constexpr Affine2 operator*(const Affine2& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    constexpr float Determinant() const { return a * d - b * c; }
    // The x/y part of a transform matrix (z is dropped: a side view).
    static constexpr Affine2 FromAffine(const Affine& m) {
        return {m.m[0][0], m.m[1][0], m.m[0][1], m.m[1][1], m.m[0][3], m.m[1][3]};
    }
    static constexpr Affine2 Translation(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static constexpr Affine2 Scale(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
};

// A vertex given to DrawList::Triangles: position in the list's space (world units for world
// renderers, screen pixels for overlays), a colour multiplied with the texture, and a texture
// coordinate (0,0 top-left of the texture, 1,1 bottom-right).
struct Vertex {
    Vec2 position;
    Color32 color;
    Vec2 uv;
};

} // namespace bb
