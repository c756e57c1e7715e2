#include "engine/ui/FontLocator.h"

#include <array>
#include <system_error>

#if BUGBOUND_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace bb {
namespace {

constexpr std::array<const char*, 4> kKnownPaths{
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
    "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc",
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
    "/usr/share/fonts/truetype/arphic/uming.ttc",
};

bool IsFile(const std::filesystem::path& p) {
    std::error_code ec;
    return !p.empty() && std::filesystem::is_regular_file(p, ec);
}

#if BUGBOUND_HAVE_FONTCONFIG
// The best installed match for `family` that really covers Simplified Chinese; fontconfig
// always answers with some font, so coverage is checked.
std::filesystem::path AskFontconfig(const char* family) {
    std::filesystem::path found;
    if (!FcInit()) return found;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcLangSet* langs = FcLangSetCreate();
    FcLangSetAdd(langs, reinterpret_cast<const FcChar8*>("zh-cn"));
    FcPatternAddLangSet(pattern, FC_LANG, langs);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
        FcChar8* file = nullptr;
        FcLangSet* have = nullptr;
        const bool covers = FcPatternGetLangSet(match, FC_LANG, 0, &have) == FcResultMatch &&
                            FcLangSetHasLang(have, reinterpret_cast<const FcChar8*>("zh-cn")) == FcLangEqual;
        if (covers && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch)
            found = reinterpret_cast<const char*>(file);
        FcPatternDestroy(match);
    }
    FcLangSetDestroy(langs);
    FcPatternDestroy(pattern);
    FcFini(); // one look-up per start-up: let fontconfig release its caches
    return found;
}
#endif

struct Found {
    std::filesystem::path path;
    std::string error;
};

Found Search() {
    // The package's own file is the font asked of fontconfig by name: finding it there spares
    // fontconfig's start-up, which reads every configuration file (millions of instructions).
    if (IsFile(kKnownPaths[0])) return {kKnownPaths[0], {}};
#if BUGBOUND_HAVE_FONTCONFIG
    std::filesystem::path viaConfig = AskFontconfig("WenQuanYi Micro Hei");
    if (IsFile(viaConfig)) return {viaConfig, {}};
#endif
    for (const char* path : kKnownPaths) {
        if (IsFile(path)) return {path, {}};
    }
    return {{},
            "no Chinese font found: install the Debian package fonts-wqy-microhei "
            "(expected /usr/share/fonts/truetype/wqy/wqy-microhei.ttc)"};
}

} // namespace

std::filesystem::path FontLocator::FindCjkFont(std::string& error) {
    static const Found found = Search(); // fonts are not installed under a running game
    error = found.error;
    return found.path;
}

} // namespace bb
