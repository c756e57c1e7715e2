#include "game/boss/Boss.h"

namespace game {

void Boss::Describe(bb::TypeInfo<Boss>& /*t*/) {}

} // namespace game

BB_REGISTER_COMPONENT(game::Boss);
