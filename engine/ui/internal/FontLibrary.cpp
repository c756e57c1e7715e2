#include "engine/ui/internal/FontLibrary.h"

#include "engine/io/Log.h"
#include "engine/ui/FontLocator.h"

#include <algorithm>

namespace bb::internal {

FontLibrary& FontLibrary::Instance() {
    static FontLibrary* library = new FontLibrary; // outlives every static that may hold glyphs
    return *library;
}

void FontLibrary::Locate() {
    if (m_located) return;
    m_located = true;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        m_error = std::string("SDL_ttf could not start: ") + TTF_GetError();
    } else {
        m_path = FontLocator::FindCjkFont(m_error).string();
    }
    if (!m_error.empty()) Log::Error("Text: {}", m_error);
}

bool FontLibrary::available() {
    Locate();
    return m_error.empty();
}

const std::string& FontLibrary::error() {
    Locate();
    return m_error;
}

const FontFace* FontLibrary::Get(int pixelSize, bool bold, bool italic) {
    if (!available()) return nullptr;
    pixelSize = std::clamp(pixelSize, 1, 1024);
    const int key = pixelSize * 4 + (bold ? 1 : 0) + (italic ? 2 : 0);
    auto it = m_faces.find(key);
    if (it != m_faces.end()) return &it->second;
    TTF_Font* font = TTF_OpenFontIndex(m_path.c_str(), pixelSize, 0);
    if (!font) {
        Log::Error("Text: cannot open {} at size {}: {}", m_path, pixelSize, TTF_GetError());
        return nullptr;
    }
    TTF_SetFontStyle(font, (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0));
    FontFace face{font, int(m_faces.size()) + 1, TTF_FontAscent(font), TTF_FontHeight(font),
                  TTF_FontLineSkip(font)};
    return &m_faces.emplace(key, face).first->second;
}

} // namespace bb::internal
