#include "engine/io/JsonReader.h"

#include "engine/io/AtomicFile.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <fmt/format.h>

namespace bb {

namespace {

// Thrown by Fail and caught by ReadJson only; not a std::exception, so that no reader's own
// catch-all can take it for something else.
struct JsonReadFailure {
    std::string message;
};

std::string Joined(std::string_view left, std::string_view separator, std::string_view right) {
    if (left.empty()) return std::string(right);
    if (right.empty()) return std::string(left);
    return std::string(left) + std::string(separator) + std::string(right);
}

} // namespace

template <class J>
BasicJsonReader<J>::BasicJsonReader(const J& document, std::string file)
    : BasicJsonReader(&document, true, std::make_shared<const Origin>(Origin{std::move(file), {}}), {}) {}

template <class J> BasicJsonReader<J> BasicJsonReader<J>::Within(std::string within) const {
    return BasicJsonReader(m_value, m_present, std::make_shared<const Origin>(Origin{m_origin->file, within}),
                           {});
}

template <class J> std::string BasicJsonReader<J>::Where() const {
    if (m_origin->within.empty()) return Joined(m_origin->file, ": ", m_path);
    std::string where = Joined(m_origin->file, ": ", m_origin->within);
    if (!m_path.empty()) where += ", field \"" + m_path + "\"";
    return where;
}

template <class J> void BasicJsonReader<J>::Fail(std::string_view message) const {
    throw JsonReadFailure{Joined(Where(), ": ", message)};
}

template <class J> void BasicJsonReader<J>::FailExpected(std::string_view what) const {
    Fail(fmt::format("expected {}, found {}", what, DescribeJsonValue(m_value->type())));
}

template <class J> void BasicJsonReader<J>::FailBeyondRange(int bits, bool isSigned) const {
    Fail(fmt::format("{} is beyond the {}-bit {}range", m_value->dump(), bits, isSigned ? "" : "unsigned "));
}

template <class J> BasicJsonReader<J> BasicJsonReader<J>::Child(const J* value, std::string_view key) const {
    static const J absent;
    // An empty key adds nothing, so the message names the object that holds it.
    std::string path =
        m_path.empty() || key.empty() ? m_path + std::string(key) : m_path + "." + std::string(key);
    return BasicJsonReader(value ? value : &absent, value != nullptr, m_origin, std::move(path));
}

template <class J> BasicJsonReader<J> BasicJsonReader<J>::operator[](std::string_view key) const {
    if (!m_value->is_object()) return Child(nullptr, key);
    const auto it = m_value->find(key);
    return Child(it == m_value->end() ? nullptr : &*it, key);
}

template <class J> BasicJsonReader<J> BasicJsonReader<J>::operator[](std::size_t index) const {
    Array();
    static const J absent;
    const bool inside = index < m_value->size();
    return BasicJsonReader(inside ? &(*m_value)[index] : &absent, inside, m_origin,
                           m_path + "[" + std::to_string(index) + "]");
}

template <class J> BasicJsonReader<J> BasicJsonReader<J>::Required(std::string_view key) const {
    BasicJsonReader member = (*this)[key];
    if (!member.present()) Fail(fmt::format("missing \"{}\"", key));
    return member;
}

template <class J> const BasicJsonReader<J>& BasicJsonReader<J>::Object() const {
    if (!m_value->is_object()) FailExpected("an object");
    return *this;
}

template <class J> const BasicJsonReader<J>& BasicJsonReader<J>::Array() const {
    if (!m_value->is_array()) FailExpected("a list");
    return *this;
}

template <class J> void BasicJsonReader<J>::OnlyKeys(std::initializer_list<std::string_view> allowed) const {
    Object();
    for (auto it = m_value->begin(); it != m_value->end(); ++it) {
        if (std::find(allowed.begin(), allowed.end(), it.key()) != allowed.end()) continue;
        Fail(fmt::format("unknown key \"{}\" (expected {})", it.key(), fmt::join(allowed, ", ")));
    }
}

template <class J> bool BasicJsonReader<J>::Bool() const {
    if (!m_value->is_boolean()) FailExpected("true or false");
    return m_value->template get<bool>();
}

template <class J> std::string BasicJsonReader<J>::String() const {
    if (!m_value->is_string()) FailExpected("a string");
    return m_value->template get<std::string>();
}

template class BasicJsonReader<nlohmann::json>;
template class BasicJsonReader<nlohmann::ordered_json>;

ReadStatus ReadJson(const std::function<void()>& read) {
    try {
        read();
    } catch (const JsonReadFailure& failure) {
        return ReadStatus::Failure(failure.message);
    }
    return {};
}

std::string_view DescribeJsonValue(nlohmann::json::value_t type) {
    using Type = nlohmann::json::value_t;
    switch (type) {
    case Type::null:
        return "null";
    case Type::boolean:
        return "a boolean";
    case Type::number_integer:
    case Type::number_unsigned:
        return "an integer";
    case Type::number_float:
        return "a number with a fraction";
    case Type::string:
        return "a string";
    case Type::array:
        return "a list";
    case Type::object:
        return "an object";
    default:
        return "an unexpected value";
    }
}

std::string JsonSyntaxReason(const std::exception& error) {
    std::string what = error.what();
    if (const auto bracket = what.find("] "); what.starts_with("[json.") && bracket != std::string::npos) {
        what.erase(0, bracket + 2);
    }
    return what;
}

namespace {

// The characters the depth scan stops at: a quote, a backslash and the four brackets. Every other
// byte is skipped in a tight loop (a scene file is read at every start).
constexpr std::array<bool, 256> kJsonStops = [] {
    std::array<bool, 256> stops{};
    for (const unsigned char c : {'"', '\\', '[', ']', '{', '}'})
        stops[c] = true;
    return stops;
}();

// Opening brackets in `text`, strings included: an upper bound of its depth.
std::size_t CountOpeners(std::string_view text) {
    std::size_t count = 0;
    for (const char opener : {'[', '{'}) {
        const char* at = text.data();
        const char* const end = text.data() + text.size();
        while ((at = static_cast<const char*>(std::memchr(at, opener, static_cast<std::size_t>(end - at))))) {
            ++count;
            ++at;
        }
    }
    return count;
}

// The offset of the first bracket deeper than kMaxJsonDepth, or npos.
std::size_t FirstTooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false;
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n; ++i) {
        while (i < n && !kJsonStops[static_cast<unsigned char>(text[i])])
            ++i;
        if (i == n) break;
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxJsonDepth) return i;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return std::string_view::npos;
}

