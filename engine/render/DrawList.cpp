/*
 * Turns shapes given in list space into pixel-space vertices or rectangles on the CPU and passes
 * them straight to the render device. A shape that survives its early checks makes exactly one
 * device call and adds one to m_drawCalls; a rejected shape does neither. Larger shapes are built
 * in per-thread scratch buffers that the next such shape on that thread overwrites.
 */
#include "engine/render/DrawList.h"

#include "engine/render/RenderDevice.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace bb {

namespace {
// Reused between calls: a frame draws thousands of quads and should not allocate for each.
thread_local std::vector<DeviceVertex> t_vertices;
// Only Arc fills this one; Triangles passes the caller's indices through unchanged.
thread_local std::vector<int> t_indices;

// Largest off-diagonal matrix term that still counts as unrotated. Across a quad 1000 units wide,
// the skew ignored is under 0.01 pixel.
constexpr float kAxisEpsilon = 1e-5f;

DeviceVertex ToDevice(const Affine2& m, Vec2 p, Color32 c, float u, float v) {
    const Vec2 q = m.Apply(p);
    return {q.x, q.y, c, u, v};
}
} // namespace

// The scale is the square root of the area scale: a view scaling x by 2 and y by -2 has
// determinant -4 and gives 2. A y-flipping view has a negative determinant, so without fabs the
// root would be NaN.
DrawList::DrawList(RenderDevice& device, const Affine2& view)
    : m_device(device), m_view(view), m_pixelsPerUnit(std::sqrt(std::fabs(view.Determinant()))) {}

void DrawList::Triangles(const Texture* texture, std::span<const Vertex> vertices,
                         std::span<const int> indices, BlendMode blend) {
    if (vertices.empty() || indices.size() < 3) return;
    // Shrinking a vector keeps its capacity, so the buffer stops allocating once it has held the
    // largest batch.
    t_vertices.resize(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vertex& v = vertices[i];
        t_vertices[i] = ToDevice(m_view, v.position, v.color, v.uv.x, v.uv.y);
    }
    m_device.DrawGeometry(texture, t_vertices, indices, blend);
    ++m_drawCalls;
}

void DrawList::Quad(const Texture* texture, const Affine2& model, const Rect& local, Color tint,
                    BlendMode blend, const Rect& uv) {
    // The model applies first, then the view, so m goes from local space to pixels in one step.
    const Affine2 m = m_view * model;
    const Color32 c = ToColor32(tint);
    // Opaque replaces the target's pixels, so even a fully transparent colour still has an effect
    // there.
    if (c.a == 0 && blend != BlendMode::Opaque) return;
    // An opaque fill blends to the same pixels as a plain copy, which the software renderer does
    // many times faster.
    if (!texture && c.a == 255 && blend == BlendMode::Alpha) blend = BlendMode::Opaque;
    // A quarter turn is also axis-aligned but has its scale in b and c, so it takes the geometry
    // path below.
    if (std::fabs(m.b) < kAxisEpsilon && std::fabs(m.c) < kAxisEpsilon) {
        // Axis-aligned (mirrors included): one device copy.
        const Vec2 p0 = m.Apply({local.x, local.y});
        const Vec2 p1 = m.Apply({local.xMax(), local.yMax()});
        // A mirror or the view's y flip swaps the corners: local y 0 and 10 landing at pixels 600
        // and 590 must give y 590 and height 10.
        const Rect dst{std::min(p0.x, p1.x), std::min(p0.y, p1.y), std::fabs(p1.x - p0.x),
                       std::fabs(p1.y - p0.y)};
        if (dst.width <= 0 || dst.height <= 0) return;
        // The image's top row belongs at local yMax; device y grows downwards.
        bool flipX = m.a < 0;
        // The usual y-flipping view makes d negative and the image stands upright; a positive d
        // puts local yMax lower on screen.
        bool flipY = m.d > 0;
        // A negative uv extent reads the image backwards, so combined with a mirrored model the
        // two flips cancel out.
        if (uv.width < 0) flipX = !flipX;
        if (uv.height < 0) flipY = !flipY;
        if (!texture) {
            m_device.FillRect(dst, c, blend);
        } else {
            // The flips already carry the direction, so the source is made positive: x 1 with
            // width -1 becomes 0 to 1, which still counts as the whole texture.
            const float u0 = std::min(uv.x, uv.x + uv.width), v0 = std::min(uv.y, uv.y + uv.height);
            const float uw = std::fabs(uv.width), vh = std::fabs(uv.height);
            const bool whole = u0 == 0 && v0 == 0 && uw == 1 && vh == 1;
            const Rect src{u0 * texture->width(), v0 * texture->height(), uw * texture->width(),
                           vh * texture->height()};
            m_device.DrawTexture(*texture, whole ? nullptr : &src, dst, flipX, flipY, c, blend);
        }
        ++m_drawCalls;
        return;
    }
    // uv (u0,v0) is the image's top-left, which sits at the local top-left corner (x, yMax).
    const float u0 = uv.x, v0 = uv.y, u1 = uv.x + uv.width, v1 = uv.y + uv.height;
    const DeviceVertex quad[4] = {
        ToDevice(m, {local.x, local.yMax()}, c, u0, v0),
        ToDevice(m, {local.xMax(), local.yMax()}, c, u1, v0),
        ToDevice(m, {local.xMax(), local.y}, c, u1, v1),
        ToDevice(m, {local.x, local.y}, c, u0, v1),
    };
    // Corners run top-left, top-right, bottom-right, bottom-left; the two triangles share the
    // diagonal from 0 to 2.
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    m_device.DrawGeometry(texture, quad, kIndices, blend);
    ++m_drawCalls;
}

