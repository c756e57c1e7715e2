#pragma once
// TextureLibrary: textures by name, so scene files and UI can name a generated texture ("Checker")
// or a camera's render texture ("Minimap"). Built-in generated textures are made on first request:
//   "Checker"   8x8 cells of two dark greys, 64x64
//   "Stripes"   diagonal warning stripes (lethal red on dark), 64x64
//   "Gradient"  vertical white-to-transparent, 4x64
//   "Noise"     soft value noise in grey, 64x64
//   "Dots"      a faint dot grid for backgrounds, 32x32
//   "PortraitBug", "PortraitSystem"   the two dialogue portraits, 128x128 (internal/PortraitTextures.h)
// Main thread only.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace bb {

class Texture;

class TextureLibrary {
public:
    // The texture `name` (registered, or a built-in made now), or null.
    static std::shared_ptr<Texture> Get(std::string_view name);
    // Makes `texture` available as `name` (replacing one of that name).
    static void Register(std::string name, std::shared_ptr<Texture> texture);
    // The built-in generated texture names.
    static std::vector<std::string> BuiltinNames();
    // Forgets registered textures and built-ins made so far.
    static void Clear();
};

} // namespace bb
