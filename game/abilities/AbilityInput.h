#pragma once
// AbilityInput: what the abilities read of the player's input: the ability key F, the right mouse
// button, and the touch controls' Control and Switch flags (TouchControls). A touch flag is
// cleared when an ability uses it.

namespace game {

struct AbilityInput {
    // F pressed this frame, or the touch ability flag (cleared here when it is what fired).
    static bool ControlPressed();
    // The teleport axis toggle: the right mouse button off phones, the touch flag (cleared) on them.
    static bool SwitchPressed();
};

} // namespace game
