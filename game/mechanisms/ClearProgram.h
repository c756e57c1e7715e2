#pragma once
// ClearProgram: a fixed lethal hazard. It keeps no state; the character's contact table kills
// whoever touches an object tagged "ClearProgram".

#include "game/mechanisms/Trap.h"

namespace game {

class ClearProgram : public Trap {
    BB_COMPONENT(ClearProgram)
public:
    void Init(GameData& gameData, PlayerData& playerData) override;

    static void Describe(bb::TypeInfo<ClearProgram>& t);
};

} // namespace game
