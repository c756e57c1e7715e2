#pragma once
// DialogueManager: plays a conversation (a DialogueGroup, by SpeakerGroupKey) on the dialogue panel.
// It freezes the player, shows the lines one by one through the DialogueSystem and advances on any
// key, mouse button or touch going down. When the last line is dismissed: the panel hides, the
// caller's callback runs, the player is unfrozen, the dialogue sound stops, and the key is recorded
// as seen and the player data saved. Whether a first-time conversation plays at all is the
// callers' choice (PlayerData::HasDialogues); the manager plays whatever it is asked to.
//
// A conversation cut short by another is never lost: it waits, with its callback, and plays again
// from its first line once the one that replaced it has ended (the most recently cut first). Its
// callback runs and its key is recorded only at its own end. Hide and every scene change drop
// what waits, so a conversation of the chapter never comes back in the menu or in a new game.
//
// Lines are shown in the player's language (the group's translation, else its Chinese lines with
// one warning); a change of language shows the line on screen again in the new one.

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
#include <vector>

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
    // An unknown key changes nothing, and so does the key of the conversation running or of one
    // waiting (its own callback is kept). A conversation running is cut short and waits to play
    // again, unless Hide or a scene change left it behind: then it is replaced and dropped.
    void StartDialogue(SpeakerGroupKey key, std::function<void()> action);
    // Shows line currentLineIndex of `dialogueGroup`, or ends the conversation past its last line.
    void ShowCurrentLine(const DialogueGroup& dialogueGroup);
    // Completes the line being typed, or moves on to the next one.
    void NextLine();
    // Closes the conversation: panel hidden, callback run, player unfrozen, sound stopped.
    void EndedDialogue();
    // Hides the panel; the conversation still runs and key presses still advance it. Drops every
    // conversation waiting, and a later start replaces the hidden one instead of keeping it.
    void Hide();

    static void Describe(bb::TypeInfo<DialogueManager>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    struct Waiting {
        SpeakerGroupKey key;
        DialogueGroup group;
        std::function<void()> action;
    };

    void SetPanelActive(bool active);
    // What a start does once the group is found: plays `group` from its first line.
    void Play(SpeakerGroupKey key, DialogueGroup group, std::function<void()> callback);
    bool IsRunningOrWaiting(SpeakerGroupKey key) const;
    // Once nothing runs, plays the conversation cut short most recently.
    void ResumeWaiting();
    // Hide and scene changes: nothing waiting plays again, and the one running is not kept.
    void LeaveBehind();
    void OnBeforeSceneload();
    void OnOptionsChanged();

    // The frame the running conversation started in: the press that started it does not advance it.
    std::uint64_t m_startFrame = 0;
    // Cut short, most recently last.
    std::vector<Waiting> m_waiting;
    // The running conversation was left behind by Hide or a scene change.
    bool m_leftBehind = false;
    int m_optionsListener = 0;
    // The language of the line on screen.
    GameLanguage m_shownLanguage = GameLanguage::Chinese;
};

} // namespace game
