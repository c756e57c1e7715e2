#pragma once
// MainDragBtnUIIcon: a plugin icon the player drags from one HUD slot to another. While dragged it
// sits under topMoreParent (so it draws above the HUD) and follows the pointer; on release it is
// dropped on the target of targetUIs it overlaps most (strictly larger area wins, ties keep the
// earlier entry, an area of 0 never wins). A drop the target slot accepts shows the target's own
// icon and hides the source's; the dragged icon always goes back to its place in its slot.
//
// BeginDrag, DragTo, Drop and CancelDrag are the drag itself, so the keyboard's plugin mode moves
// an icon through the very same rules as the pointer.

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRect.h"
#include "game/data/Enums.h"

#include <vector>

namespace game {

class MainDragBtnUIIcon : public bb::Component,
                          public bb::IPointerDownHandler,
                          public bb::IDragHandler,
                          public bb::IPointerUpHandler {
    BB_COMPONENT(MainDragBtnUIIcon)
public:
    PluginType type = PluginType::Active;
    bool dragging = false;
    bb::Vec2 originalPosition;
    bb::Ref<bb::SceneObject> originalParent;
    bb::Ref<bb::SceneObject> topMoreParent;
    std::vector<bb::Ref<bb::RectTransform>> targetUIs;
    bb::Ref<bb::RectTransform> selfRect;

    void OnPointerDown(bb::PointerEventData& event) override;
    void OnDrag(bb::PointerEventData& event) override;
    void OnPointerUp(bb::PointerEventData& event) override;

    // Lifts the icon out of its slot (under topMoreParent), remembering where it was.
    void BeginDrag();
    // While dragging: puts the icon at `screen` (screen pixels).
    void DragTo(bb::Vec2 screen);
    // While dragging: drops the icon on the target it overlaps most, then puts it back in its slot.
    void Drop();
    // While dragging: puts the icon back in its slot without a drop.
    void CancelDrag();

    // The target of targetUIs the icon overlaps most, with that area in `maxArea`; none if no
    // target overlaps by more than 0.
    bb::RectTransform* GetMaxOverlapUI(float& maxArea) const;

    // The screen rectangle between a rect transform's bottom-left and top-right world corners.
    static bb::UiRect GetScreenRect(const bb::RectTransform& rect);
    // Touching edges count as overlapping.
    static bool IsRectOverlap(const bb::UiRect& a, const bb::UiRect& b);
    static float CalculateOverlapArea(const bb::UiRect& a, const bb::UiRect& b);

    static void Describe(bb::TypeInfo<MainDragBtnUIIcon>& t);

protected:
    void Awake() override;

private:
    void PutBack();
};

} // namespace game
