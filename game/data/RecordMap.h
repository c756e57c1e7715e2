#pragma once
// A map from save key to a shared record that remembers the order in which keys were first added;
// the save files list the keys in that order.

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

template <class V> class RecordMap {
public:
    using Entry = std::pair<std::string, std::shared_ptr<V>>;

    // The record stored under `key`, or none.
    std::shared_ptr<V> Find(std::string_view key) const {
        for (const Entry& e : m_entries) {
            if (e.first == key) return e.second;
        }
        return nullptr;
    }
    // Stores `record` under `key`: a new key goes last, a present one keeps its place.
    void Put(std::string key, std::shared_ptr<V> record) {
        for (Entry& e : m_entries) {
            if (e.first == key) {
                e.second = std::move(record);
                return;
            }
        }
        m_entries.emplace_back(std::move(key), std::move(record));
    }
    // Every key with its record, in first-added order.
    const std::vector<Entry>& entries() const { return m_entries; }
    std::size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }

private:
    std::vector<Entry> m_entries;
};

} // namespace game
