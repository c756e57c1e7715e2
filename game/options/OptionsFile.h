#pragma once
// OptionsFile: options.json, the player's options (docs/options.md). Text to GameOptions and back;
// OptionsStore reads it at start and writes it on every change.

#include "engine/io/ReadStatus.h"
#include "game/options/GameOptions.h"

#include <string>
#include <vector>

namespace game {

class OptionsFile {
public:
    static constexpr const char* kFileName = "options.json";

    // Fills `out` from `text` (named `file` in messages). Members it does not know are ignored, and so
    // are rebound actions and inputs it does not know (each named in `warnings`); a member of the
    // wrong type or out of its range fails the whole read and leaves `out` as it was.
    static bb::ReadStatus Read(const std::string& text, const std::string& file, GameOptions& out,
                               std::vector<std::string>& warnings);
    // The file's text: members in a fixed order, two-space indentation, a final line break.
    static std::string Write(const GameOptions& options);
};

} // namespace game
