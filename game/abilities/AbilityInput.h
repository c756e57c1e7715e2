#pragma once
// AbilityInput: what the abilities read of the player's input. The ability key is F; the touch
// controls' `Control` and `Switch` flags come through the hooks below, which the touch controls
// connect when they land (until then both read as unset). A flag is cleared when an ability uses it.

#include <functional>

namespace game {

struct AbilityInput {
    // MobileController.Control: the touch ability button was pressed.
    static inline std::function<bool()> mobileControl;
    static inline std::function<void()> clearMobileControl;
    // MobileController.Switch: the touch axis toggle was pressed.
    static inline std::function<bool()> mobileSwitch;
    static inline std::function<void()> clearMobileSwitch;

    // F pressed this frame, or the touch ability flag (cleared here when it is what fired).
    static bool ControlPressed();
    // The teleport axis toggle: the right mouse button off phones, the touch flag (cleared) on them.
    static bool SwitchPressed();
    // Disconnects every hook (tests).
    static void Reset();
};

} // namespace game
