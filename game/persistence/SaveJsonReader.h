#pragma once
// SaveJsonReader: parses a save file's text into a JSON value that keeps the members in file order
// and holds every non-integer number exactly as the float its text denotes, so a float written in
// its shortest form reads back to the very same float (going through double can round twice).

#include "engine/io/ReadStatus.h"

#include <nlohmann/json.hpp>
#include <string_view>

namespace game {

class SaveJsonReader {
public:
    using Json = nlohmann::ordered_json;

    // The value `text` holds into `out`, or a failure with the reason: "the file is empty" for no
    // text or only white space, "not valid JSON (...)" for a syntax error, truncation, trailing
    // text, bytes that are not UTF-8, a NUL byte or nesting deeper than bb::kMaxJsonDepth. A member named
    // twice keeps its first place and last value.
    static bb::ReadStatus Parse(std::string_view text, Json& out);
};

} // namespace game
