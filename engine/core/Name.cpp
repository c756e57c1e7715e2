/*
 * Keeps one pooled copy of each distinct text and hands out its address, so constructing a Name
 * adds a missing text while Lookup only searches.
 */
#include "engine/core/Name.h"

#include <unordered_set>

namespace bb {
namespace {

// The is_transparent tag, together with std::equal_to<>, lets find take a string_view without
// building a std::string first.
struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// Nodes never move, so the addresses of the strings are the names.
std::unordered_set<std::string, Hash, std::equal_to<>>& Pool() {
    static std::unordered_set<std::string, Hash, std::equal_to<>> pool;
    return pool;
}

const std::string* Intern(std::string_view text) {
    auto& pool = Pool();
    auto it = pool.find(text);
    if (it == pool.end()) it = pool.emplace(text).first;
    return &*it;
}

} // namespace

Name::Name() : m_text(Intern({})) {}

Name::Name(std::string_view text) : m_text(Intern(text)) {}

Name Name::Lookup(std::string_view text) {
    auto& pool = Pool();
    auto it = pool.find(text);
    return Name(it == pool.end() ? nullptr : &*it);
}

} // namespace bb
