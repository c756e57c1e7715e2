#pragma once
// One device event, the single currency of input: SDL devices are translated into it, scripts are
// parsed into it, the recorder writes it back and InputState consumes it. So a replay of a recording
// feeds the game exactly what the devices fed it.

#include <string>

namespace bb {

enum class InputEventType {
    KeyDown,
    KeyUp,
    MouseMove,
    MouseDown,
    MouseUp,
    Scroll,
    TouchDown,
    TouchMove,
    TouchUp,
    PadButtonDown,
    PadButtonUp,
    PadAxis,
    Quit,
    PadAdded,  // the pad in use was connected (the first pad, or the next one after a removal)
    PadRemoved // the pad in use was disconnected: its buttons and axes are released
};

struct InputEvent {
    InputEventType type = InputEventType::Quit;
    // Key name ("left_shift"), mouse button ("left"), pad button ("a") or pad axis ("leftx");
    // empty for the other types. The names are listed in docs/input-script.md.
    std::string name;
    // Mouse/touch position in screen pixels, origin bottom-left, y up. Scroll: dy in y, positive
    // away from the user. Pad axis: the value in x, -1..1.
    float x = 0, y = 0;
    int id = 0; // touch finger id, small and non-negative; reused once the finger is up
    bool operator==(const InputEvent&) const = default;
};

} // namespace bb
