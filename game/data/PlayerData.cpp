/*
 * Keeps the player's progress in optional collections, each made on first use, even by a mere
 * query. The Add methods rely on this: their lookup or getter creates the list before they append
 * to it. Traps go through the shared TrapStore functions, while plugins follow the same rule
 * written out here.
 */
#include "game/data/PlayerData.h"

#include "game/data/internal/TrapStore.h"

#include <algorithm>

namespace game {

void PlayerData::SetTrap(const std::string& SaveKey, std::shared_ptr<TrapData> trapData) {
    internal::SetTrapIn(Traps, SaveKey, std::move(trapData));
}

std::shared_ptr<TrapData> PlayerData::GetTrap(const std::string& SaveKey) {
    return internal::GetTrapIn(Traps, SaveKey);
}

void PlayerData::AddEnterLevel(const std::string& level) {
    if (HasEenterLevel(level)) return;
    // EnterLevels can be dereferenced because HasEenterLevel has just created it if it was absent.
    EnterLevels->push_back(level);
}

bool PlayerData::HasEenterLevel(const std::string& level) {
    if (!EnterLevels) {
        EnterLevels.emplace();
        return false;
    }
    return std::find(EnterLevels->begin(), EnterLevels->end(), level) != EnterLevels->end();
}

void PlayerData::AddAbilitie(std::shared_ptr<AbilityData> abilityData) {
    // Fetched before the null check, so even a null record leaves an existing, empty list.
    auto& abilities = GetAbilities();
    if (!abilityData) return;
    // This compares pointers: two separately made Teleport records are both kept, while adding the
    // same one twice keeps one.
    if (std::find(abilities.begin(), abilities.end(), abilityData) != abilities.end()) return;
    abilities.push_back(std::move(abilityData));
}

std::vector<std::shared_ptr<AbilityData>>& PlayerData::GetAbilities() {
    if (!Abilities) Abilities.emplace();
    return *Abilities;
}

void PlayerData::SetPlugin(const std::string& SaveKey, std::shared_ptr<PluginData> pluginData) {
    if (!Plugins) Plugins.emplace();
    if (!pluginData) return;
    if (const auto stored = Plugins->Find(SaveKey)) {
        // Copying into the stored record, rather than replacing it, lets everyone who holds that
        // record see the change.
        stored->type = pluginData->type;
        stored->status = pluginData->status;
        return;
    }
    Plugins->Put(SaveKey, std::move(pluginData));
}

std::shared_ptr<PluginData> PlayerData::GetPlugin(const std::string& SaveKey) {
    if (!Plugins) Plugins.emplace();
    return Plugins->Find(SaveKey);
}

void PlayerData::AddDialogues(SpeakerGroupKey key) {
    if (HasDialogues(key)) return;
    // HasDialogues must run first, as it creates the list used here.
    Dialogues->push_back(key);
}

bool PlayerData::HasDialogues(SpeakerGroupKey key) {
    if (!Dialogues) Dialogues.emplace();
    return std::find(Dialogues->begin(), Dialogues->end(), key) != Dialogues->end();
}

} // namespace game
