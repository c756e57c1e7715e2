/*
 * Draws a posed skeleton by turning each of its draw items into a ShapeStyle for DrawShape. Draw
 * collects the items from the SkeletonAnimation on the same object and passes them on in the order
 * received, which is the stacking order. The item and corner buffers are members, refilled as
 * drawing goes on.
 */
#include "engine/animation/SkeletonRenderer.h"

#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonDrawItem.h"
#include "engine/core/Engine.h"
#include "engine/render/ShapeStyle.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

namespace bb {

namespace {
// The box a polygon's corners span, as ShapeStyle wants it: size, pivot (where the attachment origin
// falls, 0..1 of size) and the corners in 0..1 of size. The shape rasteriser fills by the even-odd
// rule, so concave outlines (notches, spikes) keep their hollows.
void FitPolygon(const std::vector<Vec2>& corners, ShapeStyle& style, std::vector<Vec2>& unit) {
    // Needs at least one corner. For (-1, 0), (1, 0), (0, 2) the box is 2 x 2, the pivot (0.5, 0)
    // and the unit corners (0, 0), (1, 0), (0.5, 1).
    Vec2 lo = corners.front(), hi = corners.front();
    for (Vec2 p : corners) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    // The minimum keeps the divisions below from dividing by zero when all corners lie on one line
    // along an axis.
    const Vec2 size{std::max(hi.x - lo.x, 1e-4f), std::max(hi.y - lo.y, 1e-4f)};
    unit.clear();
    for (Vec2 p : corners)
        unit.push_back({(p.x - lo.x) / size.x, (p.y - lo.y) / size.y});
    style.size = size;
    style.pivot = {-lo.x / size.x, -lo.y / size.y};
    // The style only points at `unit`, so that vector must stay unchanged until the shape is
    // drawn.
    style.points = &unit;
}
} // namespace

void SkeletonRenderer::Awake() {
    const auto* animation = GetComponent<SkeletonAnimation>();
    if (animation && sortingOrder == 0) sortingOrder = animation->sortingOrder;
}

void SkeletonRenderer::Draw(DrawList& list) {
    auto* animation =
        m_animation.Get(engine().structureVersion(), [this] { return GetComponent<SkeletonAnimation>(); });
    if (!animation || !animation->isActiveAndEnabled()) return;
    // CollectDrawItems appends, so last frame's items must go first.
    m_items.clear();
    animation->CollectDrawItems(m_items);
    for (const SkeletonDrawItem& item : m_items)
        DrawItem(list, item);
}

void SkeletonRenderer::DrawItem(DrawList& list, const SkeletonDrawItem& item) {
    const ShapeAttachment& shape = *item.shape;
    ShapeStyle style;
    style.color = item.fill;
    style.outline = item.outline.a > 0 && item.outlineWidth > 0;
    style.outlineColor = item.outline;
    style.outlineWidth = item.outlineWidth;
    switch (shape.kind) {
    case ShapeKind::Rectangle:
        style.shape = SpriteShape::Rectangle;
        style.size = shape.size;
        break;
    case ShapeKind::RoundedRectangle:
        style.shape = SpriteShape::RoundedRectangle;
        style.size = shape.size;
        style.cornerRadius = shape.radius;
        break;
    case ShapeKind::Circle:
        style.shape = SpriteShape::Circle;
        style.size = {shape.radius * 2, shape.radius * 2};
        break;
    case ShapeKind::Polygon:
        // Returning here also spares FitPolygon an empty list, whose front() would be undefined.
        if (shape.points.size() < 3) return;
        style.shape = SpriteShape::Polygon;
        FitPolygon(shape.points, style, m_points);
        break;
    }
    DrawShape(list, style, Affine2::FromAffine(item.world), sharedMaterial().get());
}

void SkeletonRenderer::Describe(TypeInfo<SkeletonRenderer>& t) {
    t.Base<Renderer>();
}

} // namespace bb

BB_REGISTER_COMPONENT(bb::SkeletonRenderer)
