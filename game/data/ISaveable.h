#pragma once
// Something that can hand its state over as a GameData and take it back. Declared with the records;
// nothing in the game implements or calls it yet.

#include "game/data/GameData.h"

#include <memory>

namespace game {

class ISaveable {
public:
    virtual ~ISaveable() = default;
    // The state as a world record.
    virtual std::shared_ptr<GameData> SaveData() = 0;
    // Takes the state back from `gameData`.
    virtual void LoadData(GameData& gameData) = 0;
};

} // namespace game
