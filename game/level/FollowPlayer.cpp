/*
 * Moves its object part of the way to the followed character each frame, and ends the following
 * once that character is gone or about to be destroyed.
 */
#include "game/level/FollowPlayer.h"

#include "engine/core/Time.h"
#include "game/mechanisms/ProhibitedAuthority.h"
#include "game/player/Role.h"

#include <algorithm>

namespace game {

void FollowPlayer::LateUpdate() {
    if (!player || player->destroyPending()) {
        // A token whose carrier vanished goes home, also once the carrier itself is gone.
        if (auto* token = GetComponent<ProhibitedAuthority>(); token != nullptr && token->WasTaken()) {
            token->Used(token->role.get()); // removes this component too
            return;
        }
        SetEnabled(false);
        object().RemoveComponent(this);
        return;
    }
    const bb::Vec3 target = player->transform().TransformPoint(followOffset);
    // With smoothSpeed 5 and a 0.1 s frame, t is 0.5 and half the remaining distance is covered. A
    // 0.3 s frame would give 1.5; the clamp to 1 lands on the target instead of overshooting it.
    const float t = std::clamp(smoothSpeed * bb::Time::deltaTime(), 0.0f, 1.0f);
    const bb::Vec3 position = transform().position();
    transform().SetPosition(position + (target - position) * t);
}

void FollowPlayer::Describe(bb::TypeInfo<FollowPlayer>& t) {
    t.Field("player", &FollowPlayer::player)
        .Field("followOffset", &FollowPlayer::followOffset)
        .Field("smoothSpeed", &FollowPlayer::smoothSpeed);
}

} // namespace game

BB_REGISTER_COMPONENT(game::FollowPlayer);
