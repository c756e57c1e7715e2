#pragma once
// Reading dialogue group files (assets/dialogues/*.json, docs/dialogue-format.md). Every problem is
// reported, never skipped: a broken group would otherwise play a wrong or empty conversation.

#include "engine/io/JsonReader.h"
#include "game/dialogue/DialogueGroup.h"

#include <filesystem>
#include <string_view>

namespace game {

// Builds `out` from a parsed group file; on a failure the status says where and what is wrong
// ("GameStart.json: lines[2].speaker: unknown speaker \"sys\"") and `out` is left as it was.
bb::ReadStatus ReadDialogueGroup(const bb::JsonReader& json, DialogueGroup& out);

// Whether `fileName` is a plain "<name>.json" file name (no folders, nothing hidden), the only
// form a scene may name a group by.
bool IsDialogueFileName(std::string_view fileName);

// Reads `folder`/`fileName`; a failure names the file and the problem.
bb::ReadStatus LoadDialogueGroup(const std::filesystem::path& folder, std::string_view fileName,
                                 DialogueGroup& out);

// Reads the translations of `group` (read from `folder`) found in `folder`/<code>/ under the same
// file name. One that is there must read as a group does and have as many lines; one that is not
// there is no failure (the Chinese lines stand in, with a warning when it is played).
bb::ReadStatus LoadDialogueTranslations(const std::filesystem::path& folder, DialogueGroup& group);

} // namespace game
