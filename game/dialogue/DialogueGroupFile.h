#pragma once
// Reading dialogue group files (assets/dialogues/*.json, docs/dialogue-format.md). Every problem is
// reported, never skipped: a broken group would otherwise play a wrong or empty conversation.

#include "game/dialogue/DialogueGroup.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace game {

// Builds `out` from a parsed group file. False with `error` saying where and what is wrong
// ("lines[2].speaker: unknown speaker \"sys\""); the caller adds the file name.
bool ReadDialogueGroup(const nlohmann::json& json, DialogueGroup& out, std::string& error);

// Whether `fileName` is a plain "<name>.json" file name (no folders, nothing hidden), the only
// form a scene may name a group by.
bool IsDialogueFileName(std::string_view fileName);

// Reads `folder`/`fileName`. False with `error` naming the file and the problem.
bool LoadDialogueGroup(const std::filesystem::path& folder, std::string_view fileName, DialogueGroup& out,
                       std::string& error);

} // namespace game
