#pragma once
// A map from save key to a shared record that remembers the order in which keys were first added;
// the save files list the keys in that order.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace game {

template <class V> class RecordMap {
public:
    using Entry = std::pair<std::string, std::shared_ptr<V>>;

    // The record stored under `key`, or none.
    std::shared_ptr<V> Find(std::string_view key) const {
        const auto it = m_index.find(key);
        return it == m_index.end() ? nullptr : m_entries[it->second].second;
    }
    // Stores `record` under `key`: a new key goes last, a present one keeps its place.
    void Put(std::string key, std::shared_ptr<V> record) {
        if (const auto it = m_index.find(key); it != m_index.end()) {
            m_entries[it->second].second = std::move(record);
            return;
        }
        m_index.emplace(key, m_entries.size());
        m_entries.emplace_back(std::move(key), std::move(record));
    }
    // Every key with its record, in first-added order.
    const std::vector<Entry>& entries() const { return m_entries; }
    std::size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }

private:
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };

    std::vector<Entry> m_entries;
    // Key to its place in m_entries: a save holds thousands of records, looked up one by one.
    std::unordered_map<std::string, std::size_t, KeyHash, std::equal_to<>> m_index;
};

} // namespace game
