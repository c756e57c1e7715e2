/*
 * Takes text from markup to pixels, first by calling TextRenderer directly, then through a Text
 * widget whose surface arrives in a UI draw command. InkOf() and PixelsOf() read a surface as
 * 32-bit ARGB words, while reuse of a block is checked by comparing surface pointers. The
 * renderer's cache and the translator hook are reached through static calls and the fixture resets
 * neither, so what one test leaves in them can still be there for the next.
 */
#include "UiFixture.h"
#include "engine/ui/FontLocator.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextRenderer.h"
#include "engine/ui/TextTranslator.h"

#include <cstdint>
#include <vector>

using namespace bb;
using bb::test::UiFixture;

namespace {

// Pixels with any coverage, and whether any of them is (mostly) the given colour.
struct Ink {
    int pixels = 0;
    bool red = false, white = false;
};
// Expects ARGB8888, alpha in the top byte. For example 0xFFFF0000 sets red and 0xFFFFFFFF sets
// white, while 0x80FF0000 counts as a pixel but sets neither, its alpha of 128 being under the
// limit that keeps soft glyph edges out of the colour test.
Ink InkOf(const SDL_Surface& s) {
    Ink ink;
    for (int y = 0; y < s.h; ++y) {
        // The pitch is in bytes and may be more than 4 * w, so the row start is found on a byte
        // pointer before the cast.
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s.pixels) + y * s.pitch);
        for (int x = 0; x < s.w; ++x) {
            const std::uint32_t p = row[x];
            if ((p >> 24) == 0) continue;
            ++ink.pixels;
            const unsigned r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
            if ((p >> 24) > 200 && r > 200 && g < 40 && b < 40) ink.red = true;
            if ((p >> 24) > 200 && r > 200 && g > 200 && b > 200) ink.white = true;
        }
    }
    return ink;
}

// Copies w pixels of each row and leaves out any padding up to the pitch, whose content means
// nothing. The copy stays as it was when the surface is painted again or dropped.
std::vector<std::uint32_t> PixelsOf(const SDL_Surface& s) {
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < s.h; ++y) {
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s.pixels) + y * s.pitch);
        pixels.insert(pixels.end(), row, row + s.w);
    }
    return pixels;
}

class TextRendering : public UiFixture {
protected:
    // A fatal failure in SetUp() keeps the test body from running, so a machine without the font
    // fails here with the locator's reason.
    void SetUp() override {
        std::string error;
        if (!TextRenderer::FontAvailable(&error)) GTEST_FAIL() << error;
    }
    // At size 20 a full-width glyph is about 20 px wide; the widths of 80 and 110 px in the tests
    // rest on that.
    static TextRenderRequest Request(std::string markup) {
        TextRenderRequest r;
        r.markup = std::move(markup);
        r.style.size = 20;
        return r;
    }
};

TEST_F(TextRendering, ChineseRichTextRendersInItsColoursAndIsCached) {
    // Held to the end of the test, so its address cannot be reused and an equal pointer later
    // proves that the block was shared.
    auto plain = TextRenderer::Render(Request("你好世界"));
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->format->format, SDL_PIXELFORMAT_ARGB8888);
    EXPECT_NEAR(plain->w, 80, 8); // four full-width glyphs of 20 px
    const Ink plainInk = InkOf(*plain);
    EXPECT_GT(plainInk.pixels, 100);
    EXPECT_TRUE(plainInk.white);
    EXPECT_FALSE(plainInk.red);

    auto tagged = TextRenderer::Render(Request("你好<color=red>世界</color>"));
    ASSERT_TRUE(tagged);
    // The tags take no room and a colour does not change how far a glyph advances.
    EXPECT_EQ(tagged->w, plain->w);
    const Ink taggedInk = InkOf(*tagged);
    EXPECT_TRUE(taggedInk.red && taggedInk.white);
    // A bigger size tag makes a taller block; an unknown tag shows as text, so the block is wider.
    EXPECT_GT(TextRenderer::Render(Request("你好<size=40>世界</size>"))->h, plain->h);
    EXPECT_GT(TextRenderer::Render(Request("<u>你好世界</u>"))->w, plain->w);

    // The same request again is the very same block.
    EXPECT_EQ(TextRenderer::Render(Request("你好世界")).get(), plain.get());
    // Empty markup gives a null pointer, not a surface of zero size, so callers have to check.
    EXPECT_EQ(TextRenderer::Render(Request("")), nullptr);
}

