#pragma once
// ClearProgramLight: the lethal light beam standing on a pedestal. It pulses while shown; the
// pedestal switches it on and off, and the contact table kills whoever touches it while it is lit.

#include "game/mechanisms/Trap.h"

namespace game {

class ClearProgramLight : public Trap {
    BB_COMPONENT(ClearProgramLight)
public:
    void Init(GameData& gameData, PlayerData& playerData) override;

    static void Describe(bb::TypeInfo<ClearProgramLight>& t);

protected:
    // Starts the endless alpha pulse of the light's sprite.
    void Start() override;
};

} // namespace game
