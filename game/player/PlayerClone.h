#pragma once
// PlayerClone: the body of a clone (a copy of the player object with Player replaced by this). It
// reacts to tags like the player, minus the player-only rows; it never changes the current room.
// Contact ends are passed on as the player's (IsClone false).

#include "game/player/Role.h"

namespace game {

class PlayerClone : public Role {
    BB_COMPONENT(PlayerClone)
public:
    static void Describe(bb::TypeInfo<PlayerClone>& t);

protected:
    void OnTriggerEnter2D(bb::BoxCollider2D& other) override;
    void OnTriggerExit2D(bb::BoxCollider2D& other) override;
    void OnCollisionEnter2D(const bb::Collision2D& collision) override;
    void OnCollisionExit2D(const bb::Collision2D& collision) override;
};

} // namespace game
