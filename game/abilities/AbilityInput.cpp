/*
 * Merges key, mouse and touch input into yes-or-no answers, where a yes that may come from touch
 * uses up its flag; an open minimap blocks the keys but not the touch flags.
 */
#include "game/abilities/AbilityInput.h"

#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "game/minimap/MinimapUI.h"
#include "game/options/GameActions.h"
#include "game/ui/TouchControls.h"

namespace game {

bool AbilityInput::ControlPressed() {
    TouchControls& touch = TouchControls::Current();
    // The open minimap owns the keys and the pad.
    const bool key = !MinimapUI::Shown() && GameActions::Down(GameActions::kAbility);
    if (!key && !touch.Control()) return false;
    // Cleared even if the key fired, so both together count once.
    touch.ClearControl();
    return true;
}

bool AbilityInput::SwitchPressed() {
    if (!bb::Platform::IsPhone()) return !MinimapUI::Shown() && GameActions::Down(GameActions::kSwitchAxis);
    TouchControls& touch = TouchControls::Current();
    if (!touch.Switch()) return false;
    touch.ClearSwitch();
    return true;
}

} // namespace game
