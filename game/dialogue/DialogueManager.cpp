#include "game/dialogue/DialogueManager.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/audio/AudioManager.h"
#include "game/framework/EventHandler.h"
#include "game/language/Translation.h"
#include "game/persistence/SaveLoadManager.h"
#include "game/player/PlayerManager.h"

#include <algorithm>
#include <utility>

namespace game {

namespace {
// The character a conversation freezes.
Player* ManagedPlayer() {
    PlayerManager* manager = PlayerManager::Instance();
    return manager != nullptr ? manager->player.get() : nullptr;
}

// The lines of `group` in `language`: its translation, else the Chinese lines (one warning per group).
const std::vector<DialogueLine>& LinesIn(const DialogueGroup& group, GameLanguage language) {
    if (language == GameLanguage::Chinese) return group.dialogueLines;
    const auto found = group.translations.find(language);
    if (found != group.translations.end()) return found->second;
    const std::string name = group.fileName.empty() ? std::string("(made in code)") : group.fileName;
    const std::string code(Translation::Code(language));
    Translation::WarnOnce("dialogues/" + code + "/" + name, "Dialogue: no " + code + " group for " + name +
                                                                " in assets/dialogues/" + code +
                                                                "; its Chinese lines are shown");
    return group.dialogueLines;
}
} // namespace

void DialogueManager::Describe(bb::TypeInfo<DialogueManager>& t) {
    t.Field("dialogueSystem", &DialogueManager::dialogueSystem)
        .Field("dialogues", &DialogueManager::dialogues);
}

void DialogueManager::OnEnable() {
    if (object().destroyPending()) return; // a duplicate on its way out
    EventHandler::BeforeSceneloadEvent.Add(this, &DialogueManager::OnBeforeSceneload);
    m_optionsListener = AddOptionsListener([this] { OnOptionsChanged(); });
}

void DialogueManager::OnDisable() {
    EventHandler::BeforeSceneloadEvent.Remove(this, &DialogueManager::OnBeforeSceneload);
    RemoveOptionsListener(m_optionsListener);
    m_optionsListener = 0;
}

void DialogueManager::OnOptionsChanged() {
    // The line on screen is shown again in the new language, from its start.
    if (isSpeak && currentDialogue && Options().language != m_shownLanguage)
        ShowCurrentLine(*currentDialogue);
}

void DialogueManager::OnBeforeSceneload() {
    LeaveBehind();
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
    // Starting it again would drop the callback it was started with (the boss's death starts
    // BossDie twice, the second time without one).
    if (IsRunningOrWaiting(key)) return;
    auto table = dialogues.ToDictionary();
    const auto found = table.find(key);
    if (found == table.end()) return;
    if (isSpeak && currentDialogue && !m_leftBehind) {
        m_waiting.push_back({currentSpeakerGroupKey, std::move(*currentDialogue), std::move(action)});
    }
    Play(key, std::move(found->second), std::move(callback));
}

void DialogueManager::Play(SpeakerGroupKey key, DialogueGroup group, std::function<void()> callback) {
    currentDialogue = std::move(group);
    if (auto* audio = AudioManager::Instance()) audio->PlaySound(AUDIO_SOUND_ID::SOUND_DIALOGUE);
    action = std::move(callback);
    if (Player* player = ManagedPlayer()) player->StopMove();
    currentSpeakerGroupKey = key;
    isSpeak = true;
    m_leftBehind = false;
    m_startFrame = bb::Time::frameCount();
    SetPanelActive(true);
    currentLineIndex = 0;
    ShowCurrentLine(*currentDialogue);
}

bool DialogueManager::IsRunningOrWaiting(SpeakerGroupKey key) const {
    if (isSpeak && !m_leftBehind && key == currentSpeakerGroupKey) return true;
    return std::any_of(m_waiting.begin(), m_waiting.end(), [key](const Waiting& w) { return w.key == key; });
}

void DialogueManager::ResumeWaiting() {
    // A callback may have started a conversation of its own: what waits comes after that one.
    if (isSpeak || m_waiting.empty()) return;
    Waiting next = std::move(m_waiting.back());
    m_waiting.pop_back();
    Play(next.key, std::move(next.group), std::move(next.action));
}

void DialogueManager::LeaveBehind() {
    m_waiting.clear();
    m_leftBehind = true;
}

void DialogueManager::ShowCurrentLine(const DialogueGroup& dialogueGroup) {
    // Nothing below touches `dialogueGroup` once the conversation has ended (it may be currentDialogue).
    m_shownLanguage = Options().language;
    const std::vector<DialogueLine>& lines = LinesIn(dialogueGroup, m_shownLanguage);
    if (currentLineIndex >= 0 && currentLineIndex < static_cast<int>(lines.size())) {
        if (dialogueSystem) dialogueSystem->StartDialogue(lines[currentLineIndex]);
        return;
    }
    // Kept before the callback runs: a callback may start another conversation.
    const SpeakerGroupKey finished = currentSpeakerGroupKey;
    EndedDialogue();
    if (SaveLoadManager* saves = SaveLoadManager::Instance()) {
        saves->playerData().AddDialogues(finished);
        saves->SavePlayer();
    }
    ResumeWaiting();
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
    if (Player* player = ManagedPlayer()) player->RestartMove();
    if (auto* audio = AudioManager::Instance()) audio->StopSound(AUDIO_SOUND_ID::SOUND_DIALOGUE);
}

void DialogueManager::Hide() {
    SetPanelActive(false);
    LeaveBehind();
}

} // namespace game

BB_REGISTER_COMPONENT(game::DialogueManager)
