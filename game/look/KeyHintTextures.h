#pragma once
// Generated key hints: a keycap with its letter, drawn with soft-edged boxes, 64x64. Registered at
// start-up as the TextureLibrary generator "KeyHintE" (the E above a teleport point).

#include <memory>

namespace bb {
class Texture;
}

namespace game {

std::shared_ptr<bb::Texture> MakeKeyHintE();

} // namespace game
