#pragma once
// Calls from the framework and the character into managers that live in other subsystems (the
// player manager, the UI manager and HUD, the audio manager, the dialogue manager, the touch
// controls). Each function stands for one call and forwards it to the hook of
// the same name in Connected(); a hook nobody has connected does nothing, so a start-game event runs
// cleanly before those managers exist. Connect a hook when its manager lands (or replace the call
// at its one caller, SaveLoadManager::OnStartGame, with the direct call). Main thread only.

#include "engine/core/Math.h"
#include "game/data/PlayerData.h"

#include <functional>

namespace game::seams {

struct Hooks {
    // PlayerManager.InitPlayer(position, playerData): places the character and enables its saved abilities.
    std::function<void(const bb::Vec3& position, PlayerData& playerData)> InitPlayer;
    // UIManager.InitUI(playerData): the HUD's bug log counter.
    std::function<void(PlayerData& playerData)> InitUI;
    // AudioManager.SetMusicVolumn(volume, save).
    std::function<void(float volume, bool save)> SetMusicVolumn;
    // AudioManager.SetSoundVolumn(volume, save).
    std::function<void(float volume, bool save)> SetSoundVolumn;
    // AudioManager.Load = true: the saved volumes are applied, the audio manager must not apply them again.
    std::function<void()> SetAudioLoaded;
    // Player.StopMove(): the character stops and ignores input (a conversation is running).
    std::function<void()> FreezePlayer;
    // Player.RestartMove(): the character takes input again.
    std::function<void()> UnfreezePlayer;
    // DialogueManager.StartDialogue(key, callback): plays a conversation, runs `callback` at its end.
    std::function<void(SpeakerGroupKey key, std::function<void()> callback)> StartDialogue;
    // UIManager.ShowPluginBtn(type) / HidePluginBtn(type): the HUD button of a learned ability.
    std::function<void(AbilityType type)> ShowPluginBtn;
    std::function<void(AbilityType type)> HidePluginBtn;
    // MobileController.controlAbilityType = type: the ability the touch control button fires.
    std::function<void(AbilityType type)> SetControlAbilityType;
    // MobileController.Direction (the joystick; only x is used) and the Jump flag the touch button sets.
    std::function<bb::Vec2()> MobileDirection;
    std::function<bool()> MobileJump;
    std::function<void()> ClearMobileJump;
};

// The hooks in use; assign to connect one, assign {} to disconnect every one.
Hooks& Connected();

// Forwarders used by the framework's callers.
void InitPlayer(const bb::Vec3& position, PlayerData& playerData);
void InitUI(PlayerData& playerData);
void SetMusicVolumn(float volume, bool save);
void SetSoundVolumn(float volume, bool save);
void SetAudioLoaded();
void FreezePlayer();
void UnfreezePlayer();
// Without a dialogue manager connected the conversation counts as over at once: `callback` runs
// now, so nothing that waits for the end of a dialogue (the end of the game) is left hanging.
void StartDialogue(SpeakerGroupKey key, std::function<void()> callback);
void ShowPluginBtn(AbilityType type);
void HidePluginBtn(AbilityType type);
void SetControlAbilityType(AbilityType type);
// (0, 0) and false while no touch controls are connected.
bb::Vec2 MobileDirection();
bool MobileJump();
void ClearMobileJump();

} // namespace game::seams
