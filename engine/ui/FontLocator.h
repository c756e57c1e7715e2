#pragma once
// FontLocator: finds the CJK font the game's Chinese texts are drawn with, at run time: WenQuanYi
// Micro Hei at the Debian package's path (fonts-wqy-microhei), else fontconfig's best font covering
// Simplified Chinese (that family first), else other packages' known paths. Looked up once a run.

#include <filesystem>
#include <string>

namespace bb {

struct FontLocator {
    // The font file, or an empty path with `error` saying what to install.
    static std::filesystem::path FindCjkFont(std::string& error);
};

} // namespace bb
