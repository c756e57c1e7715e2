#pragma once
// The open TTF fonts, one per pixel size and style, of the CJK font. Never closed: fonts live as
// long as the process, which keeps them valid for every cached glyph.

#include <SDL_ttf.h>
#include <map>
#include <string>

namespace bb::internal {

struct FontFace {
    TTF_Font* font = nullptr;
    int id = 0; // small and unique, for glyph cache keys
    int ascent = 0, height = 0, lineSkip = 0;
};

class FontLibrary {
public:
    static FontLibrary& Instance();
    // The face for a size and style, opened on first use; nullptr when no font is available.
    const FontFace* Get(int pixelSize, bool bold, bool italic);
    bool available();
    const std::string& error();

private:
    void Locate();
    bool m_located = false;
    std::string m_path, m_error;
    std::map<int, FontFace> m_faces;
};

} // namespace bb::internal
