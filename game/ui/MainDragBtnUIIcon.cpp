/*
 * Implements one drag that pointer events and direct callers share: BeginDrag records where the
 * icon was, DragTo moves it, and Drop or CancelDrag ends it through PutBack. Drop finds the target
 * rectangle the icon covers most and asks the slot there to show this type. The icon object itself
 * does not change slots: the target switches on its own icon, the source switches off its, and
 * this object returns home. Outside a drag, DragTo, Drop and CancelDrag do nothing.
 */
#include "game/ui/MainDragBtnUIIcon.h"

#include "engine/io/Log.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/ui/MainDragBtnUI.h"
#include "game/ui/UIManager.h"

#include <algorithm>

namespace game {

void MainDragBtnUIIcon::Describe(bb::TypeInfo<MainDragBtnUIIcon>& t) {
    // Written "pluginType" in scene files, where "type" names the component.
    t.Field("pluginType", &MainDragBtnUIIcon::type)
        .Field("topMoreParent", &MainDragBtnUIIcon::topMoreParent)
        .Field("targetUIs", &MainDragBtnUIIcon::targetUIs)
        .Field("selfRect", &MainDragBtnUIIcon::selfRect);
}

void MainDragBtnUIIcon::Awake() {
    if (!selfRect) selfRect = GetComponent<bb::RectTransform>();
}

void MainDragBtnUIIcon::OnPointerDown(bb::PointerEventData& /*event*/) {
    BeginDrag();
}

void MainDragBtnUIIcon::OnDrag(bb::PointerEventData& event) {
    // The event's own position: the mouse's, or the finger's on a phone.
    DragTo(event.position);
}

void MainDragBtnUIIcon::OnPointerUp(bb::PointerEventData& /*event*/) {
    Drop();
}

void MainDragBtnUIIcon::BeginDrag() {
    dragging = true;
    originalPosition = transform().position().xy();
    // Position and parent are recorded before the reparenting below, since PutBack restores the
    // icon from them.
    originalParent = object().parent();
    if (topMoreParent) object().SetParent(topMoreParent.get(), true);
}

void MainDragBtnUIIcon::DragTo(bb::Vec2 screen) {
    if (!dragging) return;
    transform().SetPosition({screen.x, screen.y, 0});
}

void MainDragBtnUIIcon::Drop() {
    if (!dragging) return;
    float area = 0;
    bb::RectTransform* target = GetMaxOverlapUI(area);
    // The overlap search does not look at whether a target is active, so a hidden slot is turned
    // away here.
    if (target != nullptr && target->object().activeInHierarchy()) {
        bb::Log::Info("Plugin dropped on {} (overlap {:.2f})", target->object().name(), area);
        auto* slot = target->GetComponent<MainDragBtnUI>();
        if (slot != nullptr && slot->ShowIcon(type)) {
            object().SetActive(false);
            // Clears the source only after the target has accepted. Moving an Active icon from one
            // ability's slot to another's makes the target's ability Active in ShowIcon and the
            // source's Passive here.
            if (auto* source = originalParent ? originalParent->GetComponent<MainDragBtnUI>() : nullptr)
                source->HideIcon(type);
            if (auto* ui = UIManager::Instance()) ui->HidePluginTech();
        }
    } else {
        bb::Log::Info("Plugin dropped on no UI slot");
    }
    // Needed after a successful drop too: the hidden icon must be back in its slot for the next
    // time that slot shows it.
    PutBack();
}

void MainDragBtnUIIcon::CancelDrag() {
    if (dragging) PutBack();
}

void MainDragBtnUIIcon::PutBack() {
    transform().SetPosition({originalPosition.x, originalPosition.y, 0});
    if (originalParent) object().SetParent(originalParent.get(), true);
    dragging = false;
}

bb::RectTransform* MainDragBtnUIIcon::GetMaxOverlapUI(float& maxArea) const {
    maxArea = 0;
    bb::RectTransform* best = nullptr;
    if (!selfRect) return nullptr;
    const bb::UiRect self = GetScreenRect(*selfRect);
    for (const bb::Ref<bb::RectTransform>& entry : targetUIs) {
        // The icon overlaps itself completely, so its own rectangle would win if it were listed.
        if (!entry || entry.get() == selfRect.get()) continue;
        const bb::UiRect r = GetScreenRect(*entry);
        if (!IsRectOverlap(self, r)) continue;
        const float area = CalculateOverlapArea(self, r);
        // Strictly greater, so a target that only touches the icon (area 0) is not chosen and the
        // earlier entry wins a tie: areas of 300, 500 and 500 pick the second.
        if (area > maxArea) {
            maxArea = area;
            best = entry.get();
        }
    }
    return best;
}

bb::UiRect MainDragBtnUIIcon::GetScreenRect(const bb::RectTransform& rect) {
    const auto corners = rect.GetWorldCorners();
    const bb::Vec2 bottomLeft = bb::RectTransformUtility::WorldToScreenPoint(nullptr, corners[0]);
    // Two opposite corners are enough as long as the rectangle is not rotated.
    const bb::Vec2 topRight = bb::RectTransformUtility::WorldToScreenPoint(nullptr, corners[2]);
    return {bottomLeft.x, bottomLeft.y, topRight.x - bottomLeft.x, topRight.y - bottomLeft.y};
}

bool MainDragBtnUIIcon::IsRectOverlap(const bb::UiRect& a, const bb::UiRect& b) {
    return !(b.xMin() > a.xMax() || a.xMin() > b.xMax() || b.yMin() > a.yMax() || a.yMin() > b.yMax());
}

float MainDragBtnUIIcon::CalculateOverlapArea(const bb::UiRect& a, const bb::UiRect& b) {
    // Without this test, rectangles apart on both axes would give two negative factors and so a
    // positive area.
    if (!IsRectOverlap(a, b)) return 0;
    // Spans of 0 to 100 and 60 to 160 share 40 across, 0 to 50 and 20 to 70 share 30 up, so the
    // area is 1200.
    return (std::min(a.xMax(), b.xMax()) - std::max(a.xMin(), b.xMin())) *
           (std::min(a.yMax(), b.yMax()) - std::max(a.yMin(), b.yMin()));
}

} // namespace game

BB_REGISTER_COMPONENT(game::MainDragBtnUIIcon)
