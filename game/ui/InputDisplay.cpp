/*
 * Colours a row of key images from the named controls, polled each frame. Refresh first makes the
 * panel follow the showInputs option and reads the input only while the panel is shown; ReadHeld
 * returns a fresh snapshot, so nothing is carried from one frame to the next.
 */
#include "game/ui/InputDisplay.h"

#include "engine/input/Input.h"
#include "game/options/GameActions.h"
#include "game/options/GameOptions.h"

namespace game {

InputDisplay::Held InputDisplay::ReadHeld() {
    Held held;
    const float x = bb::Input::GetAxisRaw("Horizontal");
    // Only the sign counts: -0.2 lights left as fully as -1 does, 0 lights neither, and the two
    // are never lit together.
    held.left = x < 0;
    held.right = x > 0;
    // The actions the abilities and the teleport point read (AbilityInput, TeleportPoint), so the
    // display follows a rebinding.
    held.jump = bb::Input::GetButton(GameActions::kJump);
    held.ability = bb::Input::GetButton(GameActions::kAbility);
    held.axis = bb::Input::GetButton(GameActions::kSwitchAxis);
    held.point = bb::Input::GetButton(GameActions::kTeleport);
    return held;
}

void InputDisplay::Start() {
    Refresh();
}

void InputDisplay::Update() {
    Refresh();
}

void InputDisplay::Refresh() {
    if (!panel) return;
    const bool shown = Options().showInputs;
    if (panel->activeSelf() != shown) panel->SetActive(shown);
    // A hidden row keeps its old colours; the Refresh that shows it again recolours the keys in
    // the same call.
    if (!shown) return;
    const Held held = ReadHeld();
    // Pairs each image with its state so that one loop serves them all. An image that is not
    // assigned comes out as null and is skipped, so the row may have fewer keys.
    const std::pair<bb::Image*, bool> keys[] = {{left.get(), held.left}, {right.get(), held.right},
                                                {jump.get(), held.jump}, {ability.get(), held.ability},
                                                {axis.get(), held.axis}, {point.get(), held.point}};
    for (const auto& [key, on] : keys) {
        if (key != nullptr) key->color = on ? heldColor : idleColor;
    }
}

void InputDisplay::Describe(bb::TypeInfo<InputDisplay>& t) {
    t.Field("panel", &InputDisplay::panel)
        .Field("left", &InputDisplay::left)
        .Field("right", &InputDisplay::right)
        .Field("jump", &InputDisplay::jump)
        .Field("ability", &InputDisplay::ability)
        .Field("axis", &InputDisplay::axis)
        .Field("point", &InputDisplay::point)
        .Field("idleColor", &InputDisplay::idleColor)
        .Field("heldColor", &InputDisplay::heldColor);
}

} // namespace game

BB_REGISTER_COMPONENT(game::InputDisplay)
