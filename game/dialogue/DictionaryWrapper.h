#pragma once
// DictionaryWrapper<K, V>: a serializable list of key-value pairs that reads as a dictionary.
// Scene form: {"items": [{"key": ..., "value": ...}, ...]}.

#include "game/dialogue/KeyValuePair.h"

#include <map>
#include <optional>
#include <vector>

namespace game {

template <class K, class V> struct DictionaryWrapper {
    // Absent until set; an absent list reads as an empty dictionary.
    std::optional<std::vector<KeyValuePair<K, V>>> items;

    // A new dictionary on every call, filled in list order: a later pair of the same key wins.
    std::map<K, V> ToDictionary() const {
        std::map<K, V> dictionary;
        if (!items) return dictionary;
        for (const auto& pair : *items)
            dictionary[pair.key] = pair.value;
        return dictionary;
    }

    // The reverse conversion, pairs in key order.
    static DictionaryWrapper FromDictionary(const std::map<K, V>& dictionary) {
        DictionaryWrapper wrapper;
        wrapper.items.emplace();
        for (const auto& [key, value] : dictionary)
            wrapper.items->emplace_back(key, value);
        return wrapper;
    }
};

} // namespace game
