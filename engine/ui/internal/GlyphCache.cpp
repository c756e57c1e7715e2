/*
 * Caches two things per face and code point: the advance that layout asks for and the coverage
 * mask that painting asks for. Both maps share one key scheme, and Get reuses an advance already
 * measured. Font access goes through FontLibrary's shared font, which each helper sets to the face
 * just before using it.
 */
#include "engine/ui/internal/GlyphCache.h"

namespace bb::internal {

GlyphCache& GlyphCache::Instance() {
    static GlyphCache* cache = new GlyphCache;
    return *cache;
}

namespace {

int MeasureGlyph(const FontFace& face, char32_t codePoint) {
    TTF_Font* font = FontLibrary::Instance().Use(face);
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    // A missing font or a failed measurement counts as advance 0, and Advance stores that 0 like
    // any other result.
    return font && TTF_GlyphMetrics32(font, codePoint, &minx, &maxx, &miny, &maxy, &advance) == 0 ? advance
                                                                                                  : 0;
}

GlyphImage RenderGlyph(const FontFace& face, char32_t codePoint, int advance) {
    GlyphImage g;
    g.advance = advance;
    TTF_Font* font = FontLibrary::Instance().Use(face);
    // Rendered in opaque white so that the alpha channel alone is the coverage; the colour is
    // applied when the text is painted.
    SDL_Surface* rendered =
        font ? TTF_RenderGlyph32_Blended(font, codePoint, SDL_Color{255, 255, 255, 255}) : nullptr;
    if (!rendered) return g;
    SDL_Surface* argb = rendered->format->format == SDL_PIXELFORMAT_ARGB8888
                            ? rendered
                            : SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    if (argb) {
        g.width = argb->w;
        g.height = argb->h;
        g.coverage.resize(std::size_t(g.width) * std::size_t(g.height));
        for (int y = 0; y < g.height; ++y) {
            // Rows are stepped by pitch, in bytes, since a surface row may be padded; the mask
            // itself is packed.
            const auto* row = reinterpret_cast<const std::uint32_t*>(
                static_cast<const std::uint8_t*>(argb->pixels) + std::ptrdiff_t(y) * argb->pitch);
            for (int x = 0; x < g.width; ++x)
                g.coverage[std::size_t(y * g.width + x)] = std::uint8_t(row[x] >> 24);
        }
    }
    if (argb && argb != rendered) SDL_FreeSurface(argb);
    SDL_FreeSurface(rendered);
    return g;
}

} // namespace

const GlyphImage& GlyphCache::Get(const FontFace& face, char32_t codePoint) {
    // Face id in the high half, code point in the low: face 2 with 'A' gives 0x200000041.
    const std::uint64_t key = (std::uint64_t(face.id) << 32) | codePoint;
    auto it = m_glyphs.find(key);
    if (it != m_glyphs.end()) return it->second;
    // Laying the text out measured it, as a rule: measuring again would load the glyph twice.
    const auto measured = m_advances.find(key);
    const int advance = measured != m_advances.end() ? measured->second : MeasureGlyph(face, codePoint);
    return m_glyphs.emplace(key, RenderGlyph(face, codePoint, advance)).first->second;
}

int GlyphCache::Advance(const FontFace& face, char32_t codePoint) {
    const std::uint64_t key = (std::uint64_t(face.id) << 32) | codePoint;
    if (auto it = m_glyphs.find(key); it != m_glyphs.end()) return it->second.advance;
    if (auto it = m_advances.find(key); it != m_advances.end()) return it->second;
    return m_advances.emplace(key, MeasureGlyph(face, codePoint)).first->second;
}

void GlyphCache::TrimIfFull() {
    // Layout can measure glyphs that are never painted, so the two maps fill at different rates
    // and are checked separately.
    if (m_glyphs.size() >= kCapacity) m_glyphs.clear();
    if (m_advances.size() >= kCapacity) m_advances.clear();
}

} // namespace bb::internal
