#pragma once
// AnimationData: one named animation of a skeleton, as keyframed timelines. Bone values are relative
// to the setup pose (rotation and translation add, scale multiplies); slot values are absolute.
// Every key holds the curve that leads from it to the next key.

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

#include <string>
#include <vector>

namespace bb {

// How a key moves on to the next one: held until the next key (stepped), or along an ease
// (Linear is the plain straight line).
struct KeyCurve {
    bool stepped = false;
    Ease ease = Ease::Linear;
    // Progress 0..1 between two keys at normalised time `t` of the segment.
    float Apply(float t) const { return stepped ? 0.0f : Evaluate(ease, t); }
    bool operator==(const KeyCurve&) const = default;
};

struct FloatKey {
    float time = 0;
    float value = 0;
    KeyCurve curve;
    bool operator==(const FloatKey&) const = default;
};

struct Vec2Key {
    float time = 0;
    Vec2 value;
    KeyCurve curve;
    bool operator==(const Vec2Key&) const = default;
};

struct ColorKey {
    float time = 0;
    Color value;
    KeyCurve curve;
    bool operator==(const ColorKey&) const = default;
};

// Attachment keys are always stepped; an empty name hides the slot.
struct AttachmentKey {
    float time = 0;
    std::string name;
    bool operator==(const AttachmentKey&) const = default;
};

struct BoneTimeline {
    int bone = -1;
    std::vector<FloatKey> rotate;   // degrees added to the setup rotation
    std::vector<Vec2Key> translate; // added to the setup position
    std::vector<Vec2Key> scale;     // multiplies the setup scale
    bool operator==(const BoneTimeline&) const = default;
};

struct SlotTimeline {
    int slot = -1;
    std::vector<ColorKey> color;
    std::vector<AttachmentKey> attachment;
    bool operator==(const SlotTimeline&) const = default;
};

struct EventKey {
    float time = 0;
    int event = -1; // index into SkeletonData::events
    bool operator==(const EventKey&) const = default;
};

struct AnimationData {
    std::string name;
    // Seconds; the "duration" of the file, else the time of the last key or event.
    float duration = 0;
    std::vector<BoneTimeline> bones;
    std::vector<SlotTimeline> slots;
    std::vector<EventKey> events; // sorted by time
    bool operator==(const AnimationData&) const = default;
};

// The value of `keys` at `time`: before the first key a timeline holds the first key's value, after
// the last key the last one's. `keys` must not be empty and must be sorted by time.
float SampleKeys(const std::vector<FloatKey>& keys, float time);
Vec2 SampleKeys(const std::vector<Vec2Key>& keys, float time);
Color SampleKeys(const std::vector<ColorKey>& keys, float time);
const std::string& SampleKeys(const std::vector<AttachmentKey>& keys, float time);

} // namespace bb
