#pragma once
// Generated pictures for the touch controls, 128x128, white shapes on transparent ground so the
// scene's image colour sets their tint and their see-through alpha. TextureLibrary generators
// under these names (registered at start-up):
//   "TouchStickBase"        the stick's base: a faint disc in a ring
//   "TouchStickKnob"        the knob: a solid disc with an inner ring
//   "TouchJump"             a ring with an upward chevron
//   "TouchSwitchUpDown"     a ring with an up-and-down arrow (the teleport's vertical axis)
//   "TouchSwitchLeftRight"  a ring with a left-and-right arrow (the horizontal axis)
//   "TouchControl"          a ring with a power sign (fire the ability on the player's key)
//   "TouchTeleport"         a ring with a portal of two inner rings

#include <memory>
#include <string_view>

namespace bb {
class Texture;
}

namespace game {

// The picture `name` (one of the above), or null for another name.
std::shared_ptr<bb::Texture> MakeTouchControlTexture(std::string_view name);

} // namespace game
