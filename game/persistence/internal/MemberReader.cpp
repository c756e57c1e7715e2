/*
 * Turns parsed JSON values into typed C++ values and stops at the first value of the wrong type by
 * throwing WrongMember. Reading starts at Root; Member and the two ForEach methods hand out
 * readers for nested values, each with a longer path for the error text. A reader only points at
 * its JSON value, so the parsed document must outlive every reader taken from it.
 */
#include "game/persistence/internal/MemberReader.h"

#include <fmt/format.h>
#include <limits>

namespace game::internal {

namespace {

const char* Describe(const MemberReader::Json& j) {
    switch (j.type()) {
    case MemberReader::Json::value_t::null:
        return "null";
    case MemberReader::Json::value_t::boolean:
        return "a boolean";
    case MemberReader::Json::value_t::number_integer:
    case MemberReader::Json::value_t::number_unsigned:
        return "an integer";
    case MemberReader::Json::value_t::number_float:
        return "a number with a fraction";
    case MemberReader::Json::value_t::string:
        return "a string";
    case MemberReader::Json::value_t::array:
        return "an array";
    case MemberReader::Json::value_t::object:
        return "an object";
    default:
        return "an unexpected value";
    }
}

// Folds only the letters A to Z, whatever the locale: "BgmIndex" equals "bgmindex", while all
// other bytes must match exactly.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

} // namespace

MemberReader MemberReader::Root(const Json& root) {
    MemberReader r(root, "");
    r.Object();
    return r;
}

void MemberReader::Fail(std::string_view expected) const {
    // The root has no path, so a file holding [] is reported as "it holds an array instead of an
    // object".
    if (m_path.empty())
        throw WrongMember{fmt::format("it holds {} instead of {}", Describe(*m_value), expected)};
    throw WrongMember{
        fmt::format("member \"{}\" holds {} instead of {}", m_path, Describe(*m_value), expected)};
}

std::optional<MemberReader> MemberReader::Member(std::string_view name) const {
    const Json* found = nullptr;
    std::string_view foundName;
    for (const auto& [key, value] : m_value->items()) {
        if (key == name) {
            found = &value;
            foundName = key;
            break;
        }
        // Keeps the first name that differs only in case as a fallback; the loop goes on because
        // an exact match further down still replaces it.
        if (!found && SameIgnoringCase(key, name)) {
            found = &value;
            foundName = key;
        }
    }
    // The null test comes after the choice, so an exact match holding null counts as absent even
    // if a differently cased member has a value.
    if (!found || found->is_null()) return std::nullopt;
    return MemberReader(*found,
                        m_path.empty() ? std::string(foundName) : m_path + "." + std::string(foundName));
}

bool MemberReader::Bool() const {
    if (!m_value->is_boolean()) Fail("true or false");
    return m_value->get<bool>();
}

std::int32_t MemberReader::Int() const {
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    // 2147483648 is above kMax, so it leaves this branch without returning and reaches the range
    // error below, since is_number_integer is also true for unsigned values. A value such as 3.0
    // goes on to Fail.
    if (m_value->is_number_unsigned()) {
        const auto v = m_value->get<std::uint64_t>();
        if (v <= static_cast<std::uint64_t>(kMax)) return static_cast<std::int32_t>(v);
    } else if (m_value->is_number_integer()) {
        const auto v = m_value->get<std::int64_t>();
        if (v >= kMin && v <= kMax) return static_cast<std::int32_t>(v);
    }
    if (m_value->is_number_integer()) {
        throw WrongMember{
            fmt::format("member \"{}\" holds {} beyond the 32-bit range", m_path, m_value->dump())};
    }
    Fail("an integer");
}

float MemberReader::Float() const {
    // Whole numbers are not stored as floats, so a value written as 1 is converted here to 1.0
    // instead of being rejected.
    if (m_value->is_number_unsigned()) return static_cast<float>(m_value->get<std::uint64_t>());
    if (m_value->is_number_integer()) return static_cast<float>(m_value->get<std::int64_t>());
    if (!m_value->is_number_float()) Fail("a number");
    return static_cast<float>(m_value->get<double>());
}

std::string MemberReader::String() const {
    if (!m_value->is_string()) Fail("a string");
    return m_value->get<std::string>();
}

const MemberReader& MemberReader::Object() const {
    if (!m_value->is_object()) Fail("an object");
    return *this;
}

const MemberReader& MemberReader::Array() const {
    if (!m_value->is_array()) Fail("an array");
    return *this;
}

void MemberReader::ForEachEntry(
    const std::function<void(const std::string&, const MemberReader&)>& visit) const {
    for (const auto& [key, value] : m_value->items()) {
        if (value.is_null()) continue;
        visit(key, MemberReader(value, m_path + "." + key));
    }
}

void MemberReader::ForEachElement(const std::function<void(const MemberReader&)>& visit) const {
    std::size_t index = 0;
    for (const Json& value : *m_value) {
        if (!value.is_null()) visit(MemberReader(value, fmt::format("{}[{}]", m_path, index)));
        // Counts nulls too, so the path gives the position in the file: [5, null, 7] is visited as
        // [0] and [2].
        ++index;
    }
}

} // namespace game::internal