TEST_F(TextRendering, LinesWrapAtTheWidthAndBreakAtNewlines) {
    TextRenderRequest one = Request("一二三四五六七八九十");
    auto single = TextRenderer::Render(one);
    ASSERT_TRUE(single);
    // Five glyphs take about 100 px and a sixth would need 120, so the ten glyphs make two lines.
    one.wrapWidth = 110; // room for five glyphs
    auto wrapped = TextRenderer::Render(one);
    ASSERT_TRUE(wrapped);
    EXPECT_LE(wrapped->w, 110);
    EXPECT_GE(wrapped->h, 2 * single->h - 4);
    // Latin words move to the next line whole.
    TextRenderRequest words = Request("hello world");
    // Room for "hello" and one letter more. A break inside the word would leave "hello w" as the
    // widest line; a whole-word break leaves "world", and the space at the break adds no width.
    words.wrapWidth = TextRenderer::Render(Request("hello w"))->w;
    auto twoLines = TextRenderer::Render(words);
    EXPECT_EQ(twoLines->w, TextRenderer::Render(Request("world"))->w);
    // A newline at the very end still opens a line, which counts in the height though it is empty.
    EXPECT_EQ(TextRenderer::Render(Request("a\nb"))->h, TextRenderer::Render(Request("a\n"))->h);

    // A closing mark never starts a line: the glyph before it goes down with it.
    TextRenderRequest sentence = Request("一二三四五。");
    // Five glyphs fill the line exactly. Breaking right before the mark would give a block five
    // glyphs wide; taking 五 down as well gives lines of four and two.
    sentence.wrapWidth = TextRenderer::Render(Request("一二三四五"))->w; // no room for the mark
    auto marked = TextRenderer::Render(sentence);
    ASSERT_TRUE(marked);
    EXPECT_EQ(marked->w, TextRenderer::Render(Request("一二三四"))->w) << "the first line ends before 五";
    EXPECT_GE(marked->h, 2 * single->h - 4);
}

TEST_F(TextRendering, ASizedBlockIsPaintedWhenItsPixelsAreFirstNeededAndOnlyThen) {
    // A block painted earlier for the same request would come back with ink in it and spoil the
    // check for an unpainted one.
    TextRenderer::ClearCache();
    const TextRenderRequest request = Request("先量后画<color=red>字</color>");
    const auto sized = TextRenderer::RenderSized(request);
    ASSERT_TRUE(sized);
    EXPECT_GT(sized->w, 0);
    EXPECT_EQ(InkOf(*sized).pixels, 0) << "laid out and sized, not painted";
    const auto rendered = TextRenderer::Render(request);
    EXPECT_EQ(rendered, sized) << "one block for the request, painted now";
    const Ink ink = InkOf(*rendered);
    EXPECT_GT(ink.pixels, 100);
    EXPECT_TRUE(ink.red);
    const std::vector<std::uint32_t> painted = PixelsOf(*rendered);
    // Painting a second time over the first could change the partly covered edge pixels, so the
    // comparison is of whole pixels and not of an ink count.
    TextRenderer::EnsurePainted(rendered);
    EXPECT_EQ(PixelsOf(*rendered), painted) << "painted once";
    TextRenderer::ClearCache();
    EXPECT_EQ(PixelsOf(*TextRenderer::Render(request)), painted) << "the glyphs already cached paint alike";
}

