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
    return kKeys;
}

} // namespace game

namespace bb {

bool Codec<game::DialogueGroup>::Read(const Json& j, game::DialogueGroup& v, LoadContext& ctx) {
    if (!j.is_string()) return ctx.Fail("expected the file name of a dialogue group"), false;
    const Engine* engine = Engine::Current();
    if (engine == nullptr)
        return ctx.Fail("no engine: dialogue groups are read from its asset folder"), false;
    std::string error;
    if (!game::LoadDialogueGroup(engine->assetRoot() / "dialogues", j.get<std::string>(), v, error)) {
        ctx.Fail(error);
        return false;
    }
    return true;
}

bool Codec<game::DictionaryWrapper<game::SpeakerGroupKey, game::DialogueGroup>>::Read(const Json& j, Table& v,
                                                                                      LoadContext& ctx) {
    if (!j.is_object()) return ctx.Fail("expected {\"items\": [...]}"), false;
    const std::string field = ctx.field;
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (it.key() != "items") {
            ctx.field = field + "." + it.key();
            return ctx.Fail("unknown field"), false;
        }
    }
    v.items.reset();
    if (const auto items = j.find("items"); items != j.end()) {
        ctx.field = field + ".items";
        v.items.emplace();
        if (!Codec<std::vector<game::KeyValuePair<game::SpeakerGroupKey, game::DialogueGroup>>>::Read(
                *items, *v.items, ctx)) {
            return false;
        }
    }
    ctx.field = field;
    const auto table = v.ToDictionary();
    std::string missing;
    for (game::SpeakerGroupKey key : game::GameDialogueKeys()) {
        if (!table.contains(key)) missing += (missing.empty() ? "" : ", ") + std::string(EnumToName(key));
    }
    if (!missing.empty())
        return ctx.Fail("no dialogue group for " + missing + ", which the game starts"), false;
    return true;
}

} // namespace bb
