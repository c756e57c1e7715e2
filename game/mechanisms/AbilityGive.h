#pragma once
// AbilityGive: an ability giver in a room. On the player's first touch the character freezes, the
// screen glitches for LEARN_ABILITY_ACTION_TIME seconds of real time, then the ability is learned in
// Passive mode, its first-time conversation plays with the giver's music (kept as the music a
// continued game starts with), the glitch stops and the character is released. Whether the ability
// was already given is the enabled state of the character's ability component.

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "game/data/Enums.h"
#include "game/player/ContactReceiver.h"

namespace game {

class Player;

class AbilityGive : public bb::Component, public ContactReceiver {
    BB_COMPONENT(AbilityGive)
public:
    AbilityType abilityType = AbilityType::None;

    // Gives the ability to `player` unless it has it already.
    void LearnAbility(Player* player);
    // The contact table: the player's touch (never a clone's).
    void OnRoleEnter(Role& role) override;

    static void Describe(bb::TypeInfo<AbilityGive>& t);

private:
    void Learn();
};

} // namespace game
