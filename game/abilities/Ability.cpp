/*
 * Drives the cooldown ring the abilities share. FirstFrame sets the status to Done and hides the
 * ring, then Update calls EveryFrame while the character lives. Outside Passive mode the ring's
 * countdown is kept stopped; in Passive mode the status goes from Done to Countdown, and the
 * seconds left go out as a UI event.
 */
#include "game/abilities/Ability.h"

#include "engine/core/SceneObject.h"
#include "game/framework/EventHandler.h"
#include "game/player/Role.h"

#include <cmath>

namespace game {

void Ability::Describe(bb::TypeInfo<Ability>& t) {
    t.Field("cooldown", &Ability::cooldown)
        .Field("abilityDuration", &Ability::abilityDuration)
        .Field("voluntaryStatus", &Ability::voluntaryStatus)
        .Field("circleCountdown", &Ability::circleCountdown)
        .Field("offset", &Ability::offset);
}

std::string Ability::CountdownText(float cooldown, float cooldownTimer) {
    const float left = cooldown - cooldownTimer;
    if (left <= 0) return "0";
    // nearbyint rounds halves to even in the default rounding mode.
    return std::to_string(static_cast<long>(std::nearbyint(left)));
}

void Ability::SetStatus(AbilityStatus s) {
    status = s;
    if (s == AbilityStatus::Done) cooldownTimer = 0;
}

// An inactive ring is also EveryFrame's cue to set the status back to Done, so hiding it in
// Passive mode makes the next EveryFrame show it and start its countdown again.
void Ability::HideCountdown() {
    if (circleCountdown) circleCountdown->object().SetActive(false);
}

void Ability::FirstFrame() {
    status = AbilityStatus::Done;
    if (!circleCountdown) return;
    circleCountdown->totalTime = cooldown;
    circleCountdown->object().SetActive(false);
}

bool Ability::CharacterIsDead() const {
    // A character without a Role counts as alive.
    const Role* role = GetComponent<Role>();
    return role != nullptr && role->IsDie;
}

void Ability::Update() {
    // A dead body must not teleport, grow or be copied; the respawn restarts the cooldown.
    if (CharacterIsDead()) return;
    EveryFrame();
}

void Ability::EveryFrame() {
    if (!circleCountdown) return;
    bb::SceneObject& ring = circleCountdown->object();
    if (voluntaryStatus != AbilityVoluntaryStatus::Passive) {
        circleCountdown->StopCountdown();
        const bool shown = voluntaryStatus == AbilityVoluntaryStatus::Active;
        if (ring.activeSelf() != shown) ring.SetActive(shown);
        return;
    }
    if (!ring.activeSelf()) {
        // Entering Passive mode (or the first frame after learning) starts a fresh cooldown.
        status = AbilityStatus::Done;
        ring.SetActive(true);
    }
    // Done starts the ring and moves to Countdown in the same call, so the text first goes out on
    // a later frame: cooldown 5 with timer 1.4 gives "4".
    switch (status) {
    case AbilityStatus::Done:
        circleCountdown->StartCountdown();
        status = AbilityStatus::Countdown;
        break;
    case AbilityStatus::Countdown:
        EventHandler::CallUpdateUIEvent(abilityType, CountdownText(cooldown, cooldownTimer));
        break;
    case AbilityStatus::Orelusion:
        break;
    }
}

} // namespace game

BB_REGISTER_COMPONENT(game::Ability)
