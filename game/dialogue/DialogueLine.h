#pragma once
// DialogueLine: one line of a conversation: who speaks to whom, on which side, and what is said.

#include "game/data/Enums.h"

#include <string>

namespace game {

struct DialogueLine {
    std::string speakerName;
    // Portraits are sprite names for the UI image widget (TextureLibrary names).
    std::string speakerHead;
    SpeakerDirection speakerDirection = SpeakerDirection::Left;
    std::string listenerName;
    std::string listenerHead;
    // UTF-8 text with rich-text tags and {Property} placeholders of the player record.
    std::string content;
};

} // namespace game
