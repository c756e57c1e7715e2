/*
 * Passes each pointer press straight to the OnDown listeners, keeping no state between presses.
 */
#include "game/ui/mobile/MobileButton.h"

namespace game {

void MobileButton::Describe(bb::TypeInfo<MobileButton>& /*t*/) {}

void MobileButton::OnPointerDown(bb::PointerEventData& /*event*/) {
    OnDown.Invoke();
}

} // namespace game

BB_REGISTER_COMPONENT(game::MobileButton)
