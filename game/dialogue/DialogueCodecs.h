#pragma once
// Scene field forms of the dialogue data:
//   a DialogueGroup is the file name of a group under assets/dialogues/ ("GameStart.json"), read
//   and checked when the scene loads, with its translations (assets/dialogues/en/GameStart.json);
//   the dialogue manager's table is {"items": [{"key": "GameStart", "value": "GameStart.json"}, ...]}
//   and must hold a group for every key the game starts (GameDialogueKeys), so a missing
//   conversation stops the scene load (and the scene check) instead of being skipped at play time.

#include "engine/core/Codec.h"
#include "game/dialogue/DialogueGroup.h"
#include "game/dialogue/DictionaryWrapper.h"

#include <span>

namespace game {

// The keys some part of the game starts a conversation for.
std::span<const SpeakerGroupKey> GameDialogueKeys();

} // namespace game

template <> struct bb::Codec<game::DialogueGroup> {
    static void Read(const JsonReader& j, game::DialogueGroup& v, LoadContext& ctx);
    static void Remap(game::DialogueGroup&, const CopyContext&) {}
    static constexpr const char* name = "dialogue group";
};

template <> struct bb::Codec<game::DictionaryWrapper<game::SpeakerGroupKey, game::DialogueGroup>> {
    using Table = game::DictionaryWrapper<game::SpeakerGroupKey, game::DialogueGroup>;
    static void Read(const JsonReader& j, Table& v, LoadContext& ctx);
    static void Remap(Table&, const CopyContext&) {}
    static constexpr const char* name = "dialogue table";
};
