#pragma once
// Joystick: the on-screen stick. It turns a drag into a heading: Direction is the unit vector from
// the base's centre (its pivot) towards the finger, or (0, 0), never a magnitude; the knob follows
// the finger up to moveRange. It takes no pointer events itself: the mobile controller forwards the
// drags of the finger that holds it and resets it when that finger lifts.

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace game {

class Joystick : public bb::Component {
    BB_COMPONENT(Joystick)
public:
    bb::Ref<bb::RectTransform> background; // the base; its pivot is the stick's centre
    bb::Ref<bb::RectTransform> handle;     // the knob
    float moveRange = 50;                  // furthest knob offset, in the base's local units
    bool limitToBackground = true;         // on creation, moveRange = half the base's smaller side
    bool returnToCenter = true;            // the knob and the heading reset when the finger lifts

    bb::Vec2 Direction() const { return m_direction; }

    // The knob to the centre, no heading.
    void ResetPosition();
    void OnDrag(bb::PointerEventData& event);
    void OnPointerDown(bb::PointerEventData& event);
    void OnPointerUp(bb::PointerEventData& event);

    static void Describe(bb::TypeInfo<Joystick>& t);

protected:
    void Awake() override;

private:
    bb::Vec2 m_direction;
    bb::Vec2 _startPosition; // the base's anchored position on creation
    float _backgroundSize = 0;
};

} // namespace game
