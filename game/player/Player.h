#pragma once
// Player: the character the user controls. Its contacts go through Role's tag table; while it stays
// in a room trigger, that room becomes current once the character's centre is in the trigger and out
// of the current room's triggers (LevelManager::Admits). StopMove / RestartMove freeze and release it
// (the dialogue manager, the teleport and the ability givers use them through
// PlayerManager::Instance()->player).

#include "game/data/PlayerData.h"
#include "game/player/Role.h"

namespace game {

class Player : public Role {
    BB_COMPONENT(Player)
public:
    // Learns every saved ability, in list order, without saving again.
    void LoadData(PlayerData& playerData);
    void StopMove();
    void RestartMove();
    // The first-frame set-up, once: the three abilities disabled (LoadData enables the learned
    // ones) and IsDie cleared. The player manager runs it before it deactivates the character, so
    // it is over before a start-game event, whichever Start the engine runs first.
    void SetUpFirstFrame();

    static void Describe(bb::TypeInfo<Player>& t);

protected:
    void Start() override;
    void OnTriggerEnter2D(bb::BoxCollider2D& other) override;
    void OnTriggerStay2D(bb::BoxCollider2D& other) override;
    void OnTriggerExit2D(bb::BoxCollider2D& other) override;
    void OnCollisionEnter2D(const bb::Collision2D& collision) override;
    void OnCollisionExit2D(const bb::Collision2D& collision) override;

private:
    bool m_setUp = false;
};

} // namespace game
