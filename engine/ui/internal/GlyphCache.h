#pragma once
// Rendered glyphs as coverage masks, one per face and code point, so a new text only copies pixels.

#include "engine/ui/internal/FontLibrary.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace bb::internal {

struct GlyphImage {
    int width = 0, height = 0; // the mask; its top row is the face's ascent line
    int advance = 0;           // pen movement in pixels
    std::vector<std::uint8_t> coverage;
};

class GlyphPainter;

class GlyphCache {
public:
    static GlyphCache& Instance();
    // The glyph of `codePoint` in `face`, rendered on first use. The reference stays valid until
    // the next TrimIfFull.
    const GlyphImage& Get(const FontFace& face, char32_t codePoint);
    // Its advance alone, in pixels: what laying a text out needs, without rendering the glyph.
    int Advance(const FontFace& face, char32_t codePoint);
    // Forgets every glyph once there are kCapacity of them; called before laying out a text.
    void TrimIfFull();
    static constexpr std::size_t kCapacity = 8192;
    // Stops the worker that paints glyphs ahead, if one runs (at the UI's shutdown); glyphs are then
    // painted when needed.
    void StopPainting();
    bool paintingAhead() const { return m_painter != nullptr; }

private:
    GlyphCache();
    ~GlyphCache();
    GlyphPainter* Painter();
    std::unique_ptr<GlyphPainter> m_painter;
    bool m_painterLooked = false;
    std::unordered_map<std::uint64_t, GlyphImage> m_glyphs;
    std::unordered_map<std::uint64_t, int> m_advances;
};

} // namespace bb::internal
