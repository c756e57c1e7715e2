#pragma once
// BugLog: a collectible log entry. The player (never a clone) collects it: it is recorded hidden in
// PlayerData.Traps, the count goes up, the first one starts its dialogue, and it disappears with
// its `platforms`, which exist only while it is uncollected. The player file is not written here:
// the collection reaches it with the next player save (a dialogue's end, a room change, ...).

#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/mechanisms/Trap.h"
#include "game/player/ContactReceiver.h"

namespace game {

class BugLog : public Trap, public ContactReceiver {
    BB_COMPONENT(BugLog)
public:
    // Present only while this bug log is uncollected; optional.
    bb::Ref<bb::SceneObject> platforms;
    // The glow behind it; optional.
    bb::Ref<bb::SpriteRenderer> background;

    bool hide() const { return _hide; }
    void SetHide(bool value) { _hide = value; }

    void Collection();
    // The bug log, its platforms and the HUD's counter as `_hide` says.
    void SetStatus();
    // The contact table: the player touched it.
    void OnRoleEnter(Role& role) override;
    void Init(GameData& gameData, PlayerData& playerData) override;

    static void Describe(bb::TypeInfo<BugLog>& t);

protected:
    // Starts the glow.
    void Start() override;

private:
    bool _hide = false;
};

} // namespace game
