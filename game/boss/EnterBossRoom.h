#pragma once
// EnterBossRoom: the entry trigger behind the boss door (tagged "EnterBossRoom"). Walking in closes
// the arena, wakes the boss, starts the boss music and the EnterBossRoom conversation (on every
// entry), and the boss's phase starts when that conversation ends. The door closes behind.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/boss/BossAttack.h"
#include "game/player/ContactReceiver.h"

namespace game {

class EnterBossRoom : public bb::Component, public ContactReceiver {
    BB_COMPONENT(EnterBossRoom)
public:
    // The arena's barrier platforms, shown while the fight is on.
    bb::Ref<bb::SceneObject> platforms;
    // The boss door's collider.
    bb::Ref<bb::BoxCollider2D> bossDoor;
    bb::Ref<BossAttack> bossAttack;

    void StartEnterBossRoom();
    // The fight is over: the door and the barrier open.
    void OpenPlatforms();
    // The contact table: the player (never a clone) walked in.
    void OnRoleEnter(Role& role) override;

    static void Describe(bb::TypeInfo<EnterBossRoom>& t);
};

} // namespace game
