/*
 * Passes the target's current height to the one moving beam and hands back the duration that beam
 * reports.
 */
#include "game/boss/HorizontalMoveBeams.h"

#include "engine/core/Transform.h"

namespace game {

float HorizontalMoveBeams::Move() {
    if (!beam || !target) return 0;
    // The y is passed as a plain number, so moving the target afterwards doesn't redirect this
    // sweep.
    return beam->MoveY(target->transform().position().y);
}

void HorizontalMoveBeams::ResetAllChild() {
    if (beam) beam->ResetBeam();
}

void HorizontalMoveBeams::Describe(bb::TypeInfo<HorizontalMoveBeams>& t) {
    t.Field("beam", &HorizontalMoveBeams::beam)
        .Field("target", &HorizontalMoveBeams::target)
        .Op("ResetAllChild", &HorizontalMoveBeams::ResetAllChild);
}

} // namespace game

BB_REGISTER_COMPONENT(game::HorizontalMoveBeams);
