#pragma once
// TextureLibrary: textures by name, so scene files and UI can name a generated texture ("Checker")
// or a camera's render texture ("Minimap"). Generated textures are made on first request, by a
// generator a game registers (its dialogue portraits) or by one of the built-ins:
//   "Checker"   8x8 cells of two dark greys, 64x64
//   "Stripes"   diagonal warning stripes (red on dark), 64x64
//   "Gradient"  vertical white-to-transparent, 4x64
//   "Noise"     soft value noise in grey, 64x64
//   "Dots"      a faint dot grid for backgrounds, 32x32
// Main thread only.

#include <functional>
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
    // True when Get(name) would give a texture; a generated one is not made for the asking.
    static bool Has(std::string_view name);
    // Makes `texture` available as `name` (replacing one of that name).
    static void Register(std::string name, std::shared_ptr<Texture> texture);
    // Makes `name` a generated texture: `make` draws it on its first request (and again after
    // Clear). A registered texture of the same name comes first; a generator replaces a built-in.
    using Generator = std::function<std::shared_ptr<Texture>()>;
    static void RegisterGenerator(std::string name, Generator make);
    // The names of the generated textures, built-in and registered.
    static std::vector<std::string> GeneratedNames();
    // Forgets registered textures and generated ones made so far (generators stay).
    static void Clear();
};

} // namespace bb
