/*
 * Reads dialogue groups and the key table out of scene JSON, turning a failed file load into a
 * failure of the JSON value that named the file. The table's reader hands its items to the vector
 * codec and only afterwards checks that every key the game starts is present, so a broken entry is
 * reported ahead of a missing one.
 */
#include "game/dialogue/DialogueCodecs.h"

#include "engine/core/Engine.h"
#include "game/dialogue/DialogueGroupFile.h"

#include <algorithm>
#include <string>

namespace game {

std::span<const SpeakerGroupKey> GameDialogueKeys() {
    // FirstTeleportPoint is the one key nothing starts.
    static constexpr SpeakerGroupKey kKeys[] = {
        SpeakerGroupKey::GameStart,
        SpeakerGroupKey::FirstSavePoint,
        SpeakerGroupKey::FirstDie,
        SpeakerGroupKey::FirstGiveBugLog,
        SpeakerGroupKey::GiveAbilityTeleport,
        SpeakerGroupKey::GivePluginActive,
        SpeakerGroupKey::GivePluginRestraining,
        SpeakerGroupKey::GiveBossAuthority,
        SpeakerGroupKey::GiveAbilityClone,
        SpeakerGroupKey::GiveAbilityScale,
        SpeakerGroupKey::EnterBossRoom,
        SpeakerGroupKey::BossDie,
        SpeakerGroupKey::Finished,
    };
    // The array is static, so the span stays valid after the return.
    return kKeys;
}

} // namespace game

namespace bb {

void Codec<game::DialogueGroup>::Read(const JsonReader& j, game::DialogueGroup& v, LoadContext&) {
    if (!j.json().is_string()) j.Fail("expected the file name of a dialogue group");
    const Engine* engine = Engine::Current();
    // Fail must not return here, since the next line dereferences the engine.
    if (engine == nullptr) j.Fail("no engine: dialogue groups are read from its asset folder");
    const std::filesystem::path folder = engine->assetRoot() / "dialogues";
    if (const ReadStatus status = game::LoadDialogueGroup(folder, j.String(), v); !status)
        j.Fail(status.message());
    // Has to follow the group load: it takes the file name to look for and the line count to match
    // from `v`.
    if (const ReadStatus status = game::LoadDialogueTranslations(folder, v); !status)
        j.Fail(status.message());
}

void Codec<game::DictionaryWrapper<game::SpeakerGroupKey, game::DialogueGroup>>::Read(const JsonReader& j,
                                                                                      Table& v,
                                                                                      LoadContext& ctx) {
    if (!j.json().is_object()) j.Fail("expected {\"items\": [...]}");
    j.OnlyKeys({"items"});
    v.items.reset();
    if (j.Has("items")) {
        v.items.emplace();
        Codec<std::vector<game::KeyValuePair<game::SpeakerGroupKey, game::DialogueGroup>>>::Read(
            j["items"], *v.items, ctx);
    }
    const auto table = v.ToDictionary();
    // Gathers all the missing keys before failing, so one message can list "BossDie, Finished"
    // instead of revealing them one load at a time.
    std::string missing;
    for (game::SpeakerGroupKey key : game::GameDialogueKeys()) {
        if (!table.contains(key)) missing += (missing.empty() ? "" : ", ") + std::string(EnumToName(key));
    }
    if (!missing.empty()) j.Fail("no dialogue group for " + missing + ", which the game starts");
}

} // namespace bb
