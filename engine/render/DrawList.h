#pragma once
// DrawList: what a Renderer (sprites, skeletons, UI) draws through. Geometry is given in the list's
// space: world units for world renderers (the camera's view maps them to pixels) and screen pixels
// (origin bottom-left, y up) for overlays. The list hands the device pixel-space draws at once, in
// call order; the render system calls renderers in sorting order.
//
//   void MyRenderer::Draw(DrawList& list) {
//       const Affine2 world = Affine2::FromAffine(transform().localToWorld());
//       list.Quad(texture.get(), world, {-0.5f, -0.5f, 1, 1}, tint);
//   }

#include "engine/render/RenderTypes.h"

#include <cstdint>
#include <span>

namespace bb {

class RenderDevice;
class Texture;

class DrawList {
public:
    // A list drawing into `device` through `view` (list space -> device pixels, y down).
    DrawList(RenderDevice& device, const Affine2& view);

    // List space -> device pixels (origin top-left, y down).
    const Affine2& view() const { return m_view; }
    // Device pixels per list unit along y (the camera's zoom); shapes rasterise at this size.
    float pixelsPerUnit() const { return m_pixelsPerUnit; }
    // The list-space rectangle the target shows (for culling).
    const Rect& visibleRect() const { return m_visible; }
    void SetVisibleRect(const Rect& r) { m_visible = r; }

    // Textured (or, with a null texture, plain coloured) triangles; `indices` index `vertices` in
    // threes. Vertex colours multiply the texture.
    void Triangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                   BlendMode blend = BlendMode::Alpha);
    // `texture` (whole, or its `uv` part: 0..1, top-left origin) stretched over `local`, placed by
    // `model` (local -> list space), multiplied by `tint`. Axis-aligned placements (mirrors
    // included) take the device's fast copy path.
    void Quad(const Texture* texture, const Affine2& model, const Rect& local, Color tint,
              BlendMode blend = BlendMode::Alpha, const Rect& uv = {0, 0, 1, 1});
    // A filled list-space rectangle.
    void FillRect(const Rect& r, Color color, BlendMode blend = BlendMode::Alpha);
    // A segment `width` list units wide.
    void Line(Vec2 from, Vec2 to, float width, Color color);
    // A filled annulus sector (plain colour, no anti-aliasing): radii in list units, angles in
    // degrees counter-clockwise from +x; a full ring when `sweepDegrees` >= 360.
    void Arc(Vec2 centre, float innerRadius, float outerRadius, float startDegrees, float sweepDegrees,
             Color color);

    // Draw calls handed to the device through this list.
    std::uint64_t drawCalls() const { return m_drawCalls; }
    RenderDevice& device() const { return m_device; }

private:
    RenderDevice& m_device;
    Affine2 m_view;
    float m_pixelsPerUnit;
    Rect m_visible{-1e30f, -1e30f, 2e30f, 2e30f};
    std::uint64_t m_drawCalls = 0;
};

} // namespace bb
