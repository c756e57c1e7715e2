#include "game/framework/Seams.h"

#include <utility>

namespace game::seams {

Hooks& Connected() {
    static Hooks hooks;
    return hooks;
}

void InitPlayer(const bb::Vec3& position, PlayerData& playerData) {
    if (Connected().InitPlayer) Connected().InitPlayer(position, playerData);
}

void InitUI(PlayerData& playerData) {
    if (Connected().InitUI) Connected().InitUI(playerData);
}

void SetMusicVolumn(float volume, bool save) {
    if (Connected().SetMusicVolumn) Connected().SetMusicVolumn(volume, save);
}

void SetSoundVolumn(float volume, bool save) {
    if (Connected().SetSoundVolumn) Connected().SetSoundVolumn(volume, save);
}

void SetAudioLoaded() {
    if (Connected().SetAudioLoaded) Connected().SetAudioLoaded();
}

void FreezePlayer() {
    if (Connected().FreezePlayer) Connected().FreezePlayer();
}

void UnfreezePlayer() {
    if (Connected().UnfreezePlayer) Connected().UnfreezePlayer();
}

void StartDialogue(SpeakerGroupKey key, std::function<void()> action) {
    if (Connected().StartDialogue) Connected().StartDialogue(key, std::move(action));
}

} // namespace game::seams
