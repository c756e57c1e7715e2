/*
 * Measures and checks UTF-8 one code point at a time; the validity check repeats the single step
 * from the start until the end or the first failure.
 */
#include "game/dialogue/internal/Utf8.h"

namespace game::internal {

std::size_t CodePointLength(std::string_view text, std::size_t at) {
    if (at >= text.size()) return 0;
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[at + k]); };
    const unsigned char lead = byte(0);
    const std::size_t length = lead < 0x80           ? 1
                               : (lead >> 5) == 0x6  ? 2
                               : (lead >> 4) == 0xE  ? 3
                               : (lead >> 3) == 0x1E ? 4
                                                     : 0;
    if (length == 0 || at + length > text.size()) return 0;
    // Keeps the lead byte's payload bits: for length 3 the mask is 0x0F.
    char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(k) >> 6) != 0x2) return 0;
        cp = (cp << 6) | (byte(k) & 0x3F);
    }
    // Indexed by length, the smallest value that needs that many bytes: C0 80 decodes to 0, below
    // 0x80, and is refused.
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kSmallest[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return length;
}

bool IsValidUtf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = CodePointLength(text, at);
        // A zero length would never advance the loop.
        if (length == 0) return false;
        at += length;
    }
    return true;
}

} // namespace game::internal
