/*
 * Hands its own Traps map to the shared TrapStore functions, so world mechanisms follow the same
 * storing rule as the traps in PlayerData.
 */
#include "game/data/GameData.h"

#include "game/data/internal/TrapStore.h"

namespace game {

void GameData::SetTrap(const std::string& SaveKey, std::shared_ptr<TrapData> trapData) {
    internal::SetTrapIn(Traps, SaveKey, std::move(trapData));
}

std::shared_ptr<TrapData> GameData::GetTrap(const std::string& SaveKey) {
    return internal::GetTrapIn(Traps, SaveKey);
}

} // namespace game
