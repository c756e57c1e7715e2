/*
 * Moves a token between its home and the character carrying it. The link is kept on both sides,
 * `role` here and prohibitedAuthority() on the character, and Give and Used have to change both
 * together. Give also sets up the FollowPlayer that trails the carrier; Used removes it and puts
 * the token back at the position Start recorded.
 */
#include "game/mechanisms/ProhibitedAuthority.h"

#include "engine/core/Engine.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "game/audio/AudioManager.h"
#include "game/level/FollowPlayer.h"
#include "game/look/LookEffects.h"
#include "game/player/Role.h"

namespace game {

namespace {
constexpr float kPopUpTime = 0.2f;
} // namespace

void ProhibitedAuthority::Start() {
    originalPos = transform().localPosition();
    followParticle = GetComponent<bb::ParticleSystem>();
}

void ProhibitedAuthority::Init(GameData& /*gameData*/, PlayerData& /*playerData*/) {}

void ProhibitedAuthority::OnRoleEnter(Role& player) {
    Give(player);
}

void ProhibitedAuthority::Give(Role& player) {
    if (player.prohibitedAuthority() != nullptr) return;
    // The former carrier must let go before `role` is overwritten, or two characters would hold
    // the same token.
    if (role) role->SetProhibitedAuthority(nullptr);
    role = &player;
    LookEffects::Pickup(object());
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(AUDIO_SOUND_ID::SOUND_GIVE);
    player.SetProhibitedAuthority(this);
    auto* follow = GetComponent<FollowPlayer>();
    // A disabled one is on its way out (Used this frame).
    if (follow == nullptr || !follow->enabled()) follow = object().AddComponent<FollowPlayer>();
    follow->player = &player.object();
    if (followParticle) followParticle->Play();
}

void ProhibitedAuthority::Used(Role* player) {
    role = nullptr;
    if (player != nullptr) player->SetProhibitedAuthority(nullptr);
    if (auto* follow = GetComponent<FollowPlayer>()) {
        follow->SetEnabled(false); // removed at the end of the frame: it must not move the token before
        object().RemoveComponent(follow);
    }
    // The tween below grows the token from nothing to 1, which also undoes the 0.01 left by an
    // area's shrink.
    transform().SetLocalScale({0, 0, 0});
    transform().SetLocalPosition(originalPos);
    if (followParticle) followParticle->Stop();
    bb::TweenScale(bb::TweenManager::Of(engine()), transform(), 1.0f, kPopUpTime);
}

void ProhibitedAuthority::Describe(bb::TypeInfo<ProhibitedAuthority>& /*t*/) {}

} // namespace game

BB_REGISTER_COMPONENT(game::ProhibitedAuthority);
