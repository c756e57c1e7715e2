#pragma once
// DialogueSystem: the typewriter on the dialogue panel. It shows one DialogueLine: both speakers'
// names and portraits, the speaking side bright and the other dimmed, and the text typed one
// character (one Unicode code point of the UTF-8 text) every typeSpeed seconds of game time.
// Rich-text tags cost no time; every typed character is wrapped in the tags open at it, so a
// half-typed line is always well-formed markup. Placeholders such as {DieCount} are filled from
// the player record before typing.

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/PlayerData.h"
#include "game/dialogue/DialogueLine.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class DialogueSystem : public bb::Component {
    BB_COMPONENT(DialogueSystem)
public:
    bb::Ref<bb::Text> leftName;
    bb::Ref<bb::Image> leftHead;
    bb::Ref<bb::Text> rightName;
    bb::Ref<bb::Image> rightHead;
    // Rich text on.
    bb::Ref<bb::Text> dialogueText;
    // Seconds of game time per typed character.
    float typeSpeed = 0.05f;

    // Shows `dialogue`, replacing any line being typed; its first character is on screen on return.
    void StartDialogue(const DialogueLine& dialogue);
    // Completes the line being typed with its own markup; does nothing once typing has finished.
    void ShowFullText();
    bool IsTyping() const { return isTyping; }

    void SetLeftData(const std::string& name, const std::string& head);
    void SetRightData(const std::string& name, const std::string& head);
    void SetLeftBrightRightDim();
    void SetRightBrightLeftDim();

    // The typing routine: one visible character per step, tags taken at once.
    bb::Routine TypeTextWithDynamicTags(std::string fullText);
    // Appends `c` wrapped in the open tags to `displayBuilder` and shows the whole builder.
    void AddCharacterToDisplay(std::string_view c, std::string& displayBuilder);
    void AddActiveTag(const std::string& openingTag);
    void RemoveActiveTag(const std::string& closingTag);
    // "</name>" for "<name>" or "<name=value ...>"; empty for something that is not a tag.
    static std::string GetClosingTag(std::string_view openingTag);
    // Replaces each {Word} naming a property of the player record (DieCount, BugLogCount, BossDie)
    // by its value; other braces stay as written. A null record leaves the input unchanged.
    static std::string ReplaceObjectProperties(std::string_view input, const PlayerData* obj);

    // Inspection for tests and tools.
    const std::string& currentFullText() const { return m_currentFullText; }
    const std::vector<std::string>& activeTags() const { return m_activeTags; }

    static void Describe(bb::TypeInfo<DialogueSystem>& t);

private:
    void SetText(const std::string& text);

    bb::RoutineId typingRoutine = 0;
    bool isTyping = false;
    std::string m_currentFullText;
    std::vector<std::string> m_activeTags;
    std::map<std::string, std::string, std::less<>> m_tagClosingMap;
};

} // namespace game
