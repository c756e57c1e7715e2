#pragma once
// BossDoor: the door to the boss room (tagged "BossDoor", a solid collider). It opens for a player
// holding every bug log (MAX_BUG_LOG); the first touch, open or not, plays GiveBossAuthority, and
// every touch that leaves it shut says on the tips line how many bug logs are missing.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/player/ContactReceiver.h"

namespace game {

class BossDoor : public bb::Component, public ContactReceiver {
    BB_COMPONENT(BossDoor)
public:
    // The door's blocking platforms, hidden when it opens.
    bb::Ref<bb::SceneObject> platforms;
    // The boss room's entry trigger, enabled when the door opens.
    bb::Ref<bb::BoxCollider2D> enterBossRoom;

    void OpenBossDoor();
    // The contact table: the player (never a clone) touched the door.
    void OnRoleEnter(Role& role) override;

    static void Describe(bb::TypeInfo<BossDoor>& t);

private:
    void ShowMissing(int missing);
};

} // namespace game
