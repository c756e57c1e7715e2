#include "engine/io/Utf8.h"

namespace bb {

namespace {

struct Lead {
    std::size_t length;      // of the whole sequence; 0: the byte starts none
    unsigned char low, high; // the range the second byte must be in
};

// The well-formed sequences of Unicode's table 3-7: the second byte's range depends on the lead, which
// rules out overlong forms, surrogates and values past U+10FFFF at the earliest byte.
Lead LeadOf(unsigned char byte) {
    if (byte < 0x80) return {1, 0, 0};
    if (byte >= 0xC2 && byte <= 0xDF) return {2, 0x80, 0xBF};
    if (byte == 0xE0) return {3, 0xA0, 0xBF};
    if (byte == 0xED) return {3, 0x80, 0x9F};
    if (byte >= 0xE1 && byte <= 0xEF) return {3, 0x80, 0xBF};
    if (byte == 0xF0) return {4, 0x90, 0xBF};
    if (byte >= 0xF1 && byte <= 0xF3) return {4, 0x80, 0xBF};
    if (byte == 0xF4) return {4, 0x80, 0x8F};
    return {0, 0, 0};
}

} // namespace

Utf8::CodePoint Utf8::Decode(std::string_view text, std::size_t at) {
    if (at >= text.size()) return {};
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[at + k]); };
    const Lead lead = LeadOf(byte(0));
    if (lead.length == 0) return {kReplacement, 1, false};
    if (lead.length == 1) return {byte(0), 1, true};
    char32_t value = byte(0) & (0x7F >> lead.length);
    for (std::size_t k = 1; k < lead.length; ++k) {
        // A byte that cannot continue ends the ill-formed part before it; it is read afresh.
        if (at + k >= text.size()) return {kReplacement, k, false};
        const unsigned char low = k == 1 ? lead.low : 0x80;
        const unsigned char high = k == 1 ? lead.high : 0xBF;
        if (byte(k) < low || byte(k) > high) return {kReplacement, k, false};
        value = (value << 6) | (byte(k) & 0x3F);
    }
    return {value, lead.length, true};
}

bool Utf8::IsValid(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        // Most of our text is ASCII: a byte below 0x80 is a whole code point.
        if (static_cast<unsigned char>(text[at]) < 0x80) {
            ++at;
            continue;
        }
        const CodePoint c = Decode(text, at);
        if (!c.valid) return false;
        at += c.length;
    }
    return true;
}

} // namespace bb
