#pragma once
// HorizontalMoveBeams: the lying beam that sweeps up or down to its target's world y (read when
// the attack starts).

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/boss/Beam.h"

namespace game {

class HorizontalMoveBeams : public bb::Component {
    BB_COMPONENT(HorizontalMoveBeams)
public:
    bb::Ref<Beam> beam;
    bb::Ref<bb::SceneObject> target;

    // Sweeps `beam`; returns the seconds of its attack (0 without a beam or a target).
    float Move();
    void ResetAllChild();

    static void Describe(bb::TypeInfo<HorizontalMoveBeams>& t);
};

} // namespace game
