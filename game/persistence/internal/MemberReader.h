#pragma once
// MemberReader: a typed view of one value of a parsed save file, with the member path for messages.
// A value of the wrong type throws WrongMember, which SaveFormat turns into the reason for the
// file's damage; nothing outside SaveFormat sees the exception.

#include "game/persistence/SaveJsonReader.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace game::internal {

struct WrongMember {
    std::string reason;
};

class MemberReader {
public:
    using Json = SaveJsonReader::Json;

    // The file's root, which must be an object.
    static MemberReader Root(const Json& root);

    // The member `name` matches (exactly, else ignoring letter case), unless it is absent or null.
    std::optional<MemberReader> Member(std::string_view name) const;

    bool Bool() const;
    // A JSON integer in the 32-bit range.
    std::int32_t Int() const;
    // Any JSON number.
    float Float() const;
    std::string String() const;
    // An enumeration from its integer value.
    template <class E> E Enum() const { return static_cast<E>(Int()); }
    // This value, checked to be an object.
    const MemberReader& Object() const;
    // This value, checked to be an array.
    const MemberReader& Array() const;
    // Each member of this object whose value is not null, in file order.
    void ForEachEntry(const std::function<void(const std::string&, const MemberReader&)>& visit) const;
    // Each element of this array that is not null, in order.
    void ForEachElement(const std::function<void(const MemberReader&)>& visit) const;

private:
    MemberReader(const Json& value, std::string path) : m_value(&value), m_path(std::move(path)) {}
    [[noreturn]] void Fail(std::string_view expected) const;

    const Json* m_value;
    std::string m_path; // "Traps.Button(1.00, 2.00, 0.00).status"; empty for the root
};

} // namespace game::internal
