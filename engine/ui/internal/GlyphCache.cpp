#include "engine/ui/internal/GlyphCache.h"

#include "engine/ui/internal/GlyphPainter.h"

namespace bb::internal {

GlyphCache& GlyphCache::Instance() {
    static GlyphCache* cache = new GlyphCache;
    return *cache;
}

GlyphCache::GlyphCache() = default;
GlyphCache::~GlyphCache() = default;

namespace {

std::uint64_t KeyOf(const FontFace& face, char32_t codePoint) {
    return (std::uint64_t(face.id) << 32) | codePoint;
}

int MeasureGlyph(const FontFace& face, char32_t codePoint) {
    TTF_Font* font = FontLibrary::Instance().Use(face);
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    return font && TTF_GlyphMetrics32(font, codePoint, &minx, &maxx, &miny, &maxy, &advance) == 0 ? advance
                                                                                                  : 0;
}

} // namespace

const GlyphImage& GlyphCache::Get(const FontFace& face, char32_t codePoint) {
    const std::uint64_t key = KeyOf(face, codePoint);
    auto it = m_glyphs.find(key);
    if (it != m_glyphs.end()) return it->second;
    if (m_painter) {
        GlyphImage painted;
        if (m_painter->Take(key, painted)) return m_glyphs.emplace(key, std::move(painted)).first->second;
    }
    // Laying the text out measured it, as a rule: measuring again would load the glyph twice.
    const auto measured = m_advances.find(key);
    const int advance = measured != m_advances.end() ? measured->second : MeasureGlyph(face, codePoint);
    return m_glyphs.emplace(key, PaintGlyph(FontLibrary::Instance().Use(face), codePoint, advance))
        .first->second;
}

int GlyphCache::Advance(const FontFace& face, char32_t codePoint) {
    const std::uint64_t key = KeyOf(face, codePoint);
    if (auto it = m_glyphs.find(key); it != m_glyphs.end()) return it->second.advance;
    if (auto it = m_advances.find(key); it != m_advances.end()) return it->second;
    const int advance = m_advances.emplace(key, MeasureGlyph(face, codePoint)).first->second;
    // Measured to lay a text out: its picture is wanted next, so a painter starts on it now.
    if (GlyphPainter* painter = Painter()) painter->Request(key, face, codePoint, advance);
    return advance;
}

GlyphPainter* GlyphCache::Painter() {
    if (!m_painterLooked) {
        m_painterLooked = true;
        if (TTF_Font* font = FontLibrary::Instance().TakePainterFont())
            m_painter = std::make_unique<GlyphPainter>(font);
    }
    return m_painter.get();
}

void GlyphCache::StopPainting() {
    m_painter.reset();
    m_painterLooked = true;
}

void GlyphCache::TrimIfFull() {
    if (m_glyphs.size() >= kCapacity) m_glyphs.clear();
    if (m_advances.size() >= kCapacity) {
        m_advances.clear();
        if (m_painter) m_painter->Clear();
    }
}

} // namespace bb::internal
