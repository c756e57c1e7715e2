#pragma once
// ControlBindings: which inputs make a game's named controls, read from the "controls" member of
// assets/project.json (docs/project-settings.md), so the engine holds no game's key bindings:
//   - axes: a smoothed value -1..1 from positive and negative inputs, and optionally a pad axis
//   - buttons: held / down / up from any of their inputs
//   - stand-ins: inputs that also count as a key or a mouse button (a pad button for "f")
// An input is written "key:NAME", "pad:NAME" or "mouse:NAME" with the names of
// docs/input-script.md ("key:space", "pad:dpleft", "mouse:right").

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace bb {

class InputState;
class ProjectSettings;

// One key, pad button or mouse button.
struct ControlInput {
    enum class Device { Key, PadButton, MouseButton };
    Device device = Device::Key;
    std::string name; // key or pad button name
    int button = 0;   // mouse button: 0 left, 1 right, 2 middle

    bool Held(const InputState& state) const;
    bool Down(const InputState& state) const;
    bool Up(const InputState& state) const;
    // Reads "key:NAME", "pad:NAME" or "mouse:NAME"; false with `error` set for anything else.
    static bool Parse(std::string_view text, ControlInput& out, std::string& error);
};

struct AxisBinding {
    std::string name;
    std::vector<ControlInput> positive, negative;
    std::string padAxis;      // a pad axis that also drives it ("leftx"); empty: none
    float deadZone = 0.19f;   // pad axis values nearer 0 than this read 0
    float sensitivity = 3.0f; // units per second towards a pressed direction
    float gravity = 3.0f;     // units per second back to 0 when nothing is pressed
};

struct ButtonBinding {
    std::string name;
    std::vector<ControlInput> inputs;
};

// `inputs` count as the key or mouse button `target` too.
struct StandInBinding {
    ControlInput target;
    std::vector<ControlInput> inputs;
};

struct ControlBindings {
    std::vector<AxisBinding> axes;
    std::vector<ButtonBinding> buttons;
    std::vector<StandInBinding> standIns;

    // Reads a "controls" object; entries in error are skipped and described in `errors`.
    static ControlBindings FromJson(const nlohmann::json& controls, std::vector<std::string>& errors);
    // The project's "controls" (none when it has no such member).
    static ControlBindings FromProject(const ProjectSettings& project, std::vector<std::string>& errors);
};

} // namespace bb
