#pragma once
// QuickJsonParser: the common case of ParseJson, several times quicker than the JSON library's own
// parser. It reads plain JSON straight into the library's values and declines everything else: a
// syntax error, a byte-order mark, a \u escape, a duplicate key, an integer of more than 18 digits, a
// number out of a double's range, nesting deeper than kMaxJsonDepth. The library then reads what was
// declined, so results and error messages stay the library's.

#include <string_view>

namespace bb::internal {

template <class J> class QuickJsonParser {
public:
    // True with `out` set to what the library would read from `text`; false, `out` untouched, for
    // text this parser leaves to the library.
    static bool Parse(std::string_view text, J& out);
};

} // namespace bb::internal
