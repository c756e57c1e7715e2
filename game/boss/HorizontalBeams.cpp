/*
 * Registers a beam group that takes its description and behaviour from StandingBeams.
 */
#include "game/boss/HorizontalBeams.h"

namespace game {

void HorizontalBeams::Describe(bb::TypeInfo<HorizontalBeams>& t) {
    t.Base<StandingBeams>();
}

} // namespace game

BB_REGISTER_COMPONENT(game::HorizontalBeams);
