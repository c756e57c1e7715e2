#pragma once
// ProhibitedAuthority: an authority token lying in a room. A character (player or clone) that
// touches it while carrying none takes it, from whoever carried it before, and the token trails it
// (FollowPlayer) with its particle trail on. It goes home (Used), popping up from nothing over
// 0.2 s, when it opens a prohibited area, when its carrier dies and when its carrier vanishes.
// Nothing of it is saved.

#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "game/mechanisms/Trap.h"
#include "game/player/ContactReceiver.h"

namespace game {

class Role;

class ProhibitedAuthority : public Trap, public ContactReceiver {
    BB_COMPONENT(ProhibitedAuthority)
public:
    // The carrier, or none.
    bb::Ref<Role> role;

    // `player` takes the token, unless it already carries one.
    void Give(Role& player);
    // Back home: no carrier, `player` (the carrier, or null once it is gone) carries nothing.
    void Used(Role* player);
    // The token was taken and not yet used, though its carrier may since have vanished.
    bool WasTaken() const { return role.handle() != bb::Handle{}; }
    // The contact table: a character touched the token.
    void OnRoleEnter(Role& role) override;
    void Init(GameData& gameData, PlayerData& playerData) override;

    static void Describe(bb::TypeInfo<ProhibitedAuthority>& t);

protected:
    // Records the home (the local position) and the trail.
    void Start() override;

private:
    bb::Vec3 originalPos;
    bb::Ref<bb::ParticleSystem> followParticle;
};

} // namespace game
