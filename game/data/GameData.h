#pragma once
// The world as of the last save point or teleport point: the room, the character's position and
// the world mechanisms' states. Collections start absent and are made by the first call that
// touches them, so a file can hold null for a map never used.

#include "engine/core/Math.h"
#include "game/data/Enums.h"
#include "game/data/RecordMap.h"
#include "game/data/TrapData.h"

#include <memory>
#include <optional>
#include <string>

namespace game {

class GameData {
public:
    // Never assigned by the game: stays None.
    SceneName SaveChapter = SceneName::None;
    // Room of the last save; none or empty means the first room "Level1".
    std::optional<std::string> SaveLevel;
    // In the local space of the player manager's object.
    bb::Vec3 PlayerPosition;
    // World mechanisms (buttons, areas, save points) by save key.
    std::optional<RecordMap<TrapData>> Traps;

    // Creates Traps if absent. A present key gets `trapData`'s status copied into the record it
    // already holds; a new key stores `trapData` itself. A null `trapData` changes nothing.
    void SetTrap(const std::string& SaveKey, std::shared_ptr<TrapData> trapData);
    // Creates Traps if absent; the stored record, or none.
    std::shared_ptr<TrapData> GetTrap(const std::string& SaveKey);
};

} // namespace game