// "line L, column C" of `offset`, counting the line breaks outside strings.
std::string Where(std::string_view text, std::size_t offset) {
    bool inString = false;
    std::size_t line = 1, lineStart = 0;
    for (std::size_t i = 0; i < offset; ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '\n') {
            ++line;
            lineStart = i + 1;
        } else if (c == '"') {
            inString = true;
        }
    }
    return fmt::format("line {}, column {}", line, offset - lineStart + 1);
}

} // namespace

std::string FindTooDeepJson(std::string_view text) {
    // Most files hold fewer brackets than the cap: they cannot nest deeper than it.
    if (CountOpeners(text) <= static_cast<std::size_t>(kMaxJsonDepth)) return {};
    const std::size_t deep = FirstTooDeep(text);
    return deep == std::string_view::npos ? std::string{} : Where(text, deep);
}

template <class J> ReadStatus ParseJson(std::string_view text, const std::string& file, J& out) {
    if (const std::string deep = FindTooDeepJson(text); !deep.empty()) {
        return ReadStatus::Failure(
            Joined(file, ": ",
                   fmt::format("not valid JSON (nested deeper than {} levels at {})", kMaxJsonDepth, deep)));
    }
    // The parser takes a NUL byte for the end of the text; what follows it would go unread.
    if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos) {
        return ReadStatus::Failure(
            Joined(file, ": ", fmt::format("not valid JSON (a NUL byte at offset {})", nul)));
    }
    try {
        out = J::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        return ReadStatus::Failure(Joined(file, ": ", "not valid JSON (" + JsonSyntaxReason(e) + ")"));
    }
    return {};
}

template <class J>
ReadStatus ReadJsonFile(const std::filesystem::path& path, const std::string& file, J& out) {
    std::string error;
    const std::optional<std::string> text = ReadWholeFile(path, &error);
    if (!text) return ReadStatus::Failure(Joined(file, ": ", error));
    return ParseJson(*text, file, out);
}

template ReadStatus ParseJson(std::string_view, const std::string&, nlohmann::json&);
template ReadStatus ParseJson(std::string_view, const std::string&, nlohmann::ordered_json&);
template ReadStatus ReadJsonFile(const std::filesystem::path&, const std::string&, nlohmann::json&);
template ReadStatus ReadJsonFile(const std::filesystem::path&, const std::string&, nlohmann::ordered_json&);

} // namespace bb
