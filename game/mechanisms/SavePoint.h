#pragma once
// SavePoint: a stand that records the world when the player walks into it: it lights up, stores
// the respawn position (local to the player manager) and room, marks itself activated in
// GameData.Traps and writes "dataGame.sav". The first activation of a game plays FirstSavePoint.

#include "engine/render/SpriteRenderer.h"
#include "game/level/Level.h"
#include "game/mechanisms/Trap.h"
#include "game/player/ContactReceiver.h"

namespace game {

class SavePoint : public Trap, public ContactReceiver {
    BB_COMPONENT(SavePoint)
public:
    // Saves again on every touch by the player (never a clone).
    void Save();
    // The contact table: the player walked in.
    void OnRoleEnter(Role& role) override;
    void Init(GameData& gameData, PlayerData& playerData) override;
    bool isOpen() const { return _open; }

    // Scene values: the two pictures and the room whose name is saved.
    bb::Ref<bb::SpriteRenderer> _unlock;
    bb::Ref<bb::SpriteRenderer> _lock;
    bb::Ref<Level> level;

    static void Describe(bb::TypeInfo<SavePoint>& t);

private:
    void Lock();
    // Shows the activated look; unless restoring (`init`), also performs the save.
    void Unlock(bool init);

    bool _open = false;
};

} // namespace game
