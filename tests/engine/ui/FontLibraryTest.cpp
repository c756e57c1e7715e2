/*
 * Compares the font library's shared font with reference fonts opened directly through SDL_ttf.
 * For each size and style the test asks the library for a face, checks its metrics against a
 * reference font, then switches the shared font to that face and compares rendered glyphs byte by
 * byte. The reference fonts stay open in a map until the end, so a repeated case meets the same
 * reference again.
 */
#include "engine/ui/internal/FontLibrary.h"

#include "engine/ui/FontLocator.h"

#include <SDL_ttf.h>
#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <vector>

using namespace bb;
using bb::internal::FontFace;
using bb::internal::FontLibrary;

namespace {

struct GlyphPicture {
    int advance = 0, width = 0, height = 0;
    std::vector<std::uint8_t> bytes;
    bool operator==(const GlyphPicture&) const = default;
};

GlyphPicture PictureOf(TTF_Font* font, char32_t glyph) {
    GlyphPicture p;
    int minx = 0, maxx = 0, miny = 0, maxy = 0;
    TTF_GlyphMetrics32(font, glyph, &minx, &maxx, &miny, &maxy, &p.advance);
    SDL_Surface* s = TTF_RenderGlyph32_Blended(font, glyph, SDL_Color{255, 255, 255, 255});
    if (!s) return p;
    p.width = s->w;
    p.height = s->h;
    for (int y = 0; y < s->h; ++y) {
        // Steps by pitch, since a surface row may be padded, but copies only the w * 4 bytes of
        // pixels; padding could make equal pictures compare unequal.
        const auto* row = static_cast<const std::uint8_t*>(s->pixels) + std::ptrdiff_t(y) * s->pitch;
        p.bytes.insert(p.bytes.end(), row, row + std::ptrdiff_t(s->w) * 4);
    }
    SDL_FreeSurface(s);
    return p;
}

} // namespace

// Every size and style is the one font switched to it: it must measure and paint each exactly as a
// font opened for that size and style, whatever size or style it was set to before.
TEST(FontLibraryTest, TheSharedFontMeasuresAndPaintsEverySizeAndStyleAsAFontOpenedForIt) {
    FontLibrary& fonts = FontLibrary::Instance();
    ASSERT_TRUE(fonts.available()) << fonts.error();
    fonts.OpenInBackground(); // the first use below takes it over
    std::string error;
    const std::string path = FontLocator::FindCjkFont(error).string();
    ASSERT_TRUE(error.empty()) << error;

    struct Case {
        int size;
        bool bold, italic;
    };
    // Plain 20 and bold 33 each come twice with other settings between, so a size or style left
    // over from a neighbour would show on the return.
    const Case cases[] = {{20, false, false}, {33, true, false}, {20, false, false}, {57, false, true},
                          {14, true, true},   {33, true, false}, {16, false, false}, {20, false, true}};
    std::map<int, TTF_Font*> opened; // one font of its own per size and style, for comparison
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "size " << c.size << " bold " << c.bold << " italic " << c.italic);
        const FontFace* face = fonts.Get(c.size, c.bold, c.italic);
        ASSERT_NE(face, nullptr);
        // The style fills the two low bits, so keys do not collide: bold 33 gives 133, italic 20
        // gives 82. A new key starts as null, and the reference puts the font opened below into
        // the map.
        TTF_Font*& own = opened[c.size * 4 + c.bold + 2 * c.italic];
        if (!own) {
            own = TTF_OpenFontIndex(path.c_str(), c.size, 0);
            ASSERT_NE(own, nullptr) << TTF_GetError();
            TTF_SetFontStyle(own, (c.bold ? TTF_STYLE_BOLD : 0) | (c.italic ? TTF_STYLE_ITALIC : 0));
        }
        EXPECT_EQ(face->ascent, TTF_FontAscent(own));
        EXPECT_EQ(face->height, TTF_FontHeight(own));
        EXPECT_EQ(face->lineSkip, TTF_FontLineSkip(own));
        for (char32_t glyph : std::u32string(U"永gA。")) {
            TTF_Font* shared = fonts.Use(*face);
            ASSERT_NE(shared, nullptr);
            EXPECT_EQ(PictureOf(shared, glyph), PictureOf(own, glyph))
                << "glyph U+" << std::hex << unsigned(glyph);
        }
    }
    for (auto& [key, font] : opened)
        TTF_CloseFont(font);
}
