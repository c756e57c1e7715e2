/*
 * Joins the game's name and version into one string.
 */
#include "game/core/GameInfo.h"

#include <string>

namespace game {

std::string GameTitle() {
    // The first operand must be a std::string, since two char pointers can't be added.
    return std::string(kGameName) + " " + kGameVersion;
}

} // namespace game
