#include "game/dialogue/DialogueManager.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/audio/AudioManager.h"
#include "game/framework/Seams.h"
#include "game/persistence/SaveLoadManager.h"

#include <utility>

namespace game {

void DialogueManager::Describe(bb::TypeInfo<DialogueManager>& t) {
    t.Field("dialogueSystem", &DialogueManager::dialogueSystem)
        .Field("dialogues", &DialogueManager::dialogues);
}

void DialogueManager::Awake() {
    SingletonComponent<DialogueManager>::Awake();
    if (object().destroyPending()) return;
    m_connectedHook = true;
    seams::Connected().StartDialogue =
        [self = bb::Ref<DialogueManager>(this)](SpeakerGroupKey key, std::function<void()> callback) {
            if (self) self->StartDialogue(key, std::move(callback));
        };
}

void DialogueManager::OnDestroy() {
    // Only the registered instance connected the hook; a duplicate leaves it alone.
    if (m_connectedHook) seams::Connected().StartDialogue = nullptr;
}

void DialogueManager::Start() {
    SetPanelActive(isSpeak);
}

void DialogueManager::Update() {
    if (isSpeak && bb::Input::AnyKeyDown() && bb::Time::frameCount() != m_startFrame) NextLine();
}

void DialogueManager::SetPanelActive(bool active) {
    if (dialogueSystem) dialogueSystem->object().SetActive(active);
}

void DialogueManager::StartDialogue(SpeakerGroupKey key, std::function<void()> callback) {
    auto table = dialogues.ToDictionary();
    const auto found = table.find(key);
    if (found == table.end()) return;
    currentDialogue = std::move(found->second);
    if (auto* audio = AudioManager::Instance()) audio->PlaySound(AUDIO_SOUND_ID::SOUND_DIALOGUE);
    action = std::move(callback);
    seams::FreezePlayer();
    currentSpeakerGroupKey = key;
    isSpeak = true;
    m_startFrame = bb::Time::frameCount();
    SetPanelActive(true);
    currentLineIndex = 0;
    ShowCurrentLine(*currentDialogue);
}

void DialogueManager::ShowCurrentLine(const DialogueGroup& dialogueGroup) {
    // Nothing below touches `dialogueGroup` once the conversation has ended (it may be currentDialogue).
    if (currentLineIndex >= 0 && currentLineIndex < static_cast<int>(dialogueGroup.dialogueLines.size())) {
        if (dialogueSystem) dialogueSystem->StartDialogue(dialogueGroup.dialogueLines[currentLineIndex]);
        return;
    }
    // Kept before the callback runs: a callback may start another conversation.
    const SpeakerGroupKey finished = currentSpeakerGroupKey;
    EndedDialogue();
    if (SaveLoadManager* saves = SaveLoadManager::Instance()) {
        saves->playerData().AddDialogues(finished);
        saves->SavePlayer();
    }
}

void DialogueManager::NextLine() {
    if (dialogueSystem && dialogueSystem->IsTyping()) {
        dialogueSystem->ShowFullText();
        return;
    }
    if (!currentDialogue) return;
    currentLineIndex += 1;
    ShowCurrentLine(*currentDialogue);
}

void DialogueManager::EndedDialogue() {
    isSpeak = false;
    SetPanelActive(false);
    currentDialogue.reset();
    // Taken out first, so a callback that starts another conversation keeps that one's callback.
    if (std::function<void()> callback = std::exchange(action, nullptr)) callback();
    seams::UnfreezePlayer();
    if (auto* audio = AudioManager::Instance()) audio->StopSound(AUDIO_SOUND_ID::SOUND_DIALOGUE);
}

void DialogueManager::Hide() {
    SetPanelActive(false);
}

} // namespace game

BB_REGISTER_COMPONENT(game::DialogueManager)
