#include "engine/io/JsonReader.h"

#include "engine/io/AtomicFile.h"
#include "engine/io/internal/QuickJsonParser.h"

#include <algorithm>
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

// Appends to `path` the step into member `key`: an empty key adds nothing, so that a message names
// the object that holds it.
void AppendKey(std::string& path, std::string_view key) {
    if (!path.empty() && !key.empty()) path += '.';
    path += key;
}

void AppendIndex(std::string& path, std::size_t index) {
    path += '[';
    path += std::to_string(index);
    path += ']';
}

// Extends `path`, the path of `value`, to the path of `target` inside it; false if it is not there.
template <class J> bool FindPath(const J& value, const J* target, std::string& path) {
    if (&value == target) return true;
    const std::size_t kept = path.size();
    if (value.is_object()) {
        for (auto it = value.begin(); it != value.end(); ++it) {
            AppendKey(path, it.key());
            if (FindPath(it.value(), target, path)) return true;
            path.resize(kept);
        }
    } else if (value.is_array()) {
        for (std::size_t i = 0; i < value.size(); ++i) {
            AppendIndex(path, i);
            if (FindPath(value[i], target, path)) return true;
            path.resize(kept);
        }
    }
    return false;
}

} // namespace

template <class J>
BasicJsonReader<J>::BasicJsonReader(const J& document, std::string file)
    : BasicJsonReader(&document, true,
                      std::make_shared<const Origin>(
                          Origin{std::make_shared<const std::string>(std::move(file)), {}, &document})) {}

template <class J> BasicJsonReader<J> BasicJsonReader<J>::Within(std::string within) const {
    return BasicJsonReader(
        m_value, m_present,
        std::make_shared<const Origin>(Origin{m_origin->file, std::move(within), m_value}));
}

template <class J> std::string BasicJsonReader<J>::path() const {
    std::string path;
    FindPath(*m_origin->base, m_hangsFrom ? m_hangsFrom : m_value, path);
    // The steps were joined as if after a path; at the base the first step's dot goes.
    if (path.empty() && !m_steps.empty() && m_steps.front() == '.') return m_steps.substr(1);
    return path + m_steps;
}

template <class J> std::string BasicJsonReader<J>::Where() const {
    const std::string& file = *m_origin->file;
    const std::string path = this->path();
    if (m_origin->within.empty()) return Joined(file, ": ", path);
    std::string where = Joined(file, ": ", m_origin->within);
    if (!path.empty()) where += ", field \"" + path + "\"";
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
    if (value) return BasicJsonReader(value, true, m_origin);
    std::string step;
    if (!key.empty()) {
        step.reserve(key.size() + 1);
        step += '.';
        step += key;
    }
    return Absent(std::move(step));
}

template <class J> BasicJsonReader<J> BasicJsonReader<J>::Absent(std::string step) const {
    static const J absent;
    BasicJsonReader member(&absent, false, m_origin);
    member.m_hangsFrom = m_hangsFrom ? m_hangsFrom : m_value;
    member.m_steps = m_steps + step;
    return member;
}

template <class J> BasicJsonReader<J> BasicJsonReader<J>::operator[](std::string_view key) const {
    if (!m_value->is_object()) return Child(nullptr, key);
    const auto it = m_value->find(key);
    return Child(it == m_value->end() ? nullptr : &*it, key);
}

template <class J> BasicJsonReader<J> BasicJsonReader<J>::operator[](std::size_t index) const {
    Array();
    if (index < m_value->size()) return BasicJsonReader(&(*m_value)[index], true, m_origin);
    std::string step;
    AppendIndex(step, index);
    return Absent(std::move(step));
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
// Just past the quote that closes the string whose text starts at `i` (the end of the text if none):
// a quote closes it unless an odd run of backslashes comes right before it.
std::size_t StringEnd(std::string_view text, std::size_t i) {
    while (i < text.size()) {
        const void* found = std::memchr(text.data() + i, '"', text.size() - i);
        if (!found) return text.size();
        const std::size_t quote = std::size_t(static_cast<const char*>(found) - text.data());
        std::size_t backslashes = 0;
        while (quote - backslashes > i && text[quote - backslashes - 1] == '\\')
            ++backslashes;
        i = quote + 1;
        if (backslashes % 2 == 0) return i;
    }
    return i;
}

// The nesting check alone, without tracking lines: the common case (every file a scene load reads)
// finds nothing too deep, and this is several times quicker than the full scan below.
bool NestsTooDeep(std::string_view text) {
    int depth = 0;
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n;) {
        const char c = text[i++];
        if (c == '"') {
            i = StringEnd(text, i);
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxJsonDepth) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}
} // namespace

std::string FindTooDeepJson(std::string_view text) {
    if (!NestsTooDeep(text)) return {};
    int depth = 0;
    bool inString = false;
    std::size_t line = 1, lineStart = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        if (c == '\n') {
            ++line;
            lineStart = i + 1;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxJsonDepth) return fmt::format("line {}, column {}", line, i - lineStart + 1);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return {};
}

template <class J> ReadStatus ParseJson(std::string_view text, const std::string& file, J& out) {
    // Every file of ours is plain JSON: the quick parser reads it, and the checks and the library's
    // parser below see only what it declines, so that they name the fault.
    if (internal::QuickJsonParser<J>::Parse(text, out)) return {};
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
