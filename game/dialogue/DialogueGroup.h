#pragma once
// DialogueGroup: a conversation, its lines played in order. Groups are data files under
// assets/dialogues/ (docs/dialogue-format.md); a scene names one by its file name.

#include "game/dialogue/DialogueLine.h"

#include <vector>

namespace game {

struct DialogueGroup {
    std::vector<DialogueLine> dialogueLines;
};

} // namespace game
