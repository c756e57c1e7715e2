/*
 * Checks and converts JSON values while m_path records where reading stands, so that an error can
 * name the spot. Scope objects lengthen the path and cut it back when destroyed, so they must end
 * in the reverse order of their creation. The readers are handed the value itself and use the path
 * only when Fail builds its message, so a caller opens the Scope before reading.
 */
#include "engine/animation/internal/JsonCursor.h"

#include "engine/core/Codec.h"

#include <algorithm>

namespace bb::internal {

JsonCursor::Scope::Scope(JsonCursor& cursor, std::string segment)
    : m_cursor(cursor), m_length(cursor.m_path.size()) {
    // A dot goes before member names only: at "bones", the segment "hip" gives "bones.hip", while
    // "[2]" gives "bones[2]". m_length was taken before this, so the destructor drops the dot too.
    if (!segment.empty() && segment.front() != '[' && !m_cursor.m_path.empty()) m_cursor.m_path += '.';
    m_cursor.m_path += segment;
}

JsonCursor::Scope::~Scope() {
    m_cursor.m_path.resize(m_length);
}

std::string JsonCursor::Where() const {
    return m_path.empty() ? m_file : m_file + ": " + m_path;
}

void JsonCursor::Fail(std::string_view message) const {
    throw JsonPathError(Where() + ": " + std::string(message));
}

void JsonCursor::CheckKeys(const Json& object, std::initializer_list<std::string_view> allowed) const {
    ExpectObject(object);
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (std::find(allowed.begin(), allowed.end(), it.key()) != allowed.end()) continue;
        std::string names;
        for (std::string_view a : allowed)
            names += (names.empty() ? "" : ", ") + std::string(a);
        Fail("unknown key \"" + it.key() + "\" (expected " + names + ")");
    }
}

void JsonCursor::ExpectObject(const Json& j) const {
    if (!j.is_object()) Fail("expected an object");
}

void JsonCursor::ExpectArray(const Json& j) const {
    if (!j.is_array()) Fail("expected a list");
}

std::string JsonCursor::String(const Json& j) const {
    if (!j.is_string()) Fail("expected a string");
    return j.get<std::string>();
}

float JsonCursor::Number(const Json& j) const {
    if (!j.is_number()) Fail("expected a number");
    return j.get<float>();
}

Color JsonCursor::ReadColor(const Json& j) const {
    // The scene codec's colour rules, so skeletons and scenes write colours alike.
    LoadContext ctx;
    Color c;
    if (!bb::ReadColor(j, c, ctx)) {
        // Only the first error is reported. A leading ": " is cut because Fail puts its own after
        // the path.
        const std::string& e = ctx.errors.front();
        Fail(e.starts_with(": ") ? e.substr(2) : e);
    }
    return c;
}

Vec2 JsonCursor::Point(const Json& j) const {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) Fail("expected [x, y]");
    return {j[0].get<float>(), j[1].get<float>()};
}

std::string JsonCursor::RequiredString(const Json& object, const char* key) {
    auto it = object.find(key);
    // Fails before the Scope opens, so the message carries the path of the enclosing object.
    if (it == object.end()) Fail(std::string("missing \"") + key + "\"");
    Scope s(*this, key);
    return String(*it);
}

} // namespace bb::internal
