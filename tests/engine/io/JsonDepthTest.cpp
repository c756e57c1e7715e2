// What every JSON file we read must not hold: nesting deeper than the cap (reported where it goes
// too deep, before any reader walks it) or a NUL byte.

#include "engine/io/JsonReader.h"

#include <gtest/gtest.h>
#include <string>

namespace {

std::string Nested(int depth, char open = '[', char close = ']') {
    return std::string(static_cast<std::size_t>(depth), open) +
           std::string(static_cast<std::size_t>(depth), close);
}

TEST(JsonDepth, TextNestedDeeperThanTheCapIsNotValidJsonAndSaysWhere) {
    const std::string objects = [] {
        std::string s;
        for (int i = 0; i < bb::kMaxJsonDepth + 1; ++i)
            s += "{\"a\":";
        s += "1";
        return s + std::string(bb::kMaxJsonDepth + 1, '}');
    }();
    const struct {
        std::string text;
        std::string error; // empty: parses
    } cases[] = {
        {Nested(bb::kMaxJsonDepth), ""},
        {Nested(bb::kMaxJsonDepth + 1),
         "f.json: not valid JSON (nested deeper than 512 levels at line 1, column 513)"},
        {"{\"k\":\n" + Nested(100000),
         "f.json: not valid JSON (nested deeper than 512 levels at line 2, column 512)"},
        {objects, "f.json: not valid JSON (nested deeper than 512 levels at line 1, column 2561)"},
        // Many brackets side by side are shallow.
        {"[" +
             [] {
                 std::string s;
                 for (int i = 0; i < 2000; ++i)
                     s += "{\"a\":[1]},";
                 return s;
             }() +
             "{}]",
         ""},
        // Brackets in strings are text, escaped quotes included.
        {"[\"" + Nested(1000) + "\\\"" + Nested(1000) + "\"]", ""},
        // An even run of backslashes ends the string at the quote after it, an odd run does not.
        {R"(["a\\",)" + Nested(600) + "]",
         "f.json: not valid JSON (nested deeper than 512 levels at line 1, column 519)"},
        {R"(["a\\\")" + Nested(600) + R"("])", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40));
        nlohmann::json out;
        const bb::ReadStatus status = bb::ParseJson(c.text, "f.json", out);
        EXPECT_EQ(status.message(), c.error);
        EXPECT_EQ(status.ok(), c.error.empty());
    }
}

TEST(JsonDepth, ANulByteIsDamageNotTheEndOfTheText) {
    nlohmann::json out;
    const bb::ReadStatus status = bb::ParseJson(std::string("{\"a\": 1}\n\0{\"b\": 2}", 18), "f.json", out);
    EXPECT_EQ(status.message(), "f.json: not valid JSON (a NUL byte at offset 9)");
}

} // namespace
