#include "engine/input/ControlBindings.h"

#include "engine/core/ProjectSettings.h"
#include "engine/input/InputState.h"
#include "engine/input/internal/InputNames.h"

namespace bb {

bool ControlInput::Held(const InputState& s) const {
    switch (device) {
    case Device::Key:
        return s.GetKey(name);
    case Device::PadButton:
        return s.GetPadButton(name);
    case Device::MouseButton:
        return s.GetMouseButton(button);
    }
    return false;
}

bool ControlInput::Down(const InputState& s) const {
    switch (device) {
    case Device::Key:
        return s.GetKeyDown(name);
    case Device::PadButton:
        return s.GetPadButtonDown(name);
    case Device::MouseButton:
        return s.GetMouseButtonDown(button);
    }
    return false;
}

bool ControlInput::Up(const InputState& s) const {
    switch (device) {
    case Device::Key:
        return s.GetKeyUp(name);
    case Device::PadButton:
        return s.GetPadButtonUp(name);
    case Device::MouseButton:
        return s.GetMouseButtonUp(button);
    }
    return false;
}

bool ControlInput::Parse(std::string_view text, ControlInput& out, std::string& error) {
    const std::size_t colon = text.find(':');
    const std::string_view device = text.substr(0, colon);
    const std::string_view name =
        colon == std::string_view::npos ? std::string_view{} : text.substr(colon + 1);
    out = {};
    out.name = std::string(name);
    if (device == "key" && internal::IsKeyName(name)) {
        out.device = Device::Key;
        return true;
    }
    if (device == "pad" && internal::PadButtonIndex(name) >= 0) {
        out.device = Device::PadButton;
        return true;
    }
    if (device == "mouse" && internal::MouseButtonIndex(name) >= 0) {
        out.device = Device::MouseButton;
        out.button = internal::MouseButtonIndex(name);
        return true;
    }
    error = "\"" + std::string(text) + "\" is no input (\"key:NAME\", \"pad:NAME\" or \"mouse:NAME\")";
    return false;
}

namespace {

// A list of inputs at `where`; the ones in error are skipped.
std::vector<ControlInput> ReadInputs(const nlohmann::json& j, const std::string& where,
                                     std::vector<std::string>& errors) {
    std::vector<ControlInput> inputs;
    if (!j.is_array()) {
        errors.push_back(where + ": expected a list of inputs");
        return inputs;
    }
    for (std::size_t i = 0; i < j.size(); ++i) {
        ControlInput input;
        std::string error;
        if (!j[i].is_string()) {
            errors.push_back(where + "[" + std::to_string(i) + "]: expected an input name");
        } else if (!ControlInput::Parse(j[i].get<std::string>(), input, error)) {
            errors.push_back(where + "[" + std::to_string(i) + "]: " + error);
        } else {
            inputs.push_back(std::move(input));
        }
    }
    return inputs;
}

void ReadNumber(const nlohmann::json& axis, const char* key, float& out, const std::string& where,
                std::vector<std::string>& errors) {
    const auto it = axis.find(key);
    if (it == axis.end()) return;
    if (it->is_number() && it->get<float>() >= 0) {
        out = it->get<float>();
    } else {
        errors.push_back(where + "." + key + ": expected a number of at least 0");
    }
}

AxisBinding ReadAxis(const std::string& name, const nlohmann::json& j, std::vector<std::string>& errors) {
    const std::string where = "controls.axes." + name;
    AxisBinding axis;
    axis.name = name;
    if (!j.is_object()) {
        errors.push_back(where + ": expected an object");
        return axis;
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        if (key == "positive") {
            axis.positive = ReadInputs(*it, where + ".positive", errors);
        } else if (key == "negative") {
            axis.negative = ReadInputs(*it, where + ".negative", errors);
        } else if (key == "padAxis") {
            if (it->is_string() && internal::PadAxisIndex(it->get<std::string>()) >= 0) {
                axis.padAxis = it->get<std::string>();
            } else {
                errors.push_back(where + ".padAxis: expected a pad axis name (\"leftx\")");
            }
        } else if (key != "deadZone" && key != "sensitivity" && key != "gravity") {
            errors.push_back(where + ": unknown key \"" + key + "\"");
        }
    }
    ReadNumber(j, "deadZone", axis.deadZone, where, errors);
    ReadNumber(j, "sensitivity", axis.sensitivity, where, errors);
    ReadNumber(j, "gravity", axis.gravity, where, errors);
    if (axis.deadZone >= 1) {
        errors.push_back(where + ".deadZone: must be below 1");
        axis.deadZone = 0;
    }
    return axis;
}

// An object of NAME: VALUE members at `where`, each handed to `read`.
template <class Read>
void ReadMembers(const nlohmann::json& controls, const char* key, std::vector<std::string>& errors,
                 Read read) {
    const auto it = controls.find(key);
    if (it == controls.end()) return;
    if (!it->is_object()) {
        errors.push_back(std::string("controls.") + key + ": expected an object");
        return;
    }
    for (auto member = it->begin(); member != it->end(); ++member)
        read(member.key(), member.value());
}

} // namespace

ControlBindings ControlBindings::FromJson(const nlohmann::json& controls, std::vector<std::string>& errors) {
    ControlBindings b;
    if (!controls.is_object()) {
        errors.push_back("\"controls\" must be an object");
        return b;
    }
    for (auto it = controls.begin(); it != controls.end(); ++it) {
        if (it.key() != "axes" && it.key() != "buttons" && it.key() != "standIns")
            errors.push_back("controls: unknown key \"" + it.key() + "\"");
    }
    ReadMembers(controls, "axes", errors, [&](const std::string& name, const nlohmann::json& j) {
        b.axes.push_back(ReadAxis(name, j, errors));
    });
    ReadMembers(controls, "buttons", errors, [&](const std::string& name, const nlohmann::json& j) {
        b.buttons.push_back({name, ReadInputs(j, "controls.buttons." + name, errors)});
    });
    ReadMembers(controls, "standIns", errors, [&](const std::string& name, const nlohmann::json& j) {
        const std::string where = "controls.standIns." + name;
        StandInBinding standIn;
        std::string error;
        if (!ControlInput::Parse(name, standIn.target, error)) {
            errors.push_back(where + ": " + error);
        } else if (standIn.target.device == ControlInput::Device::PadButton) {
            errors.push_back(where + ": only a key or a mouse button has stand-ins");
        } else {
            standIn.inputs = ReadInputs(j, where, errors);
            b.standIns.push_back(std::move(standIn));
        }
    });
    return b;
}

ControlBindings ControlBindings::FromProject(const ProjectSettings& project,
                                             std::vector<std::string>& errors) {
    const nlohmann::json& raw = project.raw();
    const auto controls = raw.find("controls");
    if (controls == raw.end()) return {};
    return FromJson(*controls, errors);
}

} // namespace bb
