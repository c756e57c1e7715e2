#pragma once
// VerticalMoveBeams: the two upright beams that sweep sideways, each to its own target's world x
// (read when the attack starts, so moving a target moves where the next sweep ends).

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/boss/Beam.h"

namespace game {

class VerticalMoveBeams : public bb::Component {
    BB_COMPONENT(VerticalMoveBeams)
public:
    bb::Ref<Beam> left;
    bb::Ref<Beam> right;
    bb::Ref<bb::SceneObject> leftTarget;
    bb::Ref<bb::SceneObject> rightTarget;

    // Sweeps `left`, then `right`; returns the seconds of `right`'s attack (0 without it).
    float Move();
    void ResetAllChild();

    static void Describe(bb::TypeInfo<VerticalMoveBeams>& t);
};

} // namespace game
