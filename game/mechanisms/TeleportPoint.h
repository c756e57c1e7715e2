#pragma once
// TeleportPoint: a station in a room. While the player stands at it a key hint shows above it (on a
// phone the touch controls' teleport button); E (on a phone that button) opens the minimap, and
// again closes it. Choosing a point on the map travels there: the character is placed at the point,
// its room becomes current, the minimap closes and both save files are written with the point as
// the respawn position. It stores nothing of its own.
//
// On a phone the button's press is shared by every point: the first to run takes it.

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/level/Level.h"
#include "game/mechanisms/Trap.h"
#include "game/player/ContactReceiver.h"

namespace game {

class TeleportPoint : public Trap, public ContactReceiver {
    BB_COMPONENT(TeleportPoint)
public:
    // Scene values: the point's room, and the key hint shown above it in keyboard play.
    bb::Ref<Level> currLevel;
    bb::Ref<bb::SceneObject> tipsKey;

    void ShowTips();
    // The button and the hint hidden whatever the platform.
    void HideTips();
    // The open/close input was given this frame for this point.
    bool IsDown();
    void OpenMinimap();
    void HideMinimap();
    // Travels to this point and saves (the minimap's confirmation runs it).
    void TeleportToPoint();
    bool canKeyF() const { return _canKeyF; }

    // The contact table: the player walked in; anyone leaving (a clone too) hides the hint.
    void OnRoleEnter(Role& role) override;
    void OnRoleExit(Role& role) override;
    void Init(GameData& gameData, PlayerData& playerData) override;

    static void Describe(bb::TypeInfo<TeleportPoint>& t);

protected:
    void Start() override;
    void Update() override;

private:
    bool _canKeyF = false;
};

} // namespace game
