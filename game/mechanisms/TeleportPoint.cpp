/*
 * Runs a station where the player opens the minimap, and the trip to it once it is chosen there.
 * Entering and leaving switch the tips and _canKeyF; Update asks IsDown and toggles the minimap
 * through UIManager. TeleportToPoint moves the player and the current room first, then closes the
 * map and saves the point as the respawn place.
 */
#include "game/mechanisms/TeleportPoint.h"

#include "engine/input/Input.h"
#include "engine/io/Log.h"
#include "engine/platform/Platform.h"
#include "game/level/LevelManager.h"
#include "game/options/GameActions.h"
#include "game/persistence/SaveLoadManager.h"
#include "game/player/PlayerManager.h"
#include "game/ui/TouchControls.h"
#include "game/ui/UIManager.h"

namespace game {

void TeleportPoint::Init(GameData& /*gameData*/, PlayerData& /*playerData*/) {}

void TeleportPoint::Start() {
    HideTips();
}

void TeleportPoint::Update() {
    // This override replaces the base version, so without the call Init would never run for this
    // class.
    Trap::Update();
    if (!IsDown()) return;
    UIManager* ui = UIManager::Instance();
    // The map's present state decides, not a flag of this point, so a map opened at another point
    // closes too.
    if (ui != nullptr && ui->IsShowMinimap()) {
        HideMinimap();
    } else {
        OpenMinimap();
    }
}

void TeleportPoint::OnRoleEnter(Role& /*role*/) {
    ShowTips();
}

void TeleportPoint::OnRoleExit(Role& /*role*/) {
    HideTips();
}

void TeleportPoint::ShowTips() {
    if (bb::Platform::IsPhone()) {
        TouchControls::Current().SetTeleportStatus(true);
    } else if (tipsKey) {
        tipsKey->SetActive(true);
    }
    _canKeyF = true;
}

void TeleportPoint::HideTips() {
    TouchControls::Current().SetTeleportStatus(false);
    if (tipsKey) tipsKey->SetActive(false);
    _canKeyF = false;
}

bool TeleportPoint::IsDown() {
    // In keyboard play _canKeyF ties the key to the point the player stands at; the others ignore
    // it.
    if (!bb::Platform::IsPhone()) return _canKeyF && GameActions::Down(GameActions::kTeleport);
    TouchControls& touch = TouchControls::Current();
    if (!touch.TouchDown()) return false;
    // Taking the press here keeps another point from toggling the map straight back.
    touch.ClearTouchDown();
    return true;
}

void TeleportPoint::OpenMinimap() {
    bb::Log::Info("OpenMinimap");
    if (UIManager* ui = UIManager::Instance()) ui->ShowMinimapUI();
}

void TeleportPoint::HideMinimap() {
    bb::Log::Info("HideMinimap");
    if (UIManager* ui = UIManager::Instance()) ui->HideMinimapUI();
}

void TeleportPoint::TeleportToPoint() {
    PlayerManager* players = PlayerManager::Instance();
    if (players != nullptr) players->TeletportToPoint(transform());
    if (LevelManager* levels = LevelManager::Instance(); levels != nullptr && currLevel) {
        levels->ToAppointLevel(*currLevel);
    }
    HideMinimap();
    SaveLoadManager* saves = SaveLoadManager::Instance();
    // Without a save manager the trip still takes place; only the saving is skipped.
    if (saves == nullptr) return;
    const bb::Vec3 world = transform().position();
    GameData& gameData = saves->gameData();
    // In the player manager's local space, the same form SavePoint stores in this field.
    gameData.PlayerPosition = players != nullptr ? players->transform().InverseTransformPoint(world) : world;
    if (currLevel) {
        gameData.SaveLevel = currLevel->object().name();
    } else {
        bb::Log::Warning("Teleport point {} has no room; the saved room stays as it was", object().name());
    }
    saves->Save();
    saves->SavePlayer();
}

void TeleportPoint::Describe(bb::TypeInfo<TeleportPoint>& t) {
    t.Field("currLevel", &TeleportPoint::currLevel)
        .Field("tipsKey", &TeleportPoint::tipsKey)
        .Op("ShowTips", &TeleportPoint::ShowTips)
        .Op("HideTips", &TeleportPoint::HideTips)
        .Op("OpenMinimap", &TeleportPoint::OpenMinimap)
        .Op("HideMinimap", &TeleportPoint::HideMinimap)
        .Op("TeleportToPoint", &TeleportPoint::TeleportToPoint);
}

} // namespace game

BB_REGISTER_COMPONENT(game::TeleportPoint);
