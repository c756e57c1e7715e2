#pragma once
// Generated portraits for the dialogue panel, 128x128, drawn with soft-edged circles and boxes.
// Both are TextureLibrary generators under these names (registered at start-up), so dialogue files
// and UI images name them:
//   "PortraitBug"     the player: a small pale bug-shaped program with antennae and two eyes
//   "PortraitSystem"  the system that made it: a cyan console frame with one ring-shaped eye

#include <memory>

namespace bb {
class Texture;
}

namespace game {

std::shared_ptr<bb::Texture> MakePortraitBug();
std::shared_ptr<bb::Texture> MakePortraitSystem();

} // namespace game
