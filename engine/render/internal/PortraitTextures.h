#pragma once
// Generated portraits for the dialogue panel, 128x128, drawn with soft-edged circles and boxes:
//   "PortraitBug"     the player: a small pale bug-shaped program with antennae and two eyes
//   "PortraitSystem"  the system that made it: a cyan console frame with one ring-shaped eye

#include <memory>

namespace bb {
class Texture;
}

namespace bb::internal {

std::shared_ptr<Texture> MakePortraitBug();
std::shared_ptr<Texture> MakePortraitSystem();

} // namespace bb::internal
