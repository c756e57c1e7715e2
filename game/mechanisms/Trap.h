#pragma once
// Trap: the base of every level mechanism whose state outlives a run. Its save key is its object's
// name followed by its world position, "Button(12.50, -3.00, 0.00)", computed at every read. Once
// the save files are loaded and a game has started, Init runs once with the live records.

#include "engine/core/Component.h"
#include "game/data/GameData.h"
#include "game/data/PlayerData.h"

#include <string>

namespace game {

class Trap : public bb::Component {
    BB_COMPONENT(Trap)
public:
    // Restores the mechanism from the live records; called once.
    virtual void Init(GameData& gameData, PlayerData& playerData) = 0;

    // `name` immediately followed by "(x, y, z)", two decimals each, a point as separator; a value
    // that rounds to zero reads "0.00", never "-0.00".
    static std::string MakeSaveKey(const std::string& name, bb::Vec3 position);

protected:
    // The one-time initialisation check.
    void Update() override;
    std::string SaveKey() const;

private:
    bool IsInit = false;
};

} // namespace game
