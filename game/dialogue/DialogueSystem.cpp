/*
 * Puts one dialogue line on the panel. StartDialogue fills the placeholders, stops the routine of
 * the line before, starts a new one and then sets the names, heads and brightness of both sides.
 * The routine walks the text, passing tags to the list of open tags and characters to a growing
 * string that is shown whole after each step. These methods share the full text and the open tags,
 * so StartDialogue resets them before typing begins.
 */
#include "game/dialogue/DialogueSystem.h"

#include "engine/io/Log.h"
#include "engine/io/Utf8.h"
#include "game/persistence/SaveLoadManager.h"

#include <algorithm>

namespace game {

namespace {

constexpr bb::Color kBright{1, 1, 1, 1};
constexpr bb::Color kDim{0.5f, 0.5f, 0.5f, 1};

// The player record's public properties a line may name. An explicit table: a placeholder can
// read these values and nothing else.
struct PlayerProperty {
    std::string_view name;
    // A lambda without captures converts to this plain pointer, which lets the table be constexpr.
    std::string (*text)(const PlayerData&);
};
constexpr PlayerProperty kPlayerProperties[] = {
    {"DieCount", [](const PlayerData& p) { return std::to_string(p.DieCount); }},
    {"BugLogCount", [](const PlayerData& p) { return std::to_string(p.BugLogCount); }},
    {"BossDie", [](const PlayerData& p) { return std::string(p.BossDie ? "True" : "False"); }},
};

// ASCII only: a byte of a multi-byte UTF-8 character ends the word.
bool IsWordCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

void SetColor(bb::Graphic* graphic, bb::Color color) {
    if (graphic != nullptr) graphic->color = color;
}

} // namespace

void DialogueSystem::Describe(bb::TypeInfo<DialogueSystem>& t) {
    t.Field("leftName", &DialogueSystem::leftName)
        .Field("leftHead", &DialogueSystem::leftHead)
        .Field("rightName", &DialogueSystem::rightName)
        .Field("rightHead", &DialogueSystem::rightHead)
        .Field("dialogueText", &DialogueSystem::dialogueText)
        .Field("typeSpeed", &DialogueSystem::typeSpeed);
}

void DialogueSystem::SetText(const std::string& text) {
    if (!dialogueText) return;
    dialogueText->translate = false; // the lines come in the player's language already
    dialogueText->text = text;
}

void DialogueSystem::StartDialogue(const DialogueLine& dialogue) {
    bb::Log::Info("Start");
    m_activeTags.clear();
    m_tagClosingMap.clear();
    const SaveLoadManager* saves = SaveLoadManager::Instance();
    // Filled once, before typing, so that the typewriter and ShowFullText work on the same text.
    // Without a save manager the placeholders stay as written.
    m_currentFullText = ReplaceObjectProperties(dialogue.content, saves ? &saves->playerData() : nullptr);
    // The old routine must stop first, or it would go on writing its own text over the new line.
    // Once stopped it cannot clear isTyping itself, so that is done here.
    if (isTyping && typingRoutine != 0) StopRoutine(typingRoutine);
    isTyping = false;
    SetText({});
    if (object().activeInHierarchy()) {
        // The routine runs up to its first wait inside this call; a line without characters
        // finishes in it.
        typingRoutine = StartRoutine(TypeTextWithDynamicTags(m_currentFullText));
    } else {
        // A hidden panel cannot type: the line is there, complete, when the panel shows again.
        typingRoutine = 0;
        SetText(m_currentFullText);
    }
    // The speaker stands on the left for any direction other than right.
    if (dialogue.speakerDirection == SpeakerDirection::right) {
        SetLeftData(dialogue.listenerName, dialogue.listenerHead);
        SetRightData(dialogue.speakerName, dialogue.speakerHead);
        SetRightBrightLeftDim();
    } else {
        SetLeftData(dialogue.speakerName, dialogue.speakerHead);
        SetRightData(dialogue.listenerName, dialogue.listenerHead);
        SetLeftBrightRightDim();
    }
}

void DialogueSystem::ShowFullText() {
    if (!isTyping || typingRoutine == 0) return;
    StopRoutine(typingRoutine);
    isTyping = false;
    SetText(m_currentFullText);
}

// An unset name or head is skipped. Translation is switched off because the name is shown exactly
// as given.
void DialogueSystem::SetLeftData(const std::string& name, const std::string& head) {
    if (leftName) {
        leftName->translate = false;
        leftName->text = name;
    }
    if (leftHead) leftHead->sprite = head;
}

void DialogueSystem::SetRightData(const std::string& name, const std::string& head) {
    if (rightName) {
        rightName->translate = false;
        rightName->text = name;
    }
    if (rightHead) rightHead->sprite = head;
}

void DialogueSystem::SetLeftBrightRightDim() {
    SetColor(leftName.get(), kBright);
    SetColor(leftHead.get(), kBright);
    SetColor(rightName.get(), kDim);
    SetColor(rightHead.get(), kDim);
}

void DialogueSystem::SetRightBrightLeftDim() {
    SetColor(leftName.get(), kDim);
    SetColor(leftHead.get(), kDim);
    SetColor(rightName.get(), kBright);
    SetColor(rightHead.get(), kBright);
}

// The text is taken by value: the routine lives on after the call that started it, and its own
// copy stays valid when m_currentFullText changes.
bb::Routine DialogueSystem::TypeTextWithDynamicTags(std::string fullText) {
    isTyping = true;
    SetText({});
    std::size_t p = 0;
    std::string displayBuilder;
    while (p < fullText.size()) {
        if (fullText[p] == '<') {
            const std::size_t end = fullText.find('>', p);
            // A '<' that no '>' follows is ordinary text. It has no wait of its own, so it appears
            // in the same step as the character after it.
            if (end == std::string::npos) {
                AddCharacterToDisplay("<", displayBuilder);
                p += 1;
                continue;
            }
            const std::string tag = fullText.substr(p, end - p + 1);
            p = end + 1;
            if (tag.starts_with("</")) {
                RemoveActiveTag(tag);
            } else {
                AddActiveTag(tag);
            }
            continue;
        }
        // Group files are checked to be UTF-8; bad bytes still advance, as one replaced character.
        const std::size_t length = bb::Utf8::Decode(fullText, p).length;
        AddCharacterToDisplay(std::string_view(fullText).substr(p, length), displayBuilder);
        p += length;
        // This wait also follows the last character, so isTyping stays true for one more typeSpeed
        // after the line is complete.
        co_await bb::Wait(typeSpeed);
    }
    isTyping = false;
}

// Closing tags go in reverse order to keep the nesting right: with <b> and then <color=red> open,
// 'x' is added as <b><color=red>x</color></b>. The lookup relies on each open tag having its entry
// in m_tagClosingMap.
void DialogueSystem::AddCharacterToDisplay(std::string_view c, std::string& displayBuilder) {
    for (const std::string& tag : m_activeTags)
        displayBuilder += tag;
    displayBuilder += c;
    for (auto tag = m_activeTags.rbegin(); tag != m_activeTags.rend(); ++tag)
        displayBuilder += m_tagClosingMap.find(*tag)->second;
    SetText(displayBuilder);
}

void DialogueSystem::AddActiveTag(const std::string& openingTag) {
    std::string closing = GetClosingTag(openingTag);
    // The list and the map must hold the same tags, and the map has one entry per opening tag, so
    // a tag that is already open is not added again.
    if (closing.empty() || m_tagClosingMap.contains(openingTag)) return;
    m_activeTags.push_back(openingTag);
    m_tagClosingMap.emplace(openingTag, std::move(closing));
}

void DialogueSystem::RemoveActiveTag(const std::string& closingTag) {
    for (auto tag = m_activeTags.begin(); tag != m_activeTags.end(); ++tag) {
        if (m_tagClosingMap.find(*tag)->second == closingTag) {
            // The map entry goes first, while the iterator still refers to the tag's text; erasing
            // from the vector invalidates it. A closing tag without a match changes nothing.
            m_tagClosingMap.erase(*tag);
            m_activeTags.erase(tag);
            return;
        }
    }
}

// For "<color=red>" the inner text is "color=red", the cut falls at index 5, and the result is
// "</color>".
std::string DialogueSystem::GetClosingTag(std::string_view openingTag) {
    if (openingTag.size() < 2 || openingTag.front() != '<' || openingTag.back() != '>') return {};
    std::string_view name = openingTag.substr(1, openingTag.size() - 2);
    const std::size_t cut = name.find_first_of(" =");
    if (cut != std::string_view::npos && cut != 0) name = name.substr(0, cut);
    return "</" + std::string(name) + ">";
}

// For "Died {DieCount} times" and a count of 3, open is 5 and end stops at 14, on the closing
// brace. "Died " and "3" are appended, at becomes 15, and the tail " times" is added after the
// loop.
std::string DialogueSystem::ReplaceObjectProperties(std::string_view input, const PlayerData* obj) {
    if (obj == nullptr) return std::string(input);
    std::string out;
    out.reserve(input.size());
    std::size_t at = 0;
    while (at < input.size()) {
        const std::size_t open = input.find('{', at);
        if (open == std::string_view::npos) break;
        std::size_t end = open + 1;
        while (end < input.size() && IsWordCharacter(input[end]))
            ++end;
        out += input.substr(at, open - at);
        // Moving on by just the brace lets a placeholder start right after it: "{{DieCount}" keeps
        // the first brace and fills in the rest.
        if (end == open + 1 || end >= input.size() || input[end] != '}') {
            // Not a placeholder: keep the brace and look again just after it.
            out += '{';
            at = open + 1;
            continue;
        }
        const std::string_view word = input.substr(open + 1, end - open - 1);
        const auto property = std::find_if(std::begin(kPlayerProperties), std::end(kPlayerProperties),
                                           [word](const PlayerProperty& p) { return p.name == word; });
        // An unknown name, or one in different case, is copied with its braces.
        if (property == std::end(kPlayerProperties)) {
            out += input.substr(open, end - open + 1);
        } else {
            out += property->text(*obj);
        }
        at = end + 1;
    }
    // After a placeholder that ends the text, at equals the size and substr gives an empty view; a
    // start beyond the size would throw.
    out += input.substr(std::min(at, input.size()));
    return out;
}

} // namespace game

BB_REGISTER_COMPONENT(game::DialogueSystem)
