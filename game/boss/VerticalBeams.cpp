/*
 * Registers a beam group that takes its description and behaviour from StandingBeams.
 */
#include "game/boss/VerticalBeams.h"

namespace game {

void VerticalBeams::Describe(bb::TypeInfo<VerticalBeams>& t) {
    t.Base<StandingBeams>();
}

} // namespace game

BB_REGISTER_COMPONENT(game::VerticalBeams);
