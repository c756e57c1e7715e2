#pragma once
// VerticalBeams: the boss's standing upright beams, fired in sets of even and odd children.

#include "game/boss/StandingBeams.h"

namespace game {

class VerticalBeams : public StandingBeams {
    BB_COMPONENT(VerticalBeams)
public:
    static void Describe(bb::TypeInfo<VerticalBeams>& t);
};

} // namespace game
