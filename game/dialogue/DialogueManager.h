#pragma once
// DialogueManager: plays a conversation (a DialogueGroup, by SpeakerGroupKey) on the dialogue panel.
// It freezes the player, shows the lines one by one through the DialogueSystem and advances on any
// key, mouse button or touch going down. When the last line is dismissed: the panel hides, the
// caller's callback runs, the player is unfrozen, the dialogue sound stops, and the key is recorded
// as seen and the player data saved. Whether a first-time conversation plays at all is the
// callers' choice (PlayerData::HasDialogues); the manager plays whatever it is asked to.

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "game/dialogue/DialogueCodecs.h"
#include "game/dialogue/DialogueGroup.h"
#include "game/dialogue/DialogueSystem.h"
#include "game/dialogue/DictionaryWrapper.h"
#include "game/framework/SingletonComponent.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace game {

class DialogueManager : public SingletonComponent<DialogueManager> {
    BB_COMPONENT(DialogueManager)
public:
    // The typewriter; its object is the panel shown and hidden.
    bb::Ref<DialogueSystem> dialogueSystem;
    DictionaryWrapper<SpeakerGroupKey, DialogueGroup> dialogues;
    int currentLineIndex = 0;
    std::optional<DialogueGroup> currentDialogue;
    SpeakerGroupKey currentSpeakerGroupKey = SpeakerGroupKey::None;
    std::function<void()> action;
    bool isSpeak = false;

    // Starts the conversation of `key` at its first line; `action` (may be empty) runs when it ends.
    // An unknown key changes nothing. A conversation already running is replaced: its callback is
    // dropped and its key not recorded.
    void StartDialogue(SpeakerGroupKey key, std::function<void()> action);
    // Shows line currentLineIndex of `dialogueGroup`, or ends the conversation past its last line.
    void ShowCurrentLine(const DialogueGroup& dialogueGroup);
    // Completes the line being typed, or moves on to the next one.
    void NextLine();
    // Closes the conversation: panel hidden, callback run, player unfrozen, sound stopped.
    void EndedDialogue();
    // Hides the panel only; the conversation still runs and key presses still advance it.
    void Hide();

    static void Describe(bb::TypeInfo<DialogueManager>& t);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetPanelActive(bool active);

    // The frame the running conversation started in: the press that started it does not advance it.
    std::uint64_t m_startFrame = 0;
    bool m_connectedHook = false;
};

} // namespace game
