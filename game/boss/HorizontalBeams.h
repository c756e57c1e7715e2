#pragma once
// HorizontalBeams: the boss's standing lying beams, fired in sets of even and odd children.

#include "game/boss/StandingBeams.h"

namespace game {

class HorizontalBeams : public StandingBeams {
    BB_COMPONENT(HorizontalBeams)
public:
    static void Describe(bb::TypeInfo<HorizontalBeams>& t);
};

} // namespace game
