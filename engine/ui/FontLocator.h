#pragma once
// FontLocator: finds the CJK font the game's Chinese texts are drawn with, at run time. It asks
// fontconfig for a font covering Simplified Chinese (WenQuanYi Micro Hei first, from the Debian
// package fonts-wqy-microhei), then tries the package's known paths.

#include <filesystem>
#include <string>

namespace bb {

struct FontLocator {
    // The font file, or an empty path with `error` saying what to install.
    static std::filesystem::path FindCjkFont(std::string& error);
};

} // namespace bb
