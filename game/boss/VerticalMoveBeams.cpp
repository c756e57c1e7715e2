/*
 * Starts both side beams in one call and resets them together, each beam working without the
 * other.
 */
#include "game/boss/VerticalMoveBeams.h"

#include "engine/core/Transform.h"

namespace game {

namespace {
float MoveTo(const bb::Ref<Beam>& beam, const bb::Ref<bb::SceneObject>& target) {
    // A missing beam or target skips only this side, as the other has its own call.
    if (!beam || !target) return 0;
    return beam->MoveX(target->transform().position().x);
}
} // namespace

float VerticalMoveBeams::Move() {
    // The left beam's duration is dropped: a caller waiting on the result waits for the right one,
    // even if the left takes longer.
    MoveTo(left, leftTarget);
    return MoveTo(right, rightTarget);
}

void VerticalMoveBeams::ResetAllChild() {
    if (left) left->ResetBeam();
    if (right) right->ResetBeam();
}

void VerticalMoveBeams::Describe(bb::TypeInfo<VerticalMoveBeams>& t) {
    t.Field("left", &VerticalMoveBeams::left)
        .Field("right", &VerticalMoveBeams::right)
        .Field("leftTarget", &VerticalMoveBeams::leftTarget)
        .Field("rightTarget", &VerticalMoveBeams::rightTarget)
        .Op("ResetAllChild", &VerticalMoveBeams::ResetAllChild);
}

} // namespace game

BB_REGISTER_COMPONENT(game::VerticalMoveBeams);
