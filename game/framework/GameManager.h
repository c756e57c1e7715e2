#pragma once
// GameManager: holds the game-wide flag IsStartGame.

#include "engine/core/ComponentRegistry.h"
#include "game/framework/SingletonComponent.h"

namespace game {

class GameManager : public SingletonComponent<GameManager> {
    BB_COMPONENT(GameManager)
public:
    // True once the menu has started or continued a game; never set back to false. Traps wait for it.
    bool IsStartGame = false;
};

} // namespace game
