#include "engine/ui/internal/GlyphCache.h"

namespace bb::internal {

GlyphCache& GlyphCache::Instance() {
    static GlyphCache* cache = new GlyphCache;
    return *cache;
}

namespace {

int MeasureGlyph(const FontFace& face, char32_t codePoint) {
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    return TTF_GlyphMetrics32(face.font, codePoint, &minx, &maxx, &miny, &maxy, &advance) == 0 ? advance : 0;
}

GlyphImage RenderGlyph(const FontFace& face, char32_t codePoint) {
    GlyphImage g;
    g.advance = MeasureGlyph(face, codePoint);
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(face.font, codePoint, SDL_Color{255, 255, 255, 255});
    if (!rendered) return g;
    SDL_Surface* argb = rendered->format->format == SDL_PIXELFORMAT_ARGB8888
                            ? rendered
                            : SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    if (argb) {
        g.width = argb->w;
        g.height = argb->h;
        g.coverage.resize(std::size_t(g.width) * std::size_t(g.height));
        for (int y = 0; y < g.height; ++y) {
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
    const std::uint64_t key = (std::uint64_t(face.id) << 32) | codePoint;
    auto it = m_glyphs.find(key);
    if (it != m_glyphs.end()) return it->second;
    return m_glyphs.emplace(key, RenderGlyph(face, codePoint)).first->second;
}

int GlyphCache::Advance(const FontFace& face, char32_t codePoint) {
    const std::uint64_t key = (std::uint64_t(face.id) << 32) | codePoint;
    if (auto it = m_glyphs.find(key); it != m_glyphs.end()) return it->second.advance;
    if (auto it = m_advances.find(key); it != m_advances.end()) return it->second;
    return m_advances.emplace(key, MeasureGlyph(face, codePoint)).first->second;
}

void GlyphCache::TrimIfFull() {
    if (m_glyphs.size() >= kCapacity) m_glyphs.clear();
    if (m_advances.size() >= kCapacity) m_advances.clear();
}

} // namespace bb::internal
