#pragma once
// The input of one frame, built from that frame's InputEvents: what is held, what went down or up
// this frame, where the pointer and the fingers are, the pad's axes and whether quit was asked.
//
// Each frame the loop calls BeginFrame(), then Apply() for every event of the frame (devices or a
// script), then the game reads the queries until the next BeginFrame(). An edge is kept for the
// whole frame even when the opposite edge follows it: a key pressed and released within one frame
// reads as down this frame, up this frame, and not held.

#include "engine/core/Math.h"
#include "engine/input/InputEvent.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace bb {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int id = 0;
    Vec2 position; // screen pixels, origin bottom-left, y up
    TouchPhase phase = TouchPhase::Began;
};

class InputState {
public:
    // Forgets the previous frame's edges and scroll; touches that ended go, the others become
    // Stationary until they move. Held keys and buttons, positions, axes and quit carry over.
    void BeginFrame();
    // Applies one event to this frame. A down of something already held and an up of something not
    // held change nothing; names nobody knows are kept for keys and ignored for buttons and axes.
    void Apply(const InputEvent& event);

    // ---- keyboard: key names as in docs/input-script.md ("space", "left_shift", "a") -------------
    // True while the key is held (after this frame's events).
    bool GetKey(std::string_view name) const;
    // True if the key went down this frame.
    bool GetKeyDown(std::string_view name) const;
    // True if the key went up this frame.
    bool GetKeyUp(std::string_view name) const;
    // The keys that went down this frame, in the order they did (a panel waiting for any key).
    const std::vector<std::string>& KeysDown() const { return m_keysDown; }

    // ---- mouse: buttons 0 left, 1 right, 2 middle; any other index reads false --------------------
    // The last mouse position in screen pixels (origin bottom-left, y up); (0, 0) before any move.
    Vec2 MousePosition() const { return m_mousePosition; }
    // True while the button is held.
    bool GetMouseButton(int button) const;
    // True if the button went down this frame.
    bool GetMouseButtonDown(int button) const;
    // True if the button went up this frame.
    bool GetMouseButtonUp(int button) const;
    // Where the pointer was when the button last went down, or up: a press and a move within one
    // frame must press where the button went down, not where the pointer ended up.
    Vec2 MouseDownPosition(int button) const;
    Vec2 MouseUpPosition(int button) const;
    // The sum of this frame's wheel steps; positive away from the user.
    float ScrollDelta() const { return m_scroll; }

    // ---- touch -----------------------------------------------------------------------------------
    // Touches down now or ended this frame, in the order they went down.
    const std::vector<Touch>& Touches() const { return m_touches; }
    // The touch with finger id `id` (see Touches), or nullptr.
    const Touch* FindTouch(int id) const;

    // ---- gamepad: names as in docs/input-script.md ("a", "dpleft", "leftx") -----------------------
    // True while the pad button is held.
    bool GetPadButton(std::string_view name) const;
    // True if the pad button went down this frame.
    bool GetPadButtonDown(std::string_view name) const;
    // True if the pad button went up this frame.
    bool GetPadButtonUp(std::string_view name) const;
    // The names of the pad buttons that went down this frame, in the docs' order.
    std::vector<std::string> PadButtonsDown() const;
    // The axis's last value, -1..1 (triggers 0..1); 0 before any event and for unknown names.
    float GetPadAxis(std::string_view name) const;

    // True while a pad is connected (after a pad_added, until a pad_removed).
    bool PadConnected() const { return m_padConnected; }
    // True if the pad in use was connected / disconnected this frame.
    bool PadAdded() const { return m_padAdded; }
    bool PadRemoved() const { return m_padRemoved; }

    // ---- the rest --------------------------------------------------------------------------------
    // True if a key, a mouse button, a pad button or a touch went down this frame.
    bool AnyKeyDown() const { return m_anyDown; }
    // True once a quit event has arrived; stays true.
    bool QuitRequested() const { return m_quit; }

private:
    static constexpr int kMouseButtons = 3;
    static constexpr int kPadButtons = 15;
    static constexpr int kPadAxes = 6;

    struct Buttons {
        bool held = false, down = false, up = false;
        Vec2 downAt, upAt;
        // Applies a press or a release; true when it was a new press.
        bool Press();
        void Release();
    };

    void ApplyTouch(const InputEvent& event);
    Touch* FindTouchMutable(int id);

    std::vector<std::string> m_keysHeld, m_keysDown, m_keysUp;
    std::array<Buttons, kMouseButtons> m_mouse{};
    std::array<Buttons, kPadButtons> m_pad{};
    std::array<float, kPadAxes> m_axes{};
    std::vector<Touch> m_touches;
    Vec2 m_mousePosition;
    float m_scroll = 0;
    bool m_anyDown = false;
    bool m_quit = false;
    bool m_padConnected = false;
    bool m_padAdded = false, m_padRemoved = false;
};

} // namespace bb