void DrawList::FillRect(const Rect& r, Color color, BlendMode blend) {
    Quad(nullptr, Affine2{}, r, color, blend);
}

void DrawList::Line(Vec2 from, Vec2 to, float width, Color color) {
    const Vec2 d = (to - from).Normalized();
    // Without a direction there is no normal to widen along, so nothing is drawn.
    if (d == Vec2{}) return;
    // Half the width goes to each side: a width of 4 offsets the edges by 2. The ends are cut
    // flush at the two points.
    const Vec2 n = Vec2{-d.y, d.x} * (width * 0.5f);
    const Color32 c = ToColor32(color);
    const DeviceVertex quad[4] = {ToDevice(m_view, from + n, c, 0, 0), ToDevice(m_view, to + n, c, 0, 0),
                                  ToDevice(m_view, to - n, c, 0, 0), ToDevice(m_view, from - n, c, 0, 0)};
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    m_device.DrawGeometry(nullptr, quad, kIndices, BlendMode::Alpha);
    ++m_drawCalls;
}

void DrawList::Arc(Vec2 centre, float innerRadius, float outerRadius, float startDegrees, float sweepDegrees,
                   Color color) {
    if (sweepDegrees <= 0 || outerRadius <= 0) return;
    sweepDegrees = std::min(sweepDegrees, 360.0f);
    // An inner radius of 0 gives a pie slice.
    innerRadius = std::clamp(innerRadius, 0.0f, outerRadius);
    const float outerPixels = outerRadius * m_pixelsPerUnit;
    // Segments follow the size on screen: a full ring of 100 pixels radius gets 100, a quarter of
    // it 25, and a full ring of 5 pixels still gets 24.
    const int segments =
        std::clamp(static_cast<int>(std::ceil(sweepDegrees / 360.0f * std::max(24.0f, outerPixels))), 2, 720);
    const Color32 c = ToColor32(color);
    t_vertices.clear();
    t_indices.clear();
    // One more pair than there are segments; a full ring repeats its first pair at the seam
    // instead of wrapping the indices.
    for (int i = 0; i <= segments; ++i) {
        const float a = (startDegrees + sweepDegrees * static_cast<float>(i) / segments) * kDegToRad;
        const Vec2 dir{std::cos(a), std::sin(a)};
        t_vertices.push_back(ToDevice(m_view, centre + dir * outerRadius, c, 0, 0));
        t_vertices.push_back(ToDevice(m_view, centre + dir * innerRadius, c, 0, 0));
        if (i > 0) {
            // Even vertices are outer and odd ones inner, so k is this step's outer vertex. Step 1
            // gives triangles 0,1,2 and 1,3,2.
            const int k = 2 * i;
            t_indices.insert(t_indices.end(), {k - 2, k - 1, k, k - 1, k + 1, k});
        }
    }
    m_device.DrawGeometry(nullptr, t_vertices, t_indices, BlendMode::Alpha);
    ++m_drawCalls;
}

} // namespace bb
