#pragma once
// UTF-8 stepping for the typewriter: a "character" is one code point, never part of one.

#include <cstddef>
#include <string_view>

namespace game::internal {

// The byte length of the well-formed code point at `at` (1 to 4), or 0 if the bytes there are not
// one (a stray continuation byte, a cut sequence, an overlong form, a surrogate, past U+10FFFF).
std::size_t CodePointLength(std::string_view text, std::size_t at);

// True if `text` is well-formed UTF-8 throughout.
bool IsValidUtf8(std::string_view text);

} // namespace game::internal
