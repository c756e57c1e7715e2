#pragma once
// The CJK font, opened once and shared by every pixel size and style: opening the font file costs
// far more than switching its size (a fresh open per size was most of the first text's frame), and
// a switched font measures and renders exactly as one opened at that size. Never closed: it lives as
// long as the process, which keeps every cached glyph valid.

#include "engine/io/MappedFile.h"

#include <SDL_ttf.h>
#include <future>
#include <map>
#include <memory>
#include <string>

namespace bb::internal {

struct FontFace {
    int id = 0; // small and unique, for glyph cache keys
    int pixelSize = 0;
    int style = TTF_STYLE_NORMAL;
    int ascent = 0, height = 0, lineSkip = 0;
};

// What a font is set to, so that it is switched only when a glyph of another size or style comes.
struct FontSetting {
    int pixelSize = 0;
    int style = -1; // unknown until set
    // Sets `font` to `size` and `style` unless it already is; false if the size cannot be set.
    bool Apply(TTF_Font* font, int size, int newStyle);
};

class FontLibrary {
public:
    static FontLibrary& Instance();
    // The face for a size and style, described on first use; nullptr when no font is available.
    const FontFace* Get(int pixelSize, bool bold, bool italic);
    // The shared font set to `face`'s size and style, for measuring or rendering one of its glyphs.
    TTF_Font* Use(const FontFace& face);
    // Opens the font file on a worker thread, so that the first frame with text does not: for a
    // window, whose first texts are painted in the frame that shows them. The first use waits for it.
    void OpenInBackground();
    // Waits for that open, if one is under way (at shutdown: no thread outlives the UI).
    void FinishBackgroundOpen();
    // A second font the background open made for the glyph painter's thread, once: the caller owns
    // it. Null without a background open.
    TTF_Font* TakePainterFont();
    bool available();
    const std::string& error();

private:
    void Locate();
    bool Select(int pixelSize, int style);
    bool m_located = false;
    std::string m_path, m_error;
    struct OpenFont {
        std::unique_ptr<MappedFile> file; // the font reads its tables from here, for as long as it lives
        TTF_Font* font = nullptr;
        TTF_Font* painterFont = nullptr; // asked for with `forPainter`, from the same bytes
        std::string error;
    };
    static OpenFont Open(const std::string& path, int pixelSize, bool forPainter = false);
    void Adopt(OpenFont opened, int pixelSize);

    std::unique_ptr<MappedFile> m_file;
    TTF_Font* m_font = nullptr;
    TTF_Font* m_painterFont = nullptr;
    std::future<OpenFont> m_opening;
    static constexpr int kBackgroundOpenSize = 16;
    FontSetting m_setting; // what m_font is set to now
    std::map<int, FontFace> m_faces;
};

} // namespace bb::internal
