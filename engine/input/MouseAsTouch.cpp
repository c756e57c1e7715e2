/*
 * Rewrites mouse events as those of a single finger. The last mouse position and the held state of
 * the left button are kept between calls, because a press takes its position from the moves before
 * it.
 */
#include "engine/input/MouseAsTouch.h"

namespace bb {

namespace {
InputEvent Touch(InputEventType type, float x, float y) {
    InputEvent e;
    e.type = type;
    e.x = x;
    e.y = y;
    e.id = 0;
    return e;
}
} // namespace

void MouseAsTouch::Translate(const InputEvent& event, std::vector<InputEvent>& out) {
    const bool left = event.name == "left";
    switch (event.type) {
    case InputEventType::MouseMove:
        m_x = event.x, m_y = event.y;
        if (m_down) out.push_back(Touch(InputEventType::TouchMove, m_x, m_y));
        return;
    case InputEventType::MouseDown:
        if (!left) break;
        // A second press while the button is held adds nothing, so one touch never starts twice.
        if (!m_down) out.push_back(Touch(InputEventType::TouchDown, m_x, m_y));
        m_down = true;
        return;
    case InputEventType::MouseUp:
        if (!left) break;
        // Like a script line, an up carries no position: the touch keeps its last one.
        if (m_down) out.push_back(Touch(InputEventType::TouchUp, 0, 0));
        m_down = false;
        return;
    default:
        break;
    }
    out.push_back(event);
}

} // namespace bb
