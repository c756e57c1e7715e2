/*
 * Breaks styled runs into lines and blends their glyphs into a surface, in two separate passes.
 * LayOutText decodes the runs, takes advances from GlyphCache and feeds a LineBuilder, which fixes
 * pen positions and line metrics. PaintText later stacks the lines, applies the alignment and lets
 * Blend fetch the masks. The layout keeps faces and code points instead of masks, so trimming the
 * cache between the passes costs only a new rendering.
 */
#include "engine/ui/internal/TextLayout.h"

#include "engine/io/Utf8.h"
#include "engine/ui/internal/GlyphCache.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace bb::internal {
namespace {

struct PlacedGlyph {
    int advance; // pen movement in pixels
    const FontFace* face;
    char32_t codePoint;
    std::uint8_t r, g, b, a;
    int x = 0; // pen position within its line
};

struct Line {
    std::vector<PlacedGlyph> glyphs;
    int width = 0;
    int ascent = 0, descent = 0, lineSkip = 0;
};

} // namespace

struct TextBlockLayout {
    std::vector<Line> lines;
    TextAlign align = TextAlign::Left;
    int width = 0, height = 0;
};

namespace {

bool IsWide(char32_t c) {
    return c >= 0x2e80;
} // CJK and beyond: a line may break anywhere

// Closing marks that never start a line: a line break before one takes the glyph before it along.
bool NeverStartsALine(char32_t c) {
    static constexpr std::u32string_view kMarks = U"。，、．！？；：）」』】》〉…”’";
    return kMarks.find(c) != std::u32string_view::npos;
}

std::uint8_t ToByte(float v) {
    // Clamped before scaling, so values outside 0 to 1 cannot wrap round in the byte; 0.5 gives
    // 128.
    return std::uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// Builds lines greedily: the last entry of m_lines is the open line, and the constructor makes the
// first one. Finish moves the lines out, so the builder is spent after it.
class LineBuilder {
public:
    LineBuilder(int wrapWidth, const FontFace* baseFace) : m_wrap(wrapWidth), m_base(baseFace) { NewLine(); }

    void Add(PlacedGlyph g) {
        Line& line = m_lines.back();
        // A glyph wider than the wrap width still goes onto an empty line, with no further wrap; a
        // width of 0 or less turns wrapping off.
        if (m_wrap > 0 && !line.glyphs.empty() && line.width + g.advance > m_wrap) {
            if (NeverStartsALine(g.codePoint) && line.glyphs.size() > 1 &&
                IsWide(line.glyphs.back().codePoint))
                WrapWithTheLastGlyph();
            else
                Wrap();
        }
        // Looked up again, since wrapping appended a line and may have moved the vector's
        // elements.
        Line& target = m_lines.back();
        // A space at the start of a wrapped line vanishes instead of indenting it; after an
        // explicit break m_wrapped is false, so leading spaces there are kept.
        if (g.codePoint == ' ' && target.glyphs.empty() && m_lines.size() > 1 && m_wrapped) return;
        g.x = target.width;
        target.width += g.advance;
        target.glyphs.push_back(g);
    }
    void Break() {
        m_wrapped = false;
        NewLine();
    }
    std::vector<Line> Finish() {
        for (Line& l : m_lines)
            Measure(l);
        return std::move(m_lines);
    }

private:
    void NewLine() { m_lines.emplace_back(); }
    // Moves the last Latin word to a new line if the line has a space after its last wide glyph;
    // otherwise the line simply ends here.
    void Wrap() {
        // With advances of 10 and a wrap width of 50, adding 'e' to "ab cd" finds the space at
        // index 2: the line keeps "ab" with width 20, the space is dropped, and "cd" opens the
        // next line, where 'e' lands at x 20.
        Line& line = m_lines.back();
        std::size_t cut = line.glyphs.size();
        for (std::size_t i = line.glyphs.size(); i-- > 0;) {
            const char32_t c = line.glyphs[i].codePoint;
            if (IsWide(c)) break;
            if (c == ' ') {
                cut = i;
                break;
            }
        }
        std::vector<PlacedGlyph> carried;
        if (cut < line.glyphs.size() && cut > 0) {
            carried.assign(line.glyphs.begin() + std::ptrdiff_t(cut) + 1, line.glyphs.end());
            line.glyphs.resize(cut);
            line.width = line.glyphs.empty() ? 0 : line.glyphs.back().x + line.glyphs.back().advance;
        }
        m_wrapped = true;
        // The carried glyphs were copied out first, because this may reallocate m_lines and leave
        // `line` dangling.
        NewLine();
        for (PlacedGlyph& g : carried) {
            g.x = m_lines.back().width;
            m_lines.back().width += g.advance;
            m_lines.back().glyphs.push_back(g);
        }
    }
    // Ends the line before its last glyph, which starts the next one.
    void WrapWithTheLastGlyph() {
        Line& line = m_lines.back();
        PlacedGlyph last = line.glyphs.back();
        line.glyphs.pop_back();
        // The last glyph's pen position is the width of all before it. With advances of 20 and a
        // wrap width of 40, 你好 followed by 。 becomes 你 and 好。
        line.width = last.x;
        m_wrapped = true;
        NewLine();
        last.x = 0;
        m_lines.back().width = last.advance;
        m_lines.back().glyphs.push_back(last);
    }
    void Measure(Line& l) const {
        // A blank line has no glyphs to measure, so the base face gives it its height.
        if (l.glyphs.empty() && m_base) {
            l.ascent = m_base->ascent;
            l.descent = m_base->height - m_base->ascent;
            l.lineSkip = m_base->lineSkip;
        }
        for (const PlacedGlyph& g : l.glyphs) {
            l.ascent = std::max(l.ascent, g.face->ascent);
            l.descent = std::max(l.descent, g.face->height - g.face->ascent);
            l.lineSkip = std::max(l.lineSkip, g.face->lineSkip);
        }
        // Mixed sizes can need more than any one face's line skip: ascent 30 from one glyph and
        // descent 12 from another make it at least 42.
        l.lineSkip = std::max(l.lineSkip, l.ascent + l.descent);
    }

    int m_wrap;
    const FontFace* m_base;
    bool m_wrapped = false;
    std::vector<Line> m_lines;
};

// Straight-alpha "over" of one glyph's coverage in one colour. Glyphs rarely overlap, so most pixels
// land on transparent ones and take the short path.
void Blend(SDL_Surface* dst, const PlacedGlyph& g, int left, int top) {
    const GlyphImage& img = GlyphCache::Instance().Get(*g.face, g.codePoint);
    // Clips the mask to the surface: with left at -3 the loop starts at mask column 3, which falls
    // on surface column 0.
    const int x0 = std::max(0, -left), x1 = std::min(img.width, dst->w - left);
    const int y0 = std::max(0, -top), y1 = std::min(img.height, dst->h - top);
    const std::uint32_t rgb = (std::uint32_t(g.r) << 16) | (std::uint32_t(g.g) << 8) | g.b;
    for (int y = y0; y < y1; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(dst->pixels) +
                                                     std::ptrdiff_t(top + y) * dst->pitch) +
                    left;
        const std::uint8_t* cov = img.coverage.data() + std::size_t(y) * std::size_t(img.width);
        for (int x = x0; x < x1; ++x) {
            if (cov[x] == 0) continue;
            const unsigned a = (unsigned(cov[x]) * g.a + 127u) / 255u;
            if (a == 0) continue;
            const std::uint32_t d = row[x];
            const unsigned da = d >> 24;
            if (da == 0) {
                row[x] = (a << 24) | rgb;
                continue;
            }
            // keep is what the old pixel still contributes: a = 128 over an opaque one gives 255 *
            // 127 / 255 = 127 and outA 255. Since a is at least 1 here, mix never divides by zero.
            const unsigned keep = da * (255u - a) / 255u;
            const unsigned outA = a + keep;
            auto mix = [&](unsigned src, unsigned shift) {
                return (src * a + ((d >> shift) & 0xffu) * keep) / outA;
            };
            row[x] = (outA << 24) | (mix(g.r, 16) << 16) | (mix(g.g, 8) << 8) | mix(g.b, 0);
        }
    }
}

} // namespace

