#pragma once
// Writes a texture's pixels as an opaque PNG (SDL2_image), atomically: a crash leaves the old file
// or the new one, never half a picture.

#include <filesystem>
#include <string>

namespace bb {
class Texture;
}

namespace bb::internal {

// False with `error` set when encoding or writing fails.
bool WritePng(const Texture& image, const std::filesystem::path& file, std::string& error);

} // namespace bb::internal
