#pragma once
// DialogueGroup: a conversation, its lines played in order. Groups are data files under
// assets/dialogues/ (docs/dialogue-format.md); a scene names one by its file name. The lines are
// the Chinese ones; a translation (assets/dialogues/<code>/<same name>) has as many lines, so a
// change of language mid-conversation keeps the place.

#include "game/dialogue/DialogueLine.h"
#include "game/options/GameOptions.h"

#include <map>
#include <string>
#include <vector>

namespace game {

struct DialogueGroup {
    std::vector<DialogueLine> dialogueLines;
    // The group's file name ("GameStart.json"); empty for a group made in code.
    std::string fileName;
    // The translations found beside the group, by language.
    std::map<GameLanguage, std::vector<DialogueLine>> translations;
};

} // namespace game
