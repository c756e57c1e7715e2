#pragma once
// Boss: marks the boss's object; the fight itself is BossAttack's.

#include "engine/core/Component.h"

namespace game {

class Boss : public bb::Component {
    BB_COMPONENT(Boss)
public:
    static void Describe(bb::TypeInfo<Boss>& t);
};

} // namespace game
