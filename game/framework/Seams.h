#pragma once
// Calls from the framework into managers and components that live in other subsystems (the player
// manager, the UI manager, the audio manager, the player, the dialogue manager). Each function
// stands for one call and forwards it to the hook of the same name in Connected(); a hook nobody has
// connected does nothing, so a start-game event runs cleanly before those managers exist. Connect a
// hook when its manager lands (or replace the call at its caller with the direct call). Main thread
// only.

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
    // DialogueManager.StartDialogue(key, action); the dialogue manager connects it when it wakes.
    std::function<void(SpeakerGroupKey key, std::function<void()> action)> StartDialogue;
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
void StartDialogue(SpeakerGroupKey key, std::function<void()> action);

} // namespace game::seams
