#pragma once
// KeyValuePair<K, V>: one entry of a DictionaryWrapper, serializable as {"key": ..., "value": ...}.

#include "engine/core/Codec.h"

#include <utility>

namespace game {

template <class K, class V> struct KeyValuePair {
    K key{};
    V value{};

    KeyValuePair() = default;
    KeyValuePair(K k, V v) : key(std::move(k)), value(std::move(v)) {}

    static void Describe(bb::StructInfo<KeyValuePair>& info) {
        info.Field("key", &KeyValuePair::key).Field("value", &KeyValuePair::value);
    }
};

} // namespace game
