// The quick parser must read exactly what the JSON library reads (values and their number types, key
// order in ordered documents) and decline everything else, so that the library names every fault.

#include "engine/io/internal/QuickJsonParser.h"

#include "engine/io/JsonReader.h"

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <string>

namespace bb {
namespace {

using Json = nlohmann::json;
using Ordered = nlohmann::ordered_json;

// Equal values of equal types all the way down (the library's == takes 1 and 1.0 for equal).
template <class J> bool Same(const J& a, const J& b) {
    // Compared first because the library has separate types for signed, unsigned and floating
    // numbers, so 1 and 1.0 already differ here.
    if (a.type() != b.type()) return false;
    if (a.is_object()) {
        if (a.size() != b.size()) return false;
        // Steps through both objects together, which makes key order count for ordered documents.
        // The size check above keeps y from running past the end.
        for (auto x = a.begin(), y = b.begin(); x != a.end(); ++x, ++y) {
            if (x.key() != y.key() || !Same(x.value(), y.value())) return false;
        }
        return true;
    }
    if (a.is_array()) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (!Same(a[i], b[i])) return false;
        }
        return true;
    }
    // The sign is compared separately because 0.0 == -0.0 is true, and a lost minus would go
    // unnoticed.
    if (a.is_number_float())
        return std::signbit(a.template get<double>()) == std::signbit(b.template get<double>()) && a == b;
    return a == b;
}

// Whether the library accepts `text`, and if so what the quick parser must give.
template <class J> void ExpectAsTheLibrary(const std::string& text, bool quick) {
    // The library's result is the reference. A text it rejects must be declined, and a text the
    // quick parser reads must give the same document. If quick is true, declining is a failure
    // too; if false, both outcomes are accepted, so a caller that demands a refusal has to check
    // that itself.
    J library;
    bool accepted = true;
    try {
        library = J::parse(text);
    } catch (const nlohmann::json::exception&) {
        accepted = false;
    }
    // A marker value that shows whether a declined text has changed the output.
    J ours = J("untouched");
    const bool read = internal::QuickJsonParser<J>::Parse(text, ours);
    if (read) {
        ASSERT_TRUE(accepted) << "the quick parser read what the library rejects: " << text;
        EXPECT_TRUE(Same(ours, library))
            << text << "\nquick:   " << ours.dump() << "\nlibrary: " << library.dump();
    } else {
        EXPECT_EQ(ours, J("untouched")) << "a declined text leaves the output alone";
    }
    if (quick) {
        EXPECT_TRUE(read) << "declined: " << text;
    }
}

TEST(QuickJsonParser, ReadsPlainJsonAsTheLibraryDoes) {
    // Each text must be read, not merely declined. The numbers include integers of 18 digits,
    // which fit in 64 bits whatever their digits, negative zero in both integer and decimal form,
    // and doubles at the largest and smallest sizes.
    const char* cases[] = {
        R"({"objects": [{"id": "a", "position": [1.5, -2, 0], "active": false, "parent": null}]})",
        " \t\r\n[ ] ",
        "{}",
        R"({"zeta": 1, "alpha": {"b": [], "a": {}}, "mid": [[[["deep"]]]]})",
        R"(["\"\\\/\b\f\n\r\t", "", "a)"
        "\x7f"
        R"(b"])",
        "[\"\xE4\xBD\xA0\xE5\xA5\xBD \xF0\x9F\x90\x9B \xC3\xA9 \xED\x9F\xBF \xEE\x80\x80 \xF4\x8F\xBF\xBF "
        "\xE0\xA0\x80 \xF0\x90\x80\x80 \xDF\xBF\"]",
        "[0, -0, 7, -7, 123456789012345678, -123456789012345678]",
        "[0.0, -0.0, 0.1, 1e5, 1E+5, 2.5e-3, -1.25E2, 1.7976931348623157e308, 2.2250738585072014e-308]",
        "[4.9e-324, 0.30000000000000004, 9007199254740993.0, 123456789012345678901234567890.5]",
        "true",
        "\"top\"",
        "-3",
        "null",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        ExpectAsTheLibrary<Json>(text, true);
        ExpectAsTheLibrary<Ordered>(text, true);
    }
}

