#include "game/level/FollowPlayer.h"

#include "engine/core/Time.h"

#include <algorithm>

namespace game {

void FollowPlayer::LateUpdate() {
    if (!player || player->destroyPending()) {
        object().RemoveComponent(this);
        return;
    }
    const bb::Vec3 target = player->transform().TransformPoint(followOffset);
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
