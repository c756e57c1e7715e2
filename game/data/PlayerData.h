#pragma once
// The player's progress: abilities, plugins, bug logs, dialogues played, rooms entered, deaths.
// Collections start absent and are made by the first call that touches them.

#include "game/data/AbilityData.h"
#include "game/data/Enums.h"
#include "game/data/PluginData.h"
#include "game/data/RecordMap.h"
#include "game/data/TrapData.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

class PlayerData {
public:
    // Dialogue groups already played, without repeats. A public field: written first in the file.
    std::optional<std::vector<SpeakerGroupKey>> Dialogues;

    bool BossDie = false;
    int BugLogCount = 0;
    int DieCount = 0;
    // Rooms entered, without repeats.
    std::optional<std::vector<std::string>> EnterLevels;
    // The bug logs' collected flags by save key.
    std::optional<RecordMap<TrapData>> Traps;
    // Learned abilities in the order learned.
    std::optional<std::vector<std::shared_ptr<AbilityData>>> Abilities;
    // Collected plugins by save key.
    std::optional<RecordMap<PluginData>> Plugins;

    // As GameData::SetTrap.
    void SetTrap(const std::string& SaveKey, std::shared_ptr<TrapData> trapData);
    // As GameData::GetTrap.
    std::shared_ptr<TrapData> GetTrap(const std::string& SaveKey);

    // Creates EnterLevels if absent; appends `level` unless it is there already (case-sensitive).
    void AddEnterLevel(const std::string& level);
    // Creates EnterLevels empty if absent; whether it holds `level` exactly.
    bool HasEenterLevel(const std::string& level);

    // Creates Abilities if absent; appends `abilityData` unless this very record is there already
    // (a null one is not added).
    void AddAbilitie(std::shared_ptr<AbilityData> abilityData);
    // The list, created empty if absent.
    std::vector<std::shared_ptr<AbilityData>>& GetAbilities();

    // Creates Plugins if absent. A present key gets type and status copied into its stored record;
    // a new key stores `pluginData` itself. A null `pluginData` changes nothing.
    void SetPlugin(const std::string& SaveKey, std::shared_ptr<PluginData> pluginData);
    // Creates Plugins if absent; the stored record, or none.
    std::shared_ptr<PluginData> GetPlugin(const std::string& SaveKey);

    // Creates Dialogues if absent; appends `key` unless it is there already.
    void AddDialogues(SpeakerGroupKey key);
    // Creates Dialogues empty if absent; whether it holds `key`.
    bool HasDialogues(SpeakerGroupKey key);
};

} // namespace game
