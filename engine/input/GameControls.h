#pragma once
// GameControls: the game's named controls on top of the raw devices, so gameplay code asks for
// "Horizontal" or "Jump" and gets the keyboard and the gamepad alike.
//   - axis "Horizontal": A/D, the left/right arrows and the d-pad, smoothed (it moves towards the
//     pressed direction at `kSensitivity` per second, back to 0 at `kGravity` per second, and snaps
//     to 0 first when the direction reverses); the left stick counts at once, past a dead zone.
//     Whichever source is further from 0 wins.
//   - button "Jump": Space or the pad's A button.
//   - pad buttons standing in for keys: X for F (ability), Y for E (minimap), and the right
//     shoulder for the right mouse button (teleport axis toggle).
// Update() runs once per frame, after that frame's events reached the input state.

#include <string_view>

namespace bb {

class InputState;

class GameControls {
public:
    static constexpr float kSensitivity = 3.0f;
    static constexpr float kGravity = 3.0f;
    static constexpr float kStickDeadZone = 0.19f;

    // Moves the smoothed axes on by `unscaledDelta` real seconds, reading `state`.
    void Update(const InputState& state, float unscaledDelta);

    // The smoothed value of a named axis, -1..1; 0 for unknown names.
    float GetAxis(std::string_view name) const;
    // The unsmoothed value: -1, 0 or 1 from the keys and d-pad, else the stick past its dead zone.
    float GetAxisRaw(std::string_view name) const;

    // Held / went down this frame / went up this frame, for a named button; false for unknown names.
    bool GetButton(std::string_view name) const;
    bool GetButtonDown(std::string_view name) const;
    bool GetButtonUp(std::string_view name) const;

    // A key, counting the pad button that stands in for it.
    static bool GetKey(const InputState& state, std::string_view key);
    static bool GetKeyDown(const InputState& state, std::string_view key);
    static bool GetKeyUp(const InputState& state, std::string_view key);
    // A mouse button (0 left, 1 right, 2 middle), counting the pad button that stands in for it.
    static bool GetMouseButton(const InputState& state, int button);
    static bool GetMouseButtonDown(const InputState& state, int button);
    static bool GetMouseButtonUp(const InputState& state, int button);

private:
    struct ButtonState {
        bool held = false, down = false, up = false;
    };
    static float DigitalHorizontal(const InputState& state);
    static float StickHorizontal(const InputState& state);

    float m_horizontal = 0; // smoothed digital part
    float m_horizontalRaw = 0;
    float m_stick = 0;
    ButtonState m_jump;
};

} // namespace bb
