#pragma once
// Input: what game code asks of this frame's input, read from the current engine's input system.
// Key names are lower case with '_' for spaces ("space", "left_shift"); mouse buttons 0 left,
// 1 right, 2 middle. Outside an engine with an input system everything reads as released.

#include <string_view>

#include "engine/core/Math.h"

namespace bb {

class InputState;

struct Input {
    static bool GetKey(std::string_view key);
    static bool GetKeyDown(std::string_view key);
    static bool GetKeyUp(std::string_view key);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // Screen pixels, origin bottom-left.
    static Vec2 MousePosition();
    static float ScrollDelta();
    // A key, mouse button, pad button or touch went down this frame.
    static bool AnyKeyDown();
    // The current state, or nullptr outside an engine with an input system.
    static const InputState* State();
};

} // namespace bb
