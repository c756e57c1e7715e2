/*
 * Evaluates time-sorted keyframe lists at a given time. Number, vector and colour keys share one
 * template that finds the surrounding pair by binary search and blends it, while attachment names
 * are held from key to key.
 */
#include "engine/animation/AnimationData.h"

#include <algorithm>

namespace bb {

namespace {
template <class Key> auto Sample(const std::vector<Key>& keys, float time) {
    if (time <= keys.front().time) return keys.front().value;
    // The early return above guarantees that a key precedes `after`. With keys at 0, 1 and 2, time
    // 1 gives the key at 2, so the segment starts at key 1 with progress 0.
    auto after =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    if (after == keys.end()) return keys.back().value;
    const Key& from = *(after - 1);
    if (from.curve.stepped) return from.value;
    const float span = after->time - from.time; // > 0: upper_bound skipped keys at `time`
    return Lerp(from.value, after->value, from.curve.Apply((time - from.time) / span));
}
} // namespace

float SampleKeys(const std::vector<FloatKey>& keys, float time) {
    return Sample(keys, time);
}
Vec2 SampleKeys(const std::vector<Vec2Key>& keys, float time) {
    return Sample(keys, time);
}
Color SampleKeys(const std::vector<ColorKey>& keys, float time) {
    return Sample(keys, time);
}

const std::string& SampleKeys(const std::vector<AttachmentKey>& keys, float time) {
    const std::string* found = &keys.front().name;
    for (const AttachmentKey& k : keys) {
        if (k.time > time) break;
        found = &k.name;
    }
    return *found;
}

} // namespace bb
