/*
 * Turns a pointer position into a unit heading and a clamped knob offset, both measured in the
 * base's local space. Awake settles the range before it centres the knob; each accepted drag then
 * overwrites heading and knob together.
 */
#include "game/ui/mobile/Joystick.h"

#include "engine/ui/RectTransformUtility.h"

#include <algorithm>

namespace game {

void Joystick::Describe(bb::TypeInfo<Joystick>& t) {
    t.Field("background", &Joystick::background)
        .Field("handle", &Joystick::handle)
        .Field("moveRange", &Joystick::moveRange)
        .Field("limitToBackground", &Joystick::limitToBackground)
        .Field("returnToCenter", &Joystick::returnToCenter);
}

void Joystick::Awake() {
    if (background) {
        _startPosition = background->anchoredPosition();
        const bb::UiRect r = background->rect();
        // A 200 by 160 base gives 80, which replaces the configured moveRange when
        // limitToBackground is set.
        _backgroundSize = std::min(r.width, r.height) * 0.5f;
        if (limitToBackground) moveRange = _backgroundSize;
    }
    ResetPosition();
}

void Joystick::ResetPosition() {
    if (handle) handle->SetAnchoredPosition({});
    m_direction = {};
}

void Joystick::OnDrag(bb::PointerEventData& event) {
    if (!background || !handle) return;
    bb::Vec2 p;
    bb::RectTransformUtility::ScreenPointToLocalPointInRectangle(*background, event.position,
                                                                 event.pressEventCamera, p);
    // With moveRange 50, a finger at (60, 80) gives d = 100, heading (0.6, 0.8) and knob (30, 40).
    // Near the centre the heading is zero, which avoids dividing by zero.
    const float d = p.Length();
    m_direction = d > 1e-5f ? p / d : bb::Vec2{};
    handle->SetAnchoredPosition(m_direction * std::min(d, moveRange));
}

void Joystick::OnPointerDown(bb::PointerEventData& /*event*/) {}

void Joystick::OnPointerUp(bb::PointerEventData& /*event*/) {
    if (returnToCenter) ResetPosition();
}

} // namespace game

BB_REGISTER_COMPONENT(game::Joystick)
