/*
 * Checks the UTF-8 decoder in two ways: against a table of hand-picked sequences, and against the
 * JSON library on random bytes. The helpers walk a text by the length each decode returns, and
 * build either code points or a repaired string. The repaired string must equal what the library
 * writes with its replacing handler, and validity must agree with what its strict mode accepts.
 */
#include "engine/io/Utf8.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

namespace bb {
namespace {

std::u32string DecodeAll(std::string_view text) {
    std::u32string out;
    for (std::size_t at = 0; at < text.size();) {
        const Utf8::CodePoint c = Utf8::Decode(text, at);
        // The walk advances by this length, so inside the text it has to be at least 1 even for
        // ill-formed bytes.
        EXPECT_GE(c.length, 1u);
        out += c.value;
        at += c.length;
    }
    return out;
}

// The text with each ill-formed part replaced by U+FFFD, as our decoder sees it.
std::string Replaced(std::string_view text) {
    std::string out;
    for (std::size_t at = 0; at < text.size();) {
        const Utf8::CodePoint c = Utf8::Decode(text, at);
        if (c.valid) {
            out.append(text.substr(at, c.length));
        } else {
            // These three bytes are U+FFFD in UTF-8, added once per ill-formed part however many
            // bytes that part has.
            out += "\xEF\xBF\xBD";
        }
        at += c.length;
    }
    return out;
}

// The text as the save writer's JSON library writes it and reads it back.
std::string AsSaved(const std::string& text) {
    // Compact output, non-ASCII left unescaped, and ill-formed bytes replaced instead of raising
    // an error.
    const std::string dumped =
        nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return nlohmann::json::parse(dumped).get<std::string>();
}

// Whether the JSON library, told to be strict, takes the text as UTF-8.
bool StrictlyWritable(const std::string& text) {
    // A plain dump uses the strict handler, which throws type_error on ill-formed UTF-8.
    try {
        static_cast<void>(nlohmann::json(text).dump());
        return true;
    } catch (const nlohmann::json::type_error&) {
        return false;
    }
}

TEST(Utf8, DecodesWellFormedTextAndReplacesEachIllFormedPartOnce) {
    // A cut but so far correct prefix, such as E4 B8, becomes one replacement. Bytes that can't
    // start or continue a sequence get one each, so E0 80 80 gives three.
    const struct {
        const char* name;
        std::string text;
        std::u32string decoded;
    } cases[] = {
        {"ascii and Chinese", "A\xE9\x86\x92", U"A醒"},
        {"four bytes", "\xF0\x9F\x90\x9B", U"\U0001F41B"},
        {"stray continuation",
         "\x80"
         "A",
         U"\uFFFDA"},
        {"cut before a new character",
         "\xE4\xB8"
         "A",
         U"\uFFFDA"},
        {"cut at the end", "A\xE4\xB8", U"A\uFFFD"},
        {"overlong", "\xC0\x80", U"\uFFFD\uFFFD"},
        {"overlong three bytes", "\xE0\x80\x80", U"\uFFFD\uFFFD\uFFFD"},
        {"surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
        {"past U+10FFFF", "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"not a lead byte", "\xF8\x88\x80\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DecodeAll(c.text), c.decoded);
        // No case holds a genuine U+FFFD, so finding one in the expected text means the input was
        // ill-formed.
        EXPECT_EQ(Utf8::IsValid(c.text), c.decoded.find(Utf8::kReplacement) == std::u32string::npos);
    }
    EXPECT_EQ(Utf8::Decode("A", 1).length, 0u) << "nothing past the end";
}

TEST(Utf8, ReplacesExactlyWhatTheSaveWriterReplaces) {
    // Random bytes weighted towards the lead and continuation bytes where decoders disagree.
    std::mt19937 random(13);
    const std::vector<unsigned char> interesting = {0x41, 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF, 0xC0, 0xC2,
                                                    0xDF, 0xE0, 0xE4, 0xED, 0xEF, 0xF0, 0xF4, 0xF5, 0xFF};
    for (int round = 0; round < 5000; ++round) {
        std::string text;
        // Lengths run from 0 to 7, so empty texts and cut sequences both occur.
        const int length = static_cast<int>(random() % 8);
        for (int i = 0; i < length; ++i) {
            // Three in four bytes come from the list; the rest span 0x20 to 0xFF.
            const bool pick = random() % 4 != 0;
            text +=
                static_cast<char>(pick ? interesting[random() % interesting.size()] : 0x20 + random() % 0xE0);
        }
        ASSERT_EQ(Replaced(text), AsSaved(text)) << testing::PrintToString(text);
        ASSERT_EQ(Utf8::IsValid(text), StrictlyWritable(text)) << testing::PrintToString(text);
    }
}

} // namespace
} // namespace bb
