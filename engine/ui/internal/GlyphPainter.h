#pragma once
// Paints glyphs ahead on a worker thread, for a window: a text's glyphs are measured when it is laid
// out and painted when its pixels are first needed, a moment later in the same frame; the worker
// paints them in between, with a font of its own (one font must not be used by two threads), so
// that the first frame showing new text does not rasterise them all itself. The pictures are the
// ones the main thread would paint: the same font data, size and style.

#include "engine/ui/internal/GlyphCache.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>
#include <unordered_set>

namespace bb::internal {

// The glyph of `codePoint` in `font`, as set now (the shared painting of both threads).
GlyphImage PaintGlyph(TTF_Font* font, char32_t codePoint, int advance);

class GlyphPainter {
public:
    // Takes `font`, to use from its own thread only, and closes it when done.
    explicit GlyphPainter(TTF_Font* font);
    ~GlyphPainter();
    GlyphPainter(const GlyphPainter&) = delete;
    GlyphPainter& operator=(const GlyphPainter&) = delete;

    // Asks for the glyph under `key` (GlyphCache's key) to be painted; once per key.
    void Request(std::uint64_t key, const FontFace& face, char32_t codePoint, int advance);
    // The glyph under `key` if it was asked for, waiting for it if need be; false if it never was
    // or could not be painted (the caller paints it then).
    bool Take(std::uint64_t key, GlyphImage& out);
    // Forgets every glyph asked for (the cache was trimmed).
    void Clear();

private:
    struct Job {
        std::uint64_t key;
        int pixelSize, style;
        char32_t codePoint;
        int advance;
    };
    void Run();

    TTF_Font* m_font;
    FontSetting m_setting; // what m_font is set to (worker thread only)
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Job> m_jobs;
    std::unordered_set<std::uint64_t> m_asked;
    std::unordered_map<std::uint64_t, std::optional<GlyphImage>> m_painted; // nullopt: failed
    bool m_stop = false;
    std::thread m_thread; // last: starts once the rest is ready
};

} // namespace bb::internal
