#pragma once
// JsonCursor: walks a JSON document while keeping the path it is at ("animations.walk.bones.hip
// .rotate[2].angle"), so a reader can stop at the first problem with a message naming file and path.

#include "engine/core/Math.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bb::internal {

// Thrown by JsonCursor::Fail; the message already names the file and the path.
struct JsonPathError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class JsonCursor {
public:
    using Json = nlohmann::json;
    explicit JsonCursor(std::string file) : m_file(std::move(file)) {}

    // Enters member `key` (the value may be missing) or element `index` for the rest of the scope.
    class Scope {
    public:
        Scope(JsonCursor& cursor, std::string segment);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        JsonCursor& m_cursor;
        std::size_t m_length;
    };

    // "<file>: <path>: <message>" (the path part left out at the root); never returns.
    [[noreturn]] void Fail(std::string_view message) const;
    std::string Where() const;

    // Fails unless `object` is a JSON object whose keys are all in `allowed`.
    void CheckKeys(const Json& object, std::initializer_list<std::string_view> allowed) const;
    void ExpectObject(const Json& j) const;
    void ExpectArray(const Json& j) const;
    // Readers of the value at the current path.
    std::string String(const Json& j) const;
    float Number(const Json& j) const;
    Color ReadColor(const Json& j) const;
    Vec2 Point(const Json& j) const;

    // Member `key` of `object` read with `read` under the path of `key`, or `fallback` if missing.
    template <class T, class F> T Optional(const Json& object, const char* key, T fallback, F read) {
        auto it = object.find(key);
        if (it == object.end()) return fallback;
        Scope s(*this, key);
        return read(*it);
    }
    float OptionalNumber(const Json& object, const char* key, float fallback) {
        return Optional(object, key, fallback, [this](const Json& j) { return Number(j); });
    }
    std::string RequiredString(const Json& object, const char* key);

private:
    friend class Scope;
    std::string m_file;
    std::string m_path;
};

} // namespace bb::internal
