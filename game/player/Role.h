#pragma once
// Role: a character body (the player or a clone). It owns the contact dispatch: a table in Role.cpp
// of rows {tag, whose touch enters, on enter, on exit}; CheckTag and CheckTagExit find the row of
// the touched object's tag and either kill the character or call that object's ContactReceiver.
// It also owns death (Die) and respawn at the last save point (ResetPlayer), including the end of
// the game once the boss is defeated.

#include "engine/core/Component.h"

#include <string>

namespace game {

class Role : public bb::Component {
    BB_COMPONENT(Role)
public:
    bool IsDie = false;
    // Halved while the scale ability is active.
    float PlayerWetght = 2;

    // Dies: sound, frozen, and (for the player) the screen transition with the respawn at its
    // middle. Each call counts a death; after the boss is defeated it ends the game instead.
    void Die();
    // Back at the saved position, alive, moving, with the abilities' cooldowns restarted.
    void ResetPlayer();
    void CheckTag(const std::string& tag, bb::SceneObject& target, bool IsClone);
    void CheckTagExit(const std::string& tag, bb::SceneObject& target, bool IsClone);

    bool IsClone() const;
    // A living body collides and falls (collider on, dynamic); a dead one neither (collider off,
    // frozen in place). `body` is this character's object or a copy of it.
    static void SetBodyAlive(bb::SceneObject& body, bool alive);

    static void Describe(bb::TypeInfo<Role>& t);

private:
    void EndGame();
    void StartRespawnTransition();
};

} // namespace game