TEST_F(TextRendering, TheWidgetDrawsItsBlockAlignedInItsRectangle) {
    // The centre of this rectangle is (100 + 300 / 2, 100 + 60 / 2) = (250, 130), which the
    // block's centre has to match within a pixel.
    SceneObject* o = Widget("line", {100, 100, 300, 60});
    auto* text = o->AddComponent<Text>();
    text->text = "对话";
    text->fontSize = 20;
    text->alignment = TextAnchor::MiddleCenter;
    text->color = {1, 1, 1, 0.5f};
    std::vector<UiDrawCommand> commands;
    events->CollectDrawCommands(engine, commands);
    ASSERT_EQ(commands.size(), 1u);
    const UiDrawCommand& c = commands[0];
    EXPECT_EQ(c.kind, UiDrawKind::Text);
    ASSERT_TRUE(c.surface);
    EXPECT_FLOAT_EQ(c.rect.width, float(c.surface->w));
    EXPECT_NEAR(c.rect.center().x, 250, 1);
    EXPECT_NEAR(c.rect.center().y, 130, 1);
    EXPECT_FLOAT_EQ(c.color.a, 0.5f); // alpha is the renderer's, not baked in
    // The pointer and the width are copied out because `c` refers into `commands` and dangles once
    // that is cleared.
    SDL_Surface* first = c.surface.get();
    const float firstWidth = c.rect.width;

    // Setting the same text again renders nothing new; a new text does.
    commands.clear();
    text->text = "对话";
    events->CollectDrawCommands(engine, commands);
    EXPECT_EQ(commands[0].surface.get(), first);
    text->text = "对话框";
    commands.clear();
    events->CollectDrawCommands(engine, commands);
    EXPECT_NE(commands[0].surface.get(), first);
    EXPECT_GT(commands[0].rect.width, firstWidth);

    // So does a change of style alone, the text staying.
    const SDL_Surface* longer = commands[0].surface.get();
    const float longerHeight = commands[0].rect.height;
    text->fontSize = 30;
    commands.clear();
    events->CollectDrawCommands(engine, commands);
    EXPECT_NE(commands[0].surface.get(), longer);
    EXPECT_GT(commands[0].rect.height, longerHeight);
}

TEST(FontLocatorTest, FindsTheChineseFont) {
    std::string error;
    const auto path = FontLocator::FindCjkFont(error);
    EXPECT_FALSE(path.empty()) << error;
    EXPECT_TRUE(error.empty());
}

} // namespace

TEST_F(TextRendering, AWidgetDrawsWhatTheTranslatorHookGivesAtEachDrawUnlessItsTextIsNotTranslated) {
    std::string shown = "Dialogue";
    // The hook returns a pointer to the text to show, or null to keep the original. It points at
    // the local `shown`, so assigning to that string changes the answer without another Set(), and
    // the hook has to be removed before the string goes out of scope.
    TextTranslator::Set([&shown](const std::string& text) { return text == "对话" ? &shown : nullptr; });
    SceneObject* o = Widget("line", {100, 100, 300, 60});
    auto* text = o->AddComponent<Text>();
    text->text = "对话";
    text->fontSize = 20;
    // Returns the surface pointer by value, so the block outlives the local command list.
    // ASSERT_EQ cannot be used in a lambda that returns a value, hence the check for an empty list
    // after the EXPECT_EQ.
    auto draw = [&] {
        std::vector<UiDrawCommand> commands;
        events->CollectDrawCommands(engine, commands);
        EXPECT_EQ(commands.size(), 1u);
        return commands.empty() ? nullptr : commands[0].surface;
    };
    // The hook has an answer for this text, so seeing the original proves that the flag bypasses
    // it.
    text->translate = false;
    EXPECT_EQ(text->shownText(), "对话");
    const auto chinese = draw();
    ASSERT_TRUE(chinese);

    text->translate = true;
    EXPECT_EQ(text->shownText(), "Dialogue");
    const auto english = draw();
    ASSERT_TRUE(english);
    EXPECT_NE(english.get(), chinese.get());
    EXPECT_GT(english->w, chinese->w);

    // The hook's answer changes (another language): the next draw shows it.
    shown = "Dialog";
    // No field of the widget has changed since the last draw, so a widget that compared only its
    // own fields would still show the old block.
    EXPECT_NE(draw().get(), english.get());
    EXPECT_EQ(text->text, "对话") << "the widget's own text is left alone";

    // No hook: every text as written.
    TextTranslator::Set({});
    EXPECT_EQ(text->shownText(), "对话");
    // The request is the same as in the first draw, so the same block comes back; `chinese` has
    // kept it alive.
    EXPECT_EQ(draw().get(), chinese.get());
}
