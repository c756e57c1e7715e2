#include "engine/ui/RichText.h"

#include <gtest/gtest.h>

using namespace bb;

namespace {

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kRed{1, 0, 0, 1};

TextStyle Base() {
    return TextStyle{false, false, kWhite, 24};
}
TextStyle With(bool bold, bool italic, Color color = kWhite, int size = 24) {
    return {bold, italic, color, size};
}

struct Case {
    const char* markup;
    std::vector<TextRun> runs;
};

TEST(RichText, ParsesNestingUnknownAndUnbalancedTags) {
    const std::vector<Case> cases = {
        {"plain", {{"plain", Base()}}},
        {"a<b>bc</b>d", {{"a", Base()}, {"bc", With(true, false)}, {"d", Base()}}},
        // Nesting: the inner tag adds to the outer one and ends first.
        {"<b>x<i>y</i>z</b>", {{"x", With(true, false)}, {"y", With(true, true)}, {"z", With(true, false)}}},
        {"<color=red><size=40>big</size>red</color>",
         {{"big", With(false, false, kRed, 40)}, {"red", With(false, false, kRed)}}},
        {"<color=#00FF0080>g</color>", {{"g", With(false, false, {0, 1, 0, 128 / 255.0f})}}},
        // A typewriter's per-character form merges back into one run.
        {"<b>H</b><b>i</b>", {{"Hi", With(true, false)}}},
        // Unknown or malformed tags are text.
        {"<u>x</u>", {{"<u>x</u>", Base()}}},
        {"<color=nocolor>x</color>", {{"<color=nocolor>x</color>", Base()}}},
        {"<size=abc>x</size>", {{"<size=abc>x</size>", Base()}}},
        {"<size=0>x</size>", {{"<size=0>x</size>", Base()}}},
        {"<color=#12345>x</color>", {{"<color=#12345>x</color>", Base()}}},
        // Unbalanced: an opening tag never closed, a closing tag with nothing open.
        {"<b>open", {{"<b>open", Base()}}},
        {"close</i>", {{"close</i>", Base()}}},
        // A '<' without a '>' later, and one before a real tag.
        {"1 < 2", {{"1 < 2", Base()}}},
        {"1 < 2 <b>x</b>", {{"1 < 2 ", Base()}, {"x", With(true, false)}}},
        // Crossed tags: </b> ends the bold; the <i> opened inside it stays open and shows as text.
        {"<b><i>x</b>y</i>", {{"<i>x", With(true, false)}, {"y</i>", Base()}}},
        // Chinese text passes through untouched.
        {"<color=yellow>你好</color>，世界",
         {{"你好", With(false, false, {1, 1, 0, 1})}, {"，世界", Base()}}},
        {"", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseRichText(c.markup, Base()), c.runs) << c.markup;
    }
}

TEST(RichText, ColorValuesByNameAndHex) {
    Color c;
    ASSERT_TRUE(ParseRichTextColor("#FF8000", c));
    EXPECT_EQ(c, (Color{1, 128 / 255.0f, 0, 1}));
    ASSERT_TRUE(ParseRichTextColor("white", c));
    EXPECT_EQ(c, kWhite);
    EXPECT_FALSE(ParseRichTextColor("#GG0000", c));
    EXPECT_FALSE(ParseRichTextColor("Red", c)); // names are lower case, as the tags are
    EXPECT_FALSE(ParseRichTextColor("", c));
}

} // namespace
