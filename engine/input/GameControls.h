#pragma once
// GameControls: the named controls of the game being run, on top of the raw devices, so gameplay
// code asks for "Horizontal" or "Jump" and gets the keyboard and the gamepad alike. What makes each
// control is data (ControlBindings, from the project's "controls"):
//   - an axis moves towards the pressed direction (positive inputs minus negative ones) at
//     `sensitivity` per second, back to 0 at `gravity` per second, and snaps to 0 first when the
//     direction reverses; its pad axis counts at once, past the dead zone (rescaled to start at 0
//     there). Whichever of the two is further from 0 wins.
//   - a button is held while any of its inputs is, down when any went down, up when one went up
//     and none is held.
//   - a key or mouse button counts its stand-ins: held while either is, up once neither is.
// Update() runs once per frame, after that frame's events reached the input state.

#include "engine/input/ControlBindings.h"

#include <string_view>
#include <vector>

namespace bb {

class InputState;

class GameControls {
public:
    GameControls() = default;
    explicit GameControls(ControlBindings bindings) { SetBindings(std::move(bindings)); }

    // Replaces the bindings; every control starts again from rest.
    void SetBindings(ControlBindings bindings);
    const ControlBindings& bindings() const { return m_bindings; }

    // Moves the smoothed axes on by `unscaledDelta` real seconds, reading `state`.
    void Update(const InputState& state, float unscaledDelta);

    // The smoothed value of a named axis, -1..1; 0 for unknown names.
    float GetAxis(std::string_view name) const;
    // The unsmoothed value: -1, 0 or 1 from the pressed inputs, else the pad axis past its dead zone.
    float GetAxisRaw(std::string_view name) const;

    // Held / went down this frame / went up this frame, for a named button; false for unknown names.
    bool GetButton(std::string_view name) const;
    bool GetButtonDown(std::string_view name) const;
    bool GetButtonUp(std::string_view name) const;

    // While suppressed, every named axis reads 0 and every named button reads released (a panel
    // that owns the keys for a while); they keep following the devices underneath, and keys and
    // mouse buttons read as ever.
    void SetSuppressed(bool suppressed) { m_suppressed = suppressed; }
    // A named button that went down this frame, even while suppressed: for the panel that owns the
    // keys (its confirm and back) and for what must always reach it (the settings key).
    bool GetButtonDownUnsuppressed(std::string_view name) const;
    bool suppressed() const { return m_suppressed; }

    // A key, counting its stand-ins.
    bool GetKey(const InputState& state, std::string_view key) const;
    bool GetKeyDown(const InputState& state, std::string_view key) const;
    bool GetKeyUp(const InputState& state, std::string_view key) const;
    // A mouse button (0 left, 1 right, 2 middle), counting its stand-ins.
    bool GetMouseButton(const InputState& state, int button) const;
    bool GetMouseButtonDown(const InputState& state, int button) const;
    bool GetMouseButtonUp(const InputState& state, int button) const;

private:
    struct AxisState {
        float smoothed = 0; // the pressed inputs' part
        float raw = 0;
        float stick = 0;
    };
    struct ButtonState {
        bool held = false, down = false, up = false;
    };
    const AxisState* FindAxis(std::string_view name) const;
    const ButtonState* FindButton(std::string_view name) const;
    // The stand-ins of `target`, or null.
    const StandInBinding* FindStandIn(const ControlInput& target) const;
    // A key or mouse button, counting its stand-ins.
    bool TargetHeld(const InputState& state, const ControlInput& target) const;
    bool TargetDown(const InputState& state, const ControlInput& target) const;
    bool TargetUp(const InputState& state, const ControlInput& target) const;

    ControlBindings m_bindings;
    std::vector<AxisState> m_axes;      // one per m_bindings.axes
    std::vector<ButtonState> m_buttons; // one per m_bindings.buttons
    bool m_suppressed = false;
};

} // namespace bb
