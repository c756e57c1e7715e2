/*
 * Turns shape requests into textures and caches them. ShapeDistance gives a signed distance in
 * pixels from the shape's edge, negative inside, with the origin at the centre and y upwards.
 * RasterizeShape samples it at each pixel centre, turns it into coverage and blends fill and
 * outline. ShapeCache looks textures up by a hash of the request, draws them on first use and
 * drops those left unused for long enough.
 */
#include "engine/render/internal/ShapeRasterizer.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace bb::internal {

namespace {

float BoxDistance(Vec2 p, Vec2 half) {
    const float qx = std::fabs(p.x) - half.x, qy = std::fabs(p.y) - half.y;
    const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    // The first term counts outside the box, the second inside. With half sizes (10, 5), the point
    // (13, 9) is 3 and 4 past the edges and gives 5, while (8, 0) gives -2, its distance to the
    // nearest side.
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f);
}

// An ellipse's distance, exact for circles and close enough for the mild ellipses sprites use.
float EllipseDistance(Vec2 p, Vec2 radii) {
    const float k = std::min(radii.x, radii.y);
    const float nx = p.x / radii.x, ny = p.y / radii.y;
    return (std::sqrt(nx * nx + ny * ny) - 1.0f) * k;
}

float PolygonDistance(Vec2 p, const std::vector<Vec2>& poly) {
    float best = 1e30f;
    bool inside = false;
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const Vec2 a = poly[j], b = poly[i];
        const Vec2 e = b - a, w = p - a;
        // Clamping t keeps the nearest point on the edge segment itself. The tiny lower bound
        // avoids dividing by zero when two neighbouring points coincide.
        const float t = std::clamp(Vec2::Dot(w, e) / std::max(Vec2::Dot(e, e), 1e-12f), 0.0f, 1.0f);
        best = std::min(best, (w - e * t).SqrLength());
        // Each edge crossed by a ray to the right flips the state, so concave outlines and either
        // winding work. The first test also skips horizontal edges, for which the division would
        // be by zero.
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) / (b.y - a.y) * e.x) inside = !inside;
    }
    const float d = std::sqrt(best);
    return inside ? -d : d;
}

std::vector<Vec2> PolygonPoints(const ShapeRequest& s) {
    const Vec2 half{s.width * 0.5f, s.height * 0.5f};
    std::vector<Vec2> out;
    // Given points run from 0 to 1 across the box: in a box 100 wide, x = 1 becomes 50. Fewer than
    // three cannot enclose an area, so the regular polygon is used.
    if (s.points && s.points->size() >= 3) {
        for (Vec2 q : *s.points)
            out.push_back({(q.x - 0.5f) * s.width, (q.y - 0.5f) * s.height});
        return out;
    }
    // A regular polygon inscribed in the box, one corner at the top.
    const int n = std::clamp(s.sides, 3, 64);
    for (int i = 0; i < n; ++i) {
        const float a = (90.0f + 360.0f * static_cast<float>(i) / n) * kDegToRad;
        out.push_back({std::cos(a) * half.x, std::sin(a) * half.y});
    }
    return out;
}

float Coverage(float d) {
    // A ramp one pixel wide centred on the edge: -0.5 or less is full, 0 is half and 0.5 or more
    // is empty.
    return std::clamp(0.5f - d, 0.0f, 1.0f);
}

std::uint64_t Mix(std::uint64_t h, std::uint64_t v) {
    h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    return h;
}

std::uint64_t Key(const ShapeRequest& s) {
    // Sizes are rounded to quarter pixels, so corners of 3.0 and 3.1 both become 12 and share one
    // texture. Points are scaled up first, which makes their step 1/4096 of the box.
    auto q = [](float v) {
        return static_cast<std::uint64_t>(static_cast<std::int64_t>(std::lround(v * 4.0f)));
    };
    auto c32 = [](Color32 c) {
        return std::uint64_t{c.r} << 24 | std::uint64_t{c.g} << 16 | std::uint64_t{c.b} << 8 | c.a;
    };
    std::uint64_t h = static_cast<std::uint64_t>(s.shape);
    h = Mix(h, static_cast<std::uint64_t>(s.width) << 32 | static_cast<std::uint32_t>(s.height));
    h = Mix(h, q(s.corner));
    h = Mix(h, q(s.ring));
    h = Mix(h, q(s.outline));
    h = Mix(h, s.fill ? 1 : 0);
    h = Mix(h, c32(s.fillColor) << 32 | c32(s.outlineColor));
    h = Mix(h, static_cast<std::uint64_t>(s.sides));
    if (s.points) {
        for (Vec2 p : *s.points)
            h = Mix(h, q(p.x * 1024.0f) << 32 ^ q(p.y * 1024.0f));
    }
    return h;
}

} // namespace