TEST(QuickJsonParser, LeavesFaultsAndRareFormsToTheLibrary) {
    // The first group is invalid JSON, the second valid JSON that is nonetheless declined, such as
    // a repeated key or an integer of 19 digits. The elements are std::string so that a text can
    // carry a NUL, given with its length.
    const std::string cases[] = {
        // Faults the library names.
        "",
        "   ",
        "[1,]",
        "{\"a\": 1,}",
        "[1 2]",
        "{\"a\" 1}",
        "{1: 2}",
        "{\"a\": }",
        "[",
        "]",
        "{\"a\": [1}",
        "01",
        "1.",
        ".5",
        "-",
        "+1",
        "1e",
        "1e+",
        "--1",
        "0x10",
        "NaN",
        "Infinity",
        "tru",
        "nul",
        "falsey",
        "\"cut",
        "\"\\x\"",
        "\"\\",
        "'single'",
        "[1] /* note */",
        "// note\n[1]",
        "[1] [2]",
        std::string("\"a\x01z\""),
        std::string("[\"\t\"]"),
        std::string("[1]\0", 4),
        "\"\xC0\x80\"",
        "\"\xC1\xBF\"",
        "\"\xE0\x9F\xBF\"",
        "\"\xED\xA0\x80\"",
        "\"\xF0\x8F\xBF\xBF\"",
        "\"\xF4\x90\x80\x80\"",
        "\"\xF5\x80\x80\x80\"",
        "\"\xE4\xB8\"",
        "\"\xE4\xB8"
        "x\"",
        "\"\x80\"",
        "\"\xFF\"",
        "[1e999]",
        "[-1e999]",
        // Forms the library reads but this parser leaves to it.
        "\xEF\xBB\xBF{\"a\": 1}",
        R"(["\u00e9"])",
        R"(["\ud83d\udc1b"])",
        R"({"a": 1, "a": 2})",
        "[1234567890123456789]",
        "[-9223372036854775808]",
        "[18446744073709551616]",
        "[1e-400]",
        std::string(kMaxJsonDepth + 1, '[') + std::string(kMaxJsonDepth + 1, ']'),
    };
    for (const std::string& text : cases) {
        // Cuts the trace short, as the nesting case alone is over a thousand characters long.
        SCOPED_TRACE(text.substr(0, 40));
        ExpectAsTheLibrary<Json>(text, false);
        ExpectAsTheLibrary<Ordered>(text, false);
        Json out;
        // The helper was called with false and would let a successful read pass, so the refusal is
        // demanded here.
        EXPECT_FALSE(internal::QuickJsonParser<Json>::Parse(text, out));
    }
    Json out;
    // Exactly at the cap, one level less than the last case above, to fix the limit from both
    // sides.
    const std::string deepest = std::string(kMaxJsonDepth, '[') + std::string(kMaxJsonDepth, ']');
    EXPECT_TRUE(internal::QuickJsonParser<Json>::Parse(deepest, out)) << "the deepest nesting allowed";
}

// Damaged copies of a file of every kind of value: whatever the quick parser reads, the library
// reads alike, and nothing the library rejects gets through.
TEST(QuickJsonParser, DamagedTextIsReadAsTheLibraryReadsItOrDeclined) {
    const std::string original =
        "{\"objects\": [{\"id\": \"plate-3\", \"position\": [12.5, -3, 0], \"active\": true, \"parent\": "
        "null,"
        " \"text\": \"\xE4\xBD\xA0\\n\\\"ok\\\"\", \"n\": [0, -0.5e2, 1E3, 42]}, {}, []]}";
    // Mostly characters that carry meaning in JSON, plus single bytes of multi-byte characters and
    // a control character, so that an edit is likely to hit a rule of the grammar or of UTF-8.
    const std::string alphabet = "{}[]:,\"\\ -+.0123456789eEtrufalsn\xE4\xBD\x80\x01";
    // The seed is fixed and the sequence of mt19937 is set by the standard, so a failing round
    // comes back on the next run.
    std::mt19937 random(20261231);
    for (int round = 0; round < 4000; ++round) {
        std::string text = original;
        const int edits = 1 + static_cast<int>(random() % 3);
        for (int e = 0; e < edits; ++e) {
            // Can equal the length of the text. Inserting there appends, while erasing and
            // overwriting need an existing character and are skipped.
            const std::size_t at = random() % (text.size() + 1);
            const char c = alphabet[random() % alphabet.size()];
            switch (random() % 3) {
            case 0:
                text.insert(at, 1, c);
                break;
            case 1:
                if (at < text.size()) text.erase(at, 1);
                break;
            default:
                if (at < text.size()) text[at] = c;
                break;
            }
        }
        SCOPED_TRACE(text);
        // Passes false because a damaged text may be still valid or not, and declining is correct
        // in either case; only a wrong read fails.
        ExpectAsTheLibrary<Json>(text, false);
        ExpectAsTheLibrary<Ordered>(text, false);
        // An ASSERT in the helper leaves only the helper, so the loop has to stop by itself;
        // otherwise thousands of rounds could repeat the same fault.
        if (HasFailure()) return;
    }
}

// Goes through ParseJson, where a text the quick parser declines still ends in a full message. The
// cut text has 11 characters, so its fault is at column 12, just past the end; the NUL offset
// counts from 0, hence 3 after "[1]".
TEST(QuickJsonParser, ParseJsonStillNamesTheFaultsTheLibraryFinds) {
    const struct {
        std::string text;
        std::string message;
    } cases[] = {
        {"{\"a\": [1, 2",
         "f.json: not valid JSON (parse error at line 1, column 12: syntax error while parsing "
         "array - unexpected end of input; expected ']')"},
        {std::string("[1]\0", 4), "f.json: not valid JSON (a NUL byte at offset 3)"},
        {std::string(kMaxJsonDepth + 1, '['),
         "f.json: not valid JSON (nested deeper than 512 levels at line 1, "
         "column 513)"},
    };
    for (const auto& c : cases) {
        Json out;
        EXPECT_EQ(ParseJson(c.text, "f.json", out).message(), c.message);
        // A failed parse leaves nothing half-read in the output.
        EXPECT_TRUE(out.is_null());
    }
    Json out;
    // Three forms the quick parser declines, in one valid document. The later of the two "a"
    // members wins, and 18446744073709551616 is one above the largest unsigned 64-bit integer, so
    // it is read as a floating number.
    ASSERT_TRUE(ParseJson(R"({"a": "\u00e9", "a": 2, "b": 18446744073709551616})", "f.json", out));
    EXPECT_EQ(out["a"], 2);
    EXPECT_TRUE(out["b"].is_number_float());
}

} // namespace
} // namespace bb
