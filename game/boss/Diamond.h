#pragma once
// Diamond: one floating diamond of the arena (tagged "Diamond", a trigger collider), two levels
// below the object carrying its Diamonds set. It hovers from its first frame on.

#include "engine/core/Component.h"
#include "game/player/ContactReceiver.h"

namespace game {

class Diamond : public bb::Component, public ContactReceiver {
    BB_COMPONENT(Diamond)
public:
    // Hides the diamond and counts it in its set.
    void CollectionDiamond();
    // Shows the diamond at once; it can be collected again only BOSS_HIT_RESET_TIME (3 s, real
    // time) later.
    void ResetDiamond();
    // The contact table: the player (never a clone) touched it.
    void OnRoleEnter(Role& role) override;

    static void Describe(bb::TypeInfo<Diamond>& t);

protected:
    void Start() override;
};

} // namespace game
