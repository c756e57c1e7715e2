#pragma once
// JsonReader: one value of a parsed JSON document together with where it sits, the file and the
// JSON path ("animations.walk.bones.hip.rotate[2].angle"). Every reader of our JSON files walks its
// document with it, so every problem is reported alike: "<file>: <path>: <what is wrong>".
//
// Fail ends the whole read at once. It throws, and only ReadJson catches, so every read with a
// JsonReader runs inside ReadJson and a reader's callers only ever see a ReadStatus. Readers build
// nothing half-way that outlives a failed read.

#include "engine/io/ReadStatus.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>

namespace bb {

template <class J> class BasicJsonReader {
public:
    using Json = J;

    // The root of `document`, which must outlive the reader; `file` names it in messages and may be
    // empty when the caller adds the file itself.
    BasicJsonReader(const J& document, std::string file);

    // This value as the start of a part named `within` (`object "hero", component Camera`): messages
    // then read "<file>: <within>, field \"<path>\": ...", the path counted from here.
    BasicJsonReader Within(std::string within) const;

    const J& json() const { return *m_value; }
    // False for a member that is absent; json() is then null.
    bool present() const { return m_present; }
    // Worked out when asked for (messages only): a read that succeeds never builds one.
    std::string path() const;
    // "<file>: <path>", or "<file>: <within>, field \"<path>\""; the parts that are empty left out.
    std::string Where() const;
    // Ends the read with "<Where()>: <message>".
    [[noreturn]] void Fail(std::string_view message) const;
    // Ends the read with "expected <what>, found <what this value is>".
    [[noreturn]] void FailExpected(std::string_view what) const;

    // ---- parts --------------------------------------------------------------------------------
    // Member `key`, present or not: an absent member can still be named in a message.
    BasicJsonReader operator[](std::string_view key) const;
    // Element `index` of this list (which must be one); past the end it reads as absent.
    BasicJsonReader operator[](std::size_t index) const;
    bool Has(std::string_view key) const { return m_value->is_object() && m_value->contains(key); }
    // Member `key`; fails here with `missing "<key>"` when it is absent.
    BasicJsonReader Required(std::string_view key) const;
    std::size_t size() const { return m_value->size(); }
    bool empty() const { return m_value->empty(); }
    // visit(key, member) for each member of this object, in the document's order.
    template <class F> void ForEachMember(F&& visit) const {
        Object();
        for (auto it = m_value->begin(); it != m_value->end(); ++it)
            visit(it.key(), Child(&it.value(), it.key()));
    }
    // visit(index, element) for each element of this list.
    template <class F> void ForEachElement(F&& visit) const {
        Array();
        for (std::size_t i = 0; i < m_value->size(); ++i)
            visit(i, (*this)[i]);
    }

    // ---- checks and values: each fails with "expected ..., found ..." -------------------------
    const BasicJsonReader& Object() const;
    const BasicJsonReader& Array() const;
    // Fails on the first member not in `allowed`: unknown key "<key>" (expected <allowed>).
    void OnlyKeys(std::initializer_list<std::string_view> allowed) const;
    bool Bool() const;
    std::string String() const;
    // Any JSON number, converted as the JSON library converts it.
    template <class T = double> T Number() const {
        if (!m_value->is_number()) FailExpected("a number");
        return m_value->template get<T>();
    }
    // A JSON integer that fits T; a larger one fails with "<value> is beyond the <n>-bit range".
    template <class T = int> T Integer() const {
        static_assert(std::is_integral_v<T> && !std::is_same_v<T, bool>);
        if (!m_value->is_number_integer()) FailExpected("an integer");
        using Limits = std::numeric_limits<T>;
        if (m_value->is_number_unsigned()) {
            const auto v = m_value->template get<std::uint64_t>();
            if (v <= static_cast<std::uint64_t>(Limits::max())) return static_cast<T>(v);
        } else {
            const auto v = m_value->template get<std::int64_t>();
            const bool fits = std::is_signed_v<T> ? v >= static_cast<std::int64_t>(Limits::min()) &&
                                                        v <= static_cast<std::int64_t>(Limits::max())
                                                  : v >= 0 && static_cast<std::uint64_t>(v) <= Limits::max();
            if (fits) return static_cast<T>(v);
        }
        FailBeyondRange(Limits::digits + (Limits::is_signed ? 1 : 0), Limits::is_signed);
    }
    // Member `key` read by `read(member)`, or `fallback` when it is absent.
    template <class T, class F> T Optional(std::string_view key, T fallback, F&& read) const {
        const BasicJsonReader member = (*this)[key];
        if (!member.present()) return fallback;
        return read(member);
    }

private:
    struct Origin {
        std::shared_ptr<const std::string> file;
        std::string within;
        const J* base; // the value paths are counted from
    };

    BasicJsonReader(const J* value, bool present, std::shared_ptr<const Origin> origin)
        : m_value(value), m_present(present), m_origin(std::move(origin)) {}
    BasicJsonReader Child(const J* value, std::string_view key) const;
    BasicJsonReader Absent(std::string step) const;
    [[noreturn]] void FailBeyondRange(int bits, bool isSigned) const;

    const J* m_value;
    bool m_present = true;
    std::shared_ptr<const Origin> m_origin;
    // A value in the document has its path found from the base. An absent member has none, so it
    // keeps the nearest value it hangs from and the steps below that (".key", "[3]").
    const J* m_hangsFrom = nullptr;
    std::string m_steps;
};

using JsonReader = BasicJsonReader<nlohmann::json>;
using OrderedJsonReader = BasicJsonReader<nlohmann::ordered_json>;

// Runs `read`, which reads with JsonReaders: ok if it returns, or the failure of the first Fail.
ReadStatus ReadJson(const std::function<void()>& read);

// What a JSON value is, for messages: "null", "a string", "a list", "an object", ...
std::string_view DescribeJsonValue(nlohmann::json::value_t type);

// The parser's reason for rejecting a text, without the library's "[json.exception...] " prefix.
std::string JsonSyntaxReason(const std::exception& error);

// The deepest nesting of lists and objects a file of ours may have. Deeper text is damage: a
// recursive walk, copy or dump of such a value would overflow the stack.
inline constexpr int kMaxJsonDepth = 512;

// Where `text` first nests deeper than kMaxJsonDepth ("line 1, column 513"), or empty if it never
// does. Brackets inside strings do not count.
std::string FindTooDeepJson(std::string_view text);

// Parses `text` into `out`; a syntax error fails with "<file>: not valid JSON (<reason>)", as does
// text nested deeper than kMaxJsonDepth or holding a NUL byte.
template <class J> ReadStatus ParseJson(std::string_view text, const std::string& file, J& out);

// Reads and parses `path`, named `file` in messages ("<file>: cannot open ...").
template <class J>
ReadStatus ReadJsonFile(const std::filesystem::path& path, const std::string& file, J& out);

} // namespace bb
