/*
 * Starts and ends the arena's lockdown. The player's touch raises the platforms, wakes the boss
 * and opens a conversation, whose end callback starts the boss's phase. OpenPlatforms later lifts
 * both barriers.
 */
#include "game/boss/EnterBossRoom.h"

#include "game/audio/AudioManager.h"
#include "game/dialogue/DialogueManager.h"

namespace game {

void EnterBossRoom::OnRoleEnter(Role& /*role*/) {
    StartEnterBossRoom();
}

void EnterBossRoom::StartEnterBossRoom() {
    if (platforms) platforms->SetActive(true);
    // The boss's first activation runs its first frame, which resets it to Phase1.
    if (bossAttack) bossAttack->object().SetActive(true);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayMusic(AUDIO_MUSIC_ID::BGM_BOSS);
    // The callback holds its own Ref to the boss instead of this component, and checks it because
    // the boss may be gone when the conversation ends.
    bb::Ref<BossAttack> boss = bossAttack;
    if (DialogueManager* dialogue = DialogueManager::Instance()) {
        // The phase is started only from this callback, so without a DialogueManager this method
        // leaves the boss awake but not attacking.
        dialogue->StartDialogue(SpeakerGroupKey::EnterBossRoom, [boss] {
            if (boss) boss->StartCurrentPhase();
        });
    }
    // With its own trigger off, another touch can't start the sequence a second time.
    if (auto* own = GetComponent<bb::BoxCollider2D>()) own->SetEnabled(false);
    if (bossDoor) bossDoor->SetEnabled(true);
}

void EnterBossRoom::OpenPlatforms() {
    if (bossDoor) bossDoor->SetEnabled(false);
    if (platforms) platforms->SetActive(false);
}

void EnterBossRoom::Describe(bb::TypeInfo<EnterBossRoom>& t) {
    t.Field("platforms", &EnterBossRoom::platforms)
        .Field("bossDoor", &EnterBossRoom::bossDoor)
        .Field("bossAttack", &EnterBossRoom::bossAttack)
        .Op("StartEnterBossRoom", &EnterBossRoom::StartEnterBossRoom)
        .Op("OpenPlatforms", &EnterBossRoom::OpenPlatforms);
}

} // namespace game

BB_REGISTER_COMPONENT(game::EnterBossRoom);
