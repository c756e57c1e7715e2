#pragma once
// UTF-8 decoding for text the game shows and the text its files hold. Bytes that are not well-formed
// UTF-8 (a stray continuation byte, a cut sequence, an overlong form, a surrogate, a value past
// U+10FFFF) decode as U+FFFD, one for each maximal ill-formed part: the replacement the JSON library
// makes when the save writer writes such text, so a string shows as it will be saved.

#include <cstddef>
#include <string_view>

namespace bb {

class Utf8 {
public:
    static constexpr char32_t kReplacement = 0xFFFD;

    struct CodePoint {
        char32_t value = kReplacement;
        std::size_t length = 0; // bytes taken: 1 to 4, 0 only at or past the end of the text
        bool valid = false;     // false when `value` stands in for ill-formed bytes
    };

    // The code point that starts at byte `at` of `text`.
    static CodePoint Decode(std::string_view text, std::size_t at);
    // True if `text` is well-formed UTF-8 throughout.
    static bool IsValid(std::string_view text);
};

} // namespace bb
