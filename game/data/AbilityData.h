#pragma once
// One learned ability. Records are told apart by identity, never by value: two records with the
// same type and status are two entries of PlayerData::Abilities.

#include "game/data/Enums.h"

namespace game {

struct AbilityData {
    AbilityType type;
    AbilityVoluntaryStatus status; // always Passive when the game writes it

    AbilityData(AbilityType type_, AbilityVoluntaryStatus status_) : type(type_), status(status_) {}
};

} // namespace game
