#include "engine/input/ControlBindings.h"

#include "engine/core/ProjectSettings.h"
#include "engine/input/InputState.h"
#include "engine/input/internal/InputNames.h"

#include <algorithm>
#include <fmt/format.h>
#include <functional>

namespace bb {

// Keys and pad buttons are asked for by name, mouse buttons by index, because Parse sets `button`
// for the mouse only.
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

// Splits at the first colon: "mouse:right" gives device "mouse" and name "right", stored as button
// 1. `out` is reset before the checks, so a failed parse still overwrites it, and `text` must not
// view `out.name`. `error` is left alone on success.
bool ControlInput::Parse(std::string_view text, ControlInput& out, std::string& error) {
    const std::size_t colon = text.find(':');
    const std::string_view device = text.substr(0, colon);
    // Without a colon, `device` is the whole text and the name is empty.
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
    error = fmt::format("\"{}\" is no input (\"key:NAME\", \"pad:NAME\" or \"mouse:NAME\")", text);
    return false;
}

namespace {

using Errors = std::vector<std::string>;

// Each entry is read on its own: a bad one is described in `errors` and skipped, the rest still
// binds. True if `part` read fine.
bool ReadPart(Errors& errors, const std::function<void()>& part) {
    const ReadStatus status = ReadJson(part);
    if (!status) errors.push_back(status.message());
    return status.ok();
}

// Reports every member of object `j` that is not in `allowed`, each on its own.
void ReportUnknownKeys(const JsonReader& j, std::initializer_list<std::string_view> allowed, Errors& errors) {
    // key() works on object members only, so callers check Object() first.
    for (auto it = j.json().begin(); it != j.json().end(); ++it) {
        if (std::find(allowed.begin(), allowed.end(), it.key()) != allowed.end()) continue;
        ReadPart(errors, [&] {
            j.Fail(fmt::format("unknown key \"{}\" (expected {})", it.key(), fmt::join(allowed, ", ")));
        });
    }
}

ControlInput ReadInput(const JsonReader& j) {
    if (!j.json().is_string()) j.FailExpected("an input name");
    ControlInput input;
    std::string error;
    if (!ControlInput::Parse(j.json().get<std::string>(), input, error)) j.Fail(error);
    return input;
}

// A list of inputs; the ones in error are skipped.
std::vector<ControlInput> ReadInputs(const JsonReader& j, Errors& errors) {
    std::vector<ControlInput> inputs;
    if (!ReadPart(errors, [&] {
            if (!j.json().is_array()) j.FailExpected("a list of inputs");
        })) {
        return inputs;
    }
    // Each element has its own ReadPart, and push_back runs only once ReadInput has succeeded: of
    // three entries with a bad second one, the first and third remain, in order.
    for (std::size_t i = 0; i < j.size(); ++i)
        ReadPart(errors, [&] { inputs.push_back(ReadInput(j[i])); });
    return inputs;
}

// Member `key` of `axis` into `out` when present; `out` keeps its default on an error.
void ReadNumber(const JsonReader& axis, const char* key, float& out, Errors& errors) {
    const JsonReader j = axis[key];
    if (!j.present()) return;
    ReadPart(errors, [&] {
        // The type is tested first because get<float>() on a string would throw its own type error
        // instead of this message.
        if (!j.json().is_number() || j.json().get<float>() < 0) j.Fail("expected a number of at least 0");
        out = j.json().get<float>();
    });
}

AxisBinding ReadAxis(const std::string& name, const JsonReader& j, Errors& errors) {
    AxisBinding axis;
    axis.name = name;
    // An axis that is no object is still returned under its name, with no inputs and no pad axis,
    // so it reads 0.
    if (!ReadPart(errors, [&] { j.Object(); })) return axis;
    ReportUnknownKeys(j, {"positive", "negative", "padAxis", "deadZone", "sensitivity", "gravity"}, errors);
    if (j.Has("positive")) axis.positive = ReadInputs(j["positive"], errors);
    if (j.Has("negative")) axis.negative = ReadInputs(j["negative"], errors);
    if (const JsonReader padAxis = j["padAxis"]; padAxis.present()) {
        ReadPart(errors, [&] {
            if (!padAxis.json().is_string() || internal::PadAxisIndex(padAxis.json().get<std::string>()) < 0)
                padAxis.Fail("expected a pad axis name (\"leftx\")");
            axis.padAxis = padAxis.json().get<std::string>();
        });
    }
    ReadNumber(j, "deadZone", axis.deadZone, errors);
    ReadNumber(j, "sensitivity", axis.sensitivity, errors);
    ReadNumber(j, "gravity", axis.gravity, errors);
    // ReadNumber checks only the lower bound. A dead zone of 1 would make the divisor 1 - deadZone
    // in PadAxis (GameControls.cpp) zero, so it is reported and replaced with 0, not with the
    // default 0.19.
    if (axis.deadZone >= 1) {
        ReadPart(errors, [&] { j["deadZone"].Fail("must be below 1"); });
        axis.deadZone = 0;
    }
    return axis;
}

StandInBinding ReadStandIn(const std::string& name, const JsonReader& j, Errors& errors) {
    StandInBinding standIn;
    std::string error;
    if (!ControlInput::Parse(name, standIn.target, error)) j.Fail(error);
    if (standIn.target.device == ControlInput::Device::PadButton)
        j.Fail("only a key or a mouse button has stand-ins");
    standIn.inputs = ReadInputs(j, errors);
    return standIn;
}

// Member `key` of `controls`, an object of NAME: VALUE members, each handed to `read`.
template <class Read>
void ReadMembers(const JsonReader& controls, const char* key, Errors& errors, Read read) {
    const JsonReader members = controls[key];
    // present() is tested first so that a missing group passes silently, while one that is no
    // object is reported.
    if (!members.present() || !ReadPart(errors, [&] { members.Object(); })) return;
    members.ForEachMember(read);
}

} // namespace

ControlBindings ControlBindings::FromJson(const JsonReader& controls, std::vector<std::string>& errors) {
    ControlBindings b;
    if (!controls.present() || !ReadPart(errors, [&] { controls.Object(); })) return b;
    ReportUnknownKeys(controls, {"axes", "buttons", "standIns"}, errors);
    ReadMembers(controls, "axes", errors, [&](const std::string& name, const JsonReader& j) {
        b.axes.push_back(ReadAxis(name, j, errors));
    });
    ReadMembers(controls, "buttons", errors, [&](const std::string& name, const JsonReader& j) {
        // A button whose inputs all failed stays under its name with an empty list, and so never
        // reads as held.
        b.buttons.push_back({name, ReadInputs(j, errors)});
    });
    ReadMembers(controls, "standIns", errors, [&](const std::string& name, const JsonReader& j) {
        // Only this group needs a ReadPart here: ReadStandIn itself fails on a bad target, whereas
        // ReadAxis and ReadInputs catch their own errors.
        ReadPart(errors, [&] { b.standIns.push_back(ReadStandIn(name, j, errors)); });
    });
    return b;
}

ControlBindings ControlBindings::FromProject(const ProjectSettings& project,
                                             std::vector<std::string>& errors) {
    return FromJson(project.reader()["controls"], errors);
}

} // namespace bb
