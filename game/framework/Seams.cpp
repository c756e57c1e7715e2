/*
 * Passes calls on to replaceable hooks held in one process-wide Hooks object. Each forwarder looks
 * its hook up again at every call, so a hook connected or cleared later takes effect at the next
 * call. The test before each call is needed because calling an empty std::function throws.
 */
#include "game/framework/Seams.h"

#include <utility>

namespace game::seams {

// A function-local static is built at the first call, so hooks can be connected even while other
// globals are still being initialised.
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

// Exactly one side gets the callback: a connected hook takes it over and must run it itself,
// otherwise it runs here before the function returns. An empty callback is skipped.
void StartDialogue(SpeakerGroupKey key, std::function<void()> callback) {
    if (Connected().StartDialogue) {
        Connected().StartDialogue(key, std::move(callback));
    } else if (callback) {
        callback();
    }
}

void ShowPluginBtn(AbilityType type) {
    if (Connected().ShowPluginBtn) Connected().ShowPluginBtn(type);
}

void HidePluginBtn(AbilityType type) {
    if (Connected().HidePluginBtn) Connected().HidePluginBtn(type);
}

void SetControlAbilityType(AbilityType type) {
    if (Connected().SetControlAbilityType) Connected().SetControlAbilityType(type);
}

bb::Vec2 MobileDirection() {
    return Connected().MobileDirection ? Connected().MobileDirection() : bb::Vec2{};
}

bool MobileJump() {
    return Connected().MobileJump ? Connected().MobileJump() : false;
}

void ClearMobileJump() {
    if (Connected().ClearMobileJump) Connected().ClearMobileJump();
}

} // namespace game::seams
