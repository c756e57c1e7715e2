#pragma once
// AbilityControl: what the player manager and the character ask of an ability component (the
// teleport, clone and scale abilities derive from it through their common base). The manager finds
// ability components by their registered type names (PlayerManager::abilityComponentNames).

#include "game/data/Enums.h"

namespace game {

class AbilityControl {
public:
    virtual ~AbilityControl() = default;
    // How the ability fires from now on (passive, active, restrained).
    virtual void SetVoluntaryStatus(AbilityVoluntaryStatus status) = 0;
    // Sets the firing state; Done makes a passive ability start a whole new cooldown.
    virtual void SetStatus(AbilityStatus status) = 0;
    // Deactivates the object of the ability's countdown ring.
    virtual void HideCountdown() = 0;
};

} // namespace game