float ShapeDistance(const ShapeRequest& s, Vec2 p) {
    const Vec2 half{s.width * 0.5f, s.height * 0.5f};
    switch (s.shape) {
    case SpriteShape::Rectangle:
    case SpriteShape::Texture:
        return BoxDistance(p, half);
    case SpriteShape::RoundedRectangle: {
        const float r = std::clamp(s.corner, 0.0f, std::min(half.x, half.y));
        // Shrinks the box by the radius and grows the result back by it, which rounds the corners
        // without changing the outer size.
        return BoxDistance(p, {half.x - r, half.y - r}) - r;
    }
    case SpriteShape::Circle:
        return EllipseDistance(p, half);
    case SpriteShape::Ring: {
        const float t = std::clamp(s.ring, 1.0f, std::min(half.x, half.y));
        // The band's centre line is an ellipse t/2 inside the box.
        const float mid = EllipseDistance(p, {half.x - t * 0.5f, half.y - t * 0.5f});
        // With half sizes of 20 and a thickness of 6, the centre line has radius 17 and the band
        // covers radii 14 to 20.
        return std::fabs(mid) - t * 0.5f;
    }
    case SpriteShape::Polygon: {
        thread_local std::vector<Vec2> poly;
        poly = PolygonPoints(s);
        return PolygonDistance(p, poly);
    }
    }
    return 1e30f;
}

std::shared_ptr<Texture> RasterizeShape(const ShapeRequest& s) {
    auto tex = Texture::Create(s.width, s.height, "shape");
    std::uint32_t* px = tex->pixels();
    const Color fillC = ToColor(s.fillColor), lineC = ToColor(s.outlineColor);
    std::vector<Vec2> poly;
    // The corners are built once here, since ShapeDistance would build them again for every pixel.
    if (s.shape == SpriteShape::Polygon) poly = PolygonPoints(s);
    for (int y = 0; y < s.height; ++y) {
        for (int x = 0; x < s.width; ++x) {
            // Samples the pixel's centre and turns y over, because row 0 is the top: in a 4 by 4
            // texture the first pixel is at (-1.5, 1.5).
            const Vec2 p{x + 0.5f - s.width * 0.5f, s.height * 0.5f - (y + 0.5f)};
            const float d = s.shape == SpriteShape::Polygon ? PolygonDistance(p, poly) : ShapeDistance(s, p);
            const float all = Coverage(d);
            if (all <= 0) {
                px[y * s.width + x] = 0;
                continue;
            }
            // Inner part (fill) and the band `outline` pixels wide along the edge.
            const float inner = s.outline > 0 ? Coverage(d + s.outline) : all;
            const float band = all - inner;
            const float fa = s.fill ? fillC.a * inner : 0.0f;
            const float la = lineC.a * band;
            const float a = fa + la;
            if (a <= 0) {
                px[y * s.width + x] = 0;
                continue;
            }
            // Colours are weighted by their alphas and divided by the sum, so the stored colour is
            // not premultiplied. The check above keeps that sum from being zero.
            const Color c{(fillC.r * fa + lineC.r * la) / a, (fillC.g * fa + lineC.g * la) / a,
                          (fillC.b * fa + lineC.b * la) / a, a};
            px[y * s.width + x] = Texture::Pack(c);
        }
    }
    tex->MarkDirty();
    return tex;
}

const std::shared_ptr<Texture>& ShapeCache::Get(const ShapeRequest& request, std::uint64_t frame) {
    // The lookup creates an empty entry for a new key, and the missing texture then triggers
    // drawing. The returned reference points into that entry, so a caller that needs the texture
    // beyond a Trim must copy the pointer.
    Entry& e = m_entries[Key(request)];
    if (!e.texture) e.texture = RasterizeShape(request);
    e.lastUsed = frame;
    return e.texture;
}

void ShapeCache::Trim(std::uint64_t frame, std::uint64_t unusedFrames) {
    // With unusedFrames at 5, an entry last used in frame 10 survives frame 15 and goes in frame
    // 16. Erasing releases the cache's share, so a texture held elsewhere lives on.
    std::erase_if(m_entries, [&](const auto& kv) { return kv.second.lastUsed + unusedFrames < frame; });
}

ShapeCache& ShapeCache::Instance() {
    static ShapeCache cache;
    return cache;
}

} // namespace bb::internal
