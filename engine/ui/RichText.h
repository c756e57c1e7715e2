#pragma once
// Rich text: the markup of the text widget. Known tags, with their closing tags:
//   <b>...</b>  <i>...</i>  <color=NAME or #RRGGBB or #RRGGBBAA>...</color>  <size=N>...</size>
// Tags nest. A tag that is unknown, malformed, or left without its partner (an opening tag never
// closed, a closing tag with nothing open of its kind) is shown as plain text, so a broken line is
// still readable. A closing tag ends the innermost open tag of its kind; tags opened inside it and
// not yet closed are shown as text.

#include "engine/core/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace bb {

struct TextStyle {
    bool bold = false;
    bool italic = false;
    Color color;
    int size = 24; // pixels of the font's em at scale 1
    bool operator==(const TextStyle&) const = default;
};

// A stretch of visible text in one style (UTF-8).
struct TextRun {
    std::string text;
    TextStyle style;
    bool operator==(const TextRun&) const = default;
};

// Splits `markup` into styled runs, starting from `base`. Adjacent runs of the same style are merged,
// so '<b>H</b><b>i</b>' gives one bold run "Hi". Never fails.
std::vector<TextRun> ParseRichText(std::string_view markup, const TextStyle& base);

// The colour a <color=...> value names: a name (red, white, ...) or #RRGGBB / #RRGGBBAA.
bool ParseRichTextColor(std::string_view value, Color& out);

// Largest value <size=N> accepts; a larger one is a broken tag.
inline constexpr int kMaxRichTextSize = 512;

} // namespace bb
