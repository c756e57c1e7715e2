/*
 * Marks a stand as reached and saves the game there. Init restores the look from the record, while
 * a touch runs Save and then Unlock(false), which fills in position, room and record before the
 * file is written. `init` separates the two ways into Unlock: a restore changes the look and _open
 * but does not save.
 */
#include "game/mechanisms/SavePoint.h"

#include "engine/io/Log.h"
#include "game/audio/AudioManager.h"
#include "game/dialogue/DialogueManager.h"
#include "game/persistence/SaveLoadManager.h"
#include "game/player/PlayerManager.h"

namespace game {

namespace {
void ShowPicture(const bb::Ref<bb::SpriteRenderer>& picture, bool shown) {
    if (picture) picture->object().SetActive(shown);
}
} // namespace

void SavePoint::Init(GameData& gameData, PlayerData& /*playerData*/) {
    if (auto record = gameData.GetTrap(SaveKey())) _open = record->status;
    if (_open) {
        Unlock(true);
    } else {
        Lock();
    }
}

void SavePoint::OnRoleEnter(Role& /*role*/) {
    Save();
}

void SavePoint::Save() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(AUDIO_SOUND_ID::SOUND_SAVE_POINT);
    Unlock(false);
}

void SavePoint::Lock() {
    _open = false;
    ShowPicture(_unlock, false);
    ShowPicture(_lock, true);
}

void SavePoint::Unlock(bool init) {
    _open = true;
    ShowPicture(_unlock, true);
    ShowPicture(_lock, false);
    if (init) return;
    SaveLoadManager* saves = SaveLoadManager::Instance();
    // Without a save manager the stand still lights up, but nothing is stored and no dialogue
    // starts.
    if (saves == nullptr) return;
    GameData& gameData = saves->gameData();
    const bb::Vec3 world = transform().position();
    PlayerManager* players = PlayerManager::Instance();
    // Stored relative to the player manager: with the manager at (10, 0, 0), unrotated and
    // unscaled, a stand at (12, 3, 0) gives (2, 3, 0).
    gameData.PlayerPosition = players != nullptr ? players->transform().InverseTransformPoint(world) : world;
    gameData.SetTrap(SaveKey(), std::make_shared<TrapData>(true));
    if (level) {
        gameData.SaveLevel = level->object().name();
    } else {
        bb::Log::Warning("Save point {} has no room; the saved room stays as it was", object().name());
    }
    // Writes what was set above, so a change to the saved game data belongs before this call.
    saves->Save();
    if (!saves->playerData().HasDialogues(SpeakerGroupKey::FirstSavePoint)) {
        if (DialogueManager* dialogue = DialogueManager::Instance())
            dialogue->StartDialogue(SpeakerGroupKey::FirstSavePoint, nullptr);
    }
}

void SavePoint::Describe(bb::TypeInfo<SavePoint>& t) {
    t.Field("_unlock", &SavePoint::_unlock)
        .Field("_lock", &SavePoint::_lock)
        .Field("level", &SavePoint::level)
        .Op("Save", &SavePoint::Save);
}

} // namespace game

BB_REGISTER_COMPONENT(game::SavePoint);
