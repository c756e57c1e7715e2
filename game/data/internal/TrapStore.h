#pragma once
// The SetTrap/GetTrap rule that GameData and PlayerData share.

#include "game/data/RecordMap.h"
#include "game/data/TrapData.h"

#include <memory>
#include <optional>
#include <string>

namespace game::internal {

void SetTrapIn(std::optional<RecordMap<TrapData>>& traps, const std::string& key,
               std::shared_ptr<TrapData> trapData);
std::shared_ptr<TrapData> GetTrapIn(std::optional<RecordMap<TrapData>>& traps, const std::string& key);

} // namespace game::internal
