#pragma once
// Input: what game code asks of this frame's input, read from the current engine's input system.
// Key names are lower case with '_' for spaces ("space", "left_shift"); mouse buttons 0 left,
// 1 right, 2 middle. Keys and mouse buttons count their stand-ins (a pad button), and the named
// axes and buttons ("Horizontal", "Jump") are those of GameControls, both bound by the project's
// "controls". Outside an engine with an input system everything reads as released.

#include "engine/core/Math.h"

#include <string_view>

namespace bb {

class GameControls;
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
    // The smoothed named axis, -1..1.
    static float GetAxis(std::string_view name);
    // The named axis without smoothing.
    static float GetAxisRaw(std::string_view name);
    static bool GetButton(std::string_view name);
    static bool GetButtonDown(std::string_view name);
    static bool GetButtonUp(std::string_view name);
    // A key, mouse button, pad button or touch went down this frame.
    static bool AnyKeyDown();
    // The current state, or nullptr outside an engine with an input system.
    static const InputState* State();
    // The named controls, or nullptr outside an engine with an input system.
    static const GameControls* Controls();
};

} // namespace bb
