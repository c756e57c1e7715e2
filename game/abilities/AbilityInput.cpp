#include "game/abilities/AbilityInput.h"

#include "engine/input/Input.h"
#include "engine/platform/Platform.h"

namespace game {

bool AbilityInput::ControlPressed() {
    const bool key = bb::Input::GetKeyDown("f");
    const bool touch = mobileControl && mobileControl();
    if (!key && !touch) return false;
    if (clearMobileControl) clearMobileControl();
    return true;
}

bool AbilityInput::SwitchPressed() {
    if (!bb::Platform::IsPhone()) return bb::Input::GetMouseButtonDown(1);
    if (!mobileSwitch || !mobileSwitch()) return false;
    if (clearMobileSwitch) clearMobileSwitch();
    return true;
}

void AbilityInput::Reset() {
    mobileControl = nullptr;
    clearMobileControl = nullptr;
    mobileSwitch = nullptr;
    clearMobileSwitch = nullptr;
}

} // namespace game