std::shared_ptr<const TextBlockLayout> LayOutText(const std::vector<TextRun>& runs,
                                                  const TextRenderRequest& request) {
    FontLibrary& fonts = FontLibrary::Instance();
    GlyphCache& glyphs = GlyphCache::Instance();
    glyphs.TrimIfFull();
    const auto pixels = [&](int size) {
        return std::max(1, int(std::lround(float(size) * request.pixelScale)));
    };
    const FontFace* baseFace =
        fonts.Get(pixels(request.style.size), request.style.bold, request.style.italic);
    if (!baseFace) return nullptr;

    LineBuilder builder(request.wrapWidth, baseFace);
    for (const TextRun& run : runs) {
        const FontFace* face = fonts.Get(pixels(run.style.size), run.style.bold, run.style.italic);
        if (!face) return nullptr;
        const Color& c = run.style.color;
        for (std::size_t i = 0; i < run.text.size();) {
            const Utf8::CodePoint decoded = Utf8::Decode(run.text, i);
            i += decoded.length;
            char32_t cp = decoded.value;
            // Skipping the carriage return makes CRLF a single break.
            if (cp == '\r') continue;
            if (cp == '\n') {
                builder.Break();
                continue;
            }
            if (cp == '\t') cp = ' ';
            builder.Add(
                {glyphs.Advance(*face, cp), face, cp, ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)});
        }
    }
    auto layout = std::make_shared<TextBlockLayout>();
    layout->lines = builder.Finish();
    layout->align = request.align;
    for (const Line& l : layout->lines) {
        layout->width = std::max(layout->width, l.width);
        layout->height += l.lineSkip;
    }
    // Line breaks alone give a height but no width, and count as nothing to show.
    if (layout->width <= 0 || layout->height <= 0) return nullptr;
    return layout;
}

int LayoutWidth(const TextBlockLayout& layout) {
    return layout.width;
}

int LayoutHeight(const TextBlockLayout& layout) {
    return layout.height;
}

void PaintText(const TextBlockLayout& layout, SDL_Surface& out) {
    int top = 0;
    for (const Line& l : layout.lines) {
        const int slack = layout.width - l.width;
        const int offset = layout.align == TextAlign::Left     ? 0
                           : layout.align == TextAlign::Center ? slack / 2
                                                               : slack;
        // Each mask starts at its face's ascent line, so subtracting that ascent puts mixed sizes
        // on one baseline: with top 0, ascents 30 and 20 place their masks at 0 and 10.
        const int baseline = top + l.ascent;
        for (const PlacedGlyph& g : l.glyphs)
            Blend(&out, g, offset + g.x, baseline - g.face->ascent);
        top += l.lineSkip;
    }
}

} // namespace bb::internal
