#pragma once
// Role: a character body (the player or a clone). It owns the contact dispatch: a table in Role.cpp
// of rows {tag, whose touch enters, on enter, on exit}; CheckTag and CheckTagExit find the row of
// the touched object's tag and either kill the character or call that object's ContactReceiver.
// It also owns death (Die: a carried authority token goes home first) and respawn at the last save
// point (ResetPlayer), including the end of the game once the boss is defeated.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>
#include <string_view>
#include <vector>

namespace game {

class ProhibitedAuthority;

class Role : public bb::Component {
    BB_COMPONENT(Role)
public:
    bool IsDie = false;
    // Halved while the scale ability is active.
    float PlayerWetght = 2;

    // The authority token this character carries, or none; set by the token itself.
    ProhibitedAuthority* prohibitedAuthority() const;
    void SetProhibitedAuthority(ProhibitedAuthority* token);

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

protected:
    // A character that goes away (a clone's time is up, its ability is taken, the scene changes)
    // lets go of what it holds: the physics reports no contact end for it.
    void OnDisable() override;
    void OnDestroy() override;

private:
    // An object this character touches that must be let go of should the character go away.
    struct Held {
        std::string_view tag;
        bb::Ref<bb::SceneObject> target;
    };
    void ReleaseHeld();

    void EndGame();
    void StartRespawnTransition();

    bb::Ref<ProhibitedAuthority> m_prohibitedAuthority;
    std::vector<Held> m_held;
};

} // namespace game
