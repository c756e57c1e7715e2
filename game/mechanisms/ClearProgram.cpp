#include "game/mechanisms/ClearProgram.h"

namespace game {

void ClearProgram::Init(GameData& /*gameData*/, PlayerData& /*playerData*/) {}

void ClearProgram::Describe(bb::TypeInfo<ClearProgram>& /*t*/) {}

} // namespace game

BB_REGISTER_COMPONENT(game::ClearProgram);
