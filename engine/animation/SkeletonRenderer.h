#pragma once
// SkeletonRenderer: draws the SkeletonAnimation on its object, slot by slot in draw order, through
// the render module's shape path (DrawShape), so a skeleton's parts look like the game's sprites.
// Scene fields are the Renderer's:
//     {"type": "SkeletonRenderer", "sortingLayer": "Default", "sortingOrder": 10}
// sortingLayer and sortingOrder place the whole skeleton among other renderers; within it, slots
// stack in draw order. A renderer left at sortingOrder 0 takes its animation's `sortingOrder` when
// it wakes, so a scene may give the order on either component. Nothing is drawn while the animation
// is missing, inactive or disabled.

#include "engine/core/StructureCache.h"
#include "engine/render/Renderer.h"

#include <vector>

namespace bb {

class SkeletonAnimation;
struct SkeletonDrawItem;

class SkeletonRenderer : public Renderer {
    BB_COMPONENT(SkeletonRenderer)
public:
    void Draw(DrawList& list) override;

    static void Describe(TypeInfo<SkeletonRenderer>& t);

protected:
    void Awake() override;

private:
    void DrawItem(DrawList& list, const SkeletonDrawItem& item);

    std::vector<SkeletonDrawItem> m_items; // reused every frame
    StructureCache<SkeletonAnimation> m_animation;
    std::vector<Vec2> m_points; // a polygon's corners in 0..1 of its box
};

} // namespace bb
