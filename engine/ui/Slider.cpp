/*
 * Keeps a number within two limits and shows it by moving the anchors of a fill and a handle.
 * Presses and drags go through SetFromPointer, which turns a screen point into a fraction of the
 * track, while focus moves become steps in OnMove; both end in Set. Set clamps, stores, redraws
 * and then notifies, in that order. Nothing here watches the public limits or direction, so a
 * change to them shows only at the next UpdateVisuals.
 */
#include "engine/ui/Slider.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>
#include <cmath>

namespace bb {

BB_REGISTER_COMPONENT(Slider)

void Slider::Describe(TypeInfo<Slider>& t) {
    t.Base<Selectable>()
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Field("direction", &Slider::direction)
        .Field("value", &Slider::m_value)
        .Field("fillRect", &Slider::fillRect)
        .Field("handleRect", &Slider::handleRect)
        .Field("onValueChanged", &Slider::onValueChanged)
        .Op("SetValue", &Slider::SetValue);
}

void Slider::Awake() {
    // Describe binds the stored field to m_value directly, past Set, so it is brought into range
    // here, without notifying.
    m_value = Clamp(m_value);
    UpdateVisuals();
}

bool Slider::horizontal() const {
    return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
}

bool Slider::reversed() const {
    return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

float Slider::Clamp(float v) const {
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    // std::clamp would let NaN through, and NaN never equals itself, so Set would notify each
    // time. Infinities also become the lower limit, even the positive one.
    if (!std::isfinite(v)) v = lo;
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

float Slider::normalizedValue() const {
    if (std::fabs(maxValue - minValue) < 1e-12f) return 0;
    // Holds for swapped limits too: from 10 down to 0, a value of 7.5 gives -2.5 / -10 = 0.25.
    return Clamp01((m_value - minValue) / (maxValue - minValue));
}

void Slider::SetNormalizedValue(float n) {
    SetValue(Lerp(minValue, maxValue, Clamp01(n)));
}

void Slider::SetValue(float v) {
    Set(v, true);
}

void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}

void Slider::Set(float v, bool notify) {
    v = Clamp(v);
    if (v == m_value) return;
    // Stored and drawn before notifying, so a listener that reads value() sees the new one.
    m_value = v;
    UpdateVisuals();
    if (!notify) return;
    onValueChanged.Invoke(v);
    valueChanged.Invoke(v);
}

void Slider::UpdateVisuals() {
    const int axis = horizontal() ? 0 : 1;
    const float n = normalizedValue();
    auto with = [axis](Vec2 v, float value) {
        (axis == 0 ? v.x : v.y) = value;
        return v;
    };
    if (RectTransform* fill = fillRect.get()) {
        // At 0.25 the fill spans 0 to 0.25, or 0.75 to 1 when reversed; the anchors' other axis is
        // kept.
        fill->SetAnchorMin(with(fill->anchorMin(), reversed() ? 1 - n : 0));
        fill->SetAnchorMax(with(fill->anchorMax(), reversed() ? 1 : n));
    }
    if (RectTransform* handle = handleRect.get()) {
        const float at = reversed() ? 1 - n : n;
        handle->SetAnchorMin(with(handle->anchorMin(), at));
        handle->SetAnchorMax(with(handle->anchorMax(), at));
    }
}

void Slider::SetFromPointer(const PointerEventData& event) {
    const RectTransform* track = nullptr;
    // Anchors are fractions of the parent, so the pointer is measured on that same rectangle.
    if (RectTransform* h = handleRect.get()) track = h->parentRect();
    if (!track) {
        if (RectTransform* f = fillRect.get()) track = f->parentRect();
    }
    if (!track) track = object().GetComponent<RectTransform>();
    if (!track) return;
    Vec2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*track, event.position,
                                                                  event.pressEventCamera, local))
        return;
    const UiRect r = track->rect();
    const float length = horizontal() ? r.width : r.height;
    if (length <= 0) return;
    // With r.x = -100, width 200 and local.x = -50 this is 0.25, which a reversed slider turns
    // into 0.75.
    float n = horizontal() ? (local.x - r.x) / length : (local.y - r.y) / length;
    n = Clamp01(n);
    SetNormalizedValue(reversed() ? 1 - n : n);
}

void Slider::OnPointerDown(PointerEventData& event) {
    Selectable::OnPointerDown(event);
    if (IsInteractable()) SetFromPointer(event);
}

void Slider::OnDrag(PointerEventData& event) {
    if (IsInteractable()) SetFromPointer(event);
}

bool Slider::OnMove(MoveDirection move) {
    const bool alongAxis = horizontal() ? (move == MoveDirection::Left || move == MoveDirection::Right)
                                        : (move == MoveDirection::Up || move == MoveDirection::Down);
    if (!alongAxis || !IsInteractable()) return false;
    // Reversal flips the keys: with RightToLeft, Left raises the value.
    const bool towardsMax = (move == MoveDirection::Right || move == MoveDirection::Up) != reversed();
    const float step = wholeNumbers ? 1.0f : (maxValue - minValue) * 0.1f;
    SetValue(m_value + (towardsMax ? step : -step));
    return true;
}

} // namespace bb
