#pragma once
// The game's name and version, as shown in the window title and the log.

#include <string>

namespace game {

inline constexpr const char* kGameName = "Bugbound";
inline constexpr const char* kGameVersion = "0.1";

// "Bugbound 0.1"
std::string GameTitle();

} // namespace game
