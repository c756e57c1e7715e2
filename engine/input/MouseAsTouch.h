#pragma once
// MouseAsTouch: makes the mouse act as one finger, for a phone emulated on a desktop. The left
// button is the finger (id 0): its press becomes touch_down at the mouse's position, moves while it
// is held become touch_move, its release touch_up. Moves with the button up are dropped (a finger
// does not hover); every other event passes through unchanged.

#include "engine/input/InputEvent.h"

#include <vector>

namespace bb {

class MouseAsTouch {
public:
    // Appends what `event` becomes to `out` (nothing, itself, or its touch form).
    void Translate(const InputEvent& event, std::vector<InputEvent>& out);
    // Forgets a held button (the window lost the mouse); the next press starts a new touch.
    void Reset() { m_down = false; }

private:
    float m_x = 0, m_y = 0; // the mouse's last position: button events carry none
    bool m_down = false;
};

} // namespace bb
