#include "engine/input/GameControls.h"

#include "engine/input/InputState.h"

#include <algorithm>
#include <cmath>

namespace bb {

namespace {

// Lands exactly on `target` once it is within one step, so the value cannot overshoot and swing
// around it: with a step of 0.25 towards 1, 0.5 becomes 0.75 and 0.9 becomes 1. `maxStep` must not
// be negative.
float MoveTowards(float value, float target, float maxStep) {
    if (std::abs(target - value) <= maxStep) return target;
    return value + (target > value ? maxStep : -maxStep);
}

bool AnyHeld(const InputState& s, const std::vector<ControlInput>& inputs) {
    return std::any_of(inputs.begin(), inputs.end(), [&](const ControlInput& i) { return i.Held(s); });
}
bool AnyDown(const InputState& s, const std::vector<ControlInput>& inputs) {
    return std::any_of(inputs.begin(), inputs.end(), [&](const ControlInput& i) { return i.Down(s); });
}
bool AnyUp(const InputState& s, const std::vector<ControlInput>& inputs) {
    return std::any_of(inputs.begin(), inputs.end(), [&](const ControlInput& i) { return i.Up(s); });
}

// With a dead zone of 0.19, a stick at -0.595 gives (0.595 - 0.19) / 0.81 = 0.5, and copysign
// makes it -0.5; full deflection still gives 1. The dead zone has to be below 1, which ReadAxis
// ensures for bindings read from JSON.
float PadAxis(const InputState& s, const AxisBinding& axis) {
    if (axis.padAxis.empty()) return 0.0f;
    const float x = s.GetPadAxis(axis.padAxis);
    if (std::abs(x) < axis.deadZone) return 0.0f;
    // Rescaled so that the value starts at 0 at the dead zone's edge.
    return std::copysign((std::abs(x) - axis.deadZone) / (1.0f - axis.deadZone), x);
}

// The device is left at its default, which is Key.
ControlInput Key(std::string_view name) {
    ControlInput input;
    input.name = std::string(name);
    return input;
}

ControlInput Mouse(int button) {
    ControlInput input;
    input.device = ControlInput::Device::MouseButton;
    input.button = button;
    return input;
}

} // namespace

// Leaves m_suppressed as it was.
void GameControls::SetBindings(ControlBindings bindings) {
    m_bindings = std::move(bindings);
    m_axes.assign(m_bindings.axes.size(), AxisState{});
    m_buttons.assign(m_bindings.buttons.size(), ButtonState{});
}

void GameControls::Update(const InputState& s, float unscaledDelta) {
    for (std::size_t i = 0; i < m_axes.size(); ++i) {
        const AxisBinding& binding = m_bindings.axes[i];
        AxisState& axis = m_axes[i];
        // Opposite directions held together cancel to 0, so the axis then falls back at `gravity`.
        const float target = static_cast<float>(AnyHeld(s, binding.positive)) -
                             static_cast<float>(AnyHeld(s, binding.negative));
        // Reversing starts from 0: at 0.8 with the target now -1, a sensitivity of 3 and a 0.1 s
        // frame give -0.3 at once, where moving on from 0.8 would give 0.5.
        if (target != 0 && axis.smoothed != 0 && (target > 0) != (axis.smoothed > 0)) axis.smoothed = 0;
        const float rate = target != 0 ? binding.sensitivity : binding.gravity;
        // A negative delta counts as 0, since a negative step would move the value away from its
        // target.
        axis.smoothed = MoveTowards(axis.smoothed, target, rate * std::max(0.0f, unscaledDelta));
        axis.raw = target;
        axis.stick = PadAxis(s, binding);
    }
    for (std::size_t i = 0; i < m_buttons.size(); ++i) {
        const std::vector<ControlInput>& inputs = m_bindings.buttons[i].inputs;
        ButtonState& button = m_buttons[i];
        button.held = AnyHeld(s, inputs);
        button.down = AnyDown(s, inputs);
        // Uses the `held` computed just above, so letting go of one input while another is still
        // held gives no `up`. `down` has no such check: a second input pressed while the first is
        // held counts again.
        button.up = AnyUp(s, inputs) && !button.held;
    }
}

// The first binding with the name wins. The pointer goes into m_axes, so SetBindings invalidates
// it.
const GameControls::AxisState* GameControls::FindAxis(std::string_view name) const {
    for (std::size_t i = 0; i < m_axes.size(); ++i) {
        if (m_bindings.axes[i].name == name) return &m_axes[i];
    }
    return nullptr;
}

const GameControls::ButtonState* GameControls::FindButton(std::string_view name) const {
    for (std::size_t i = 0; i < m_buttons.size(); ++i) {
        if (m_bindings.buttons[i].name == name) return &m_buttons[i];
    }
    return nullptr;
}

float GameControls::GetAxis(std::string_view name) const {
    const AxisState* axis = FindAxis(name);
    if (!axis || m_suppressed) return 0.0f;
    // Compares sizes but returns the signed value: smoothed 0.4 and stick -0.7 give -0.7. A tie
    // goes to the smoothed value.
    return std::abs(axis->stick) > std::abs(axis->smoothed) ? axis->stick : axis->smoothed;
}

float GameControls::GetAxisRaw(std::string_view name) const {
    const AxisState* axis = FindAxis(name);
    if (!axis || m_suppressed) return 0.0f;
    // Pressed inputs win here whatever the stick says: raw 1 with stick -0.9 gives 1. The stick
    // counts when nothing is pressed or opposite inputs cancel.
    return axis->raw != 0 ? axis->raw : axis->stick;
}

bool GameControls::GetButton(std::string_view name) const {
    const ButtonState* button = FindButton(name);
    return button && !m_suppressed && button->held;
}
bool GameControls::GetButtonDown(std::string_view name) const {
    const ButtonState* button = FindButton(name);
    return button && !m_suppressed && button->down;
}
bool GameControls::GetButtonDownUnsuppressed(std::string_view name) const {
    const ButtonState* button = FindButton(name);
    return button && button->down;
}
bool GameControls::GetButtonUp(std::string_view name) const {
    const ButtonState* button = FindButton(name);
    return button && !m_suppressed && button->up;
}

// ---- keys and mouse buttons with their stand-ins --------------------------------------------------

const StandInBinding* GameControls::FindStandIn(const ControlInput& target) const {
    // Mouse targets are compared by index because Mouse() leaves the name empty while Parse fills
    // it in. Only the first entry for a target is used.
    for (const StandInBinding& s : m_bindings.standIns) {
        const bool mouse = target.device == ControlInput::Device::MouseButton;
        if (s.target.device == target.device &&
            (mouse ? s.target.button == target.button : s.target.name == target.name))
            return &s;
    }
    return nullptr;
}

bool GameControls::TargetHeld(const InputState& s, const ControlInput& target) const {
    const StandInBinding* standIn = FindStandIn(target);
    return target.Held(s) || (standIn && AnyHeld(s, standIn->inputs));
}

bool GameControls::TargetDown(const InputState& s, const ControlInput& target) const {
    const StandInBinding* standIn = FindStandIn(target);
    return target.Down(s) || (standIn && AnyDown(s, standIn->inputs));
}

bool GameControls::TargetUp(const InputState& s, const ControlInput& target) const {
    const StandInBinding* standIn = FindStandIn(target);
    if (!standIn) return target.Up(s);
    // Up only once neither the target nor a stand-in is held.
    return (target.Up(s) || AnyUp(s, standIn->inputs)) && !TargetHeld(s, target);
}

bool GameControls::GetKey(const InputState& s, std::string_view key) const {
    return TargetHeld(s, Key(key));
}
bool GameControls::GetKeyDown(const InputState& s, std::string_view key) const {
    return TargetDown(s, Key(key));
}
bool GameControls::GetKeyUp(const InputState& s, std::string_view key) const {
    return TargetUp(s, Key(key));
}
bool GameControls::GetMouseButton(const InputState& s, int button) const {
    return TargetHeld(s, Mouse(button));
}
bool GameControls::GetMouseButtonDown(const InputState& s, int button) const {
    return TargetDown(s, Mouse(button));
}
bool GameControls::GetMouseButtonUp(const InputState& s, int button) const {
    return TargetUp(s, Mouse(button));
}

} // namespace bb
