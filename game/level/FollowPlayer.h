#pragma once
// FollowPlayer: makes its object trail a character, easing towards a point in the character's
// local space (so it swaps sides when the character turns). Once the character is gone it removes
// itself, sending a carried authority token on its object home.

#include "engine/core/Component.h"

namespace game {

class FollowPlayer : public bb::Component {
    BB_COMPONENT(FollowPlayer)
public:
    bb::Ref<bb::SceneObject> player;
    bb::Vec3 followOffset{-0.5f, 0.5f, 0};
    // Approach rate per second.
    float smoothSpeed = 5;

    static void Describe(bb::TypeInfo<FollowPlayer>& t);

protected:
    void LateUpdate() override;
};

} // namespace game
