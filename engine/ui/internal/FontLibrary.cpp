/*
 * Finds the font file once, opens it on a worker or at first need, and switches that one font
 * between sizes and styles. Get and Use both go through Select, which collects a background open,
 * opens the file itself if there is still no font, then applies the setting. The worker only fills
 * an OpenFont; Adopt moves it into the members on the calling thread, so they need no lock while
 * callers stay on one thread.
 */
#include "engine/ui/internal/FontLibrary.h"

#include "engine/io/Log.h"
#include "engine/ui/FontLocator.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace bb::internal {

// Each field is recorded only after its call, so a refused size is tried again next time.
bool FontSetting::Apply(TTF_Font* font, int size, int newStyle) {
    if (size != pixelSize) {
        if (TTF_SetFontSize(font, size) != 0) return false;
        pixelSize = size;
    }
    if (newStyle != style) {
        TTF_SetFontStyle(font, newStyle);
        style = newStyle;
    }
    return true;
}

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

// From memory rather than through a file stream: shaping each glyph reads the font's tables again,
// and through a stream that was a seek and a read system call each time (half of a glyph's time).
FontLibrary::OpenFont FontLibrary::Open(const std::string& path, int pixelSize, bool forPainter) {
    OpenFont opened;
    auto file = std::make_unique<MappedFile>(path, &opened.error);
    if (!file->empty() && file->size() <= static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        // Each font gets its own SDL_RWops, which the argument 1 makes SDL_ttf close with the
        // font; the mapped bytes are not freed by that and must outlive both fonts.
        const auto fromMemory = [&] {
            SDL_RWops* bytes = SDL_RWFromConstMem(file->data(), static_cast<int>(file->size()));
            return bytes ? TTF_OpenFontIndexRW(bytes, 1, pixelSize, 0) : nullptr;
        };
        opened.font = fromMemory();
        if (opened.font && forPainter) opened.painterFont = fromMemory();
        if (opened.font) opened.file = std::move(file);
    }
    // Also reached for an empty file or one too big for the int length; opening by path yields no
    // painter font.
    if (!opened.font) opened.font = TTF_OpenFontIndex(path.c_str(), pixelSize, 0);
    if (!opened.font) opened.error = TTF_GetError();
    return opened;
}

void FontLibrary::Adopt(OpenFont opened, int pixelSize) {
    if (!opened.font) {
        Log::Error("Text: cannot open {} at size {}: {}", m_path, pixelSize, opened.error);
        return;
    }
    m_file = std::move(opened.file);
    m_font = opened.font;
    m_painterFont = opened.painterFont;
    m_setting = {pixelSize, TTF_STYLE_NORMAL};
}

void FontLibrary::OpenInBackground() {
    // available() runs before the launch, so SDL_ttf is started and m_path is set on this thread;
    // the worker gets its own copy of the path.
    if (m_font || m_opening.valid() || !available()) return;
    m_opening =
        std::async(std::launch::async, [path = m_path] { return Open(path, kBackgroundOpenSize, true); });
}

TTF_Font* FontLibrary::TakePainterFont() {
    FinishBackgroundOpen();
    return std::exchange(m_painterFont, nullptr);
}

void FontLibrary::FinishBackgroundOpen() {
    // get() leaves the future invalid, so later calls do nothing; after a failed open m_font stays
    // null and Select tries again.
    if (m_opening.valid()) Adopt(m_opening.get(), kBackgroundOpenSize);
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
    // The low two bits hold the style: size 16 in bold italic gives 16 * 4 + 1 + 2 = 67, and size
    // 17 starts at 68.
    const int key = pixelSize * 4 + (bold ? 1 : 0) + (italic ? 2 : 0);
    auto it = m_faces.find(key);
    if (it != m_faces.end()) return &it->second;
    const int style = (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0);
    if (!Select(pixelSize, style)) return nullptr;
    FontFace face{int(m_faces.size()) + 1, pixelSize, style, TTF_FontAscent(m_font), TTF_FontHeight(m_font),
                  TTF_FontLineSkip(m_font)};
    // Map nodes do not move, so pointers handed out earlier survive new faces.
    return &m_faces.emplace(key, face).first->second;
}

TTF_Font* FontLibrary::Use(const FontFace& face) {
    return Select(face.pixelSize, face.style) ? m_font : nullptr;
}

bool FontLibrary::Select(int pixelSize, int style) {
    FinishBackgroundOpen();
    if (!m_font) Adopt(Open(m_path, pixelSize), pixelSize);
    if (!m_font) return false;
    if (!m_setting.Apply(m_font, pixelSize, style)) {
        Log::Error("Text: cannot set {} to size {}: {}", m_path, pixelSize, TTF_GetError());
        return false;
    }
    return true;
}

} // namespace bb::internal
