#pragma once
// The stored state of one tween or sequence, in a hot and a cold part. Records live in fixed chunks
// (TweenPool), so their addresses stay put while callbacks create more tweens.

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

#include <cstdint>
#include <functional>
#include <variant>
#include <vector>

namespace bb::internal {

enum class TweenKind : std::uint8_t { Float, Vec2, Vec3, Color, Alpha, Call, Sequence };

// How many float channels a value kind carries.
constexpr int ChannelCount(TweenKind kind) {
    switch (kind) {
    case TweenKind::Float:
        return 1;
    case TweenKind::Vec2:
        return 2;
    case TweenKind::Vec3:
        return 3;
    case TweenKind::Color:
        return 4;
    case TweenKind::Alpha:
        return 1;
    default:
        return 0;
    }
}

// What a value tween writes through every frame, by kind (Alpha writes a whole colour).
using TweenSetter = std::variant<std::monostate, std::function<void(float)>, std::function<void(Vec2)>,
                                 std::function<void(Vec3)>, std::function<void(Color)>>;
// What it reads its start value from (Alpha: the colour, every frame too).
using TweenGetter = std::variant<std::monostate, std::function<float()>, std::function<Vec2()>,
                                 std::function<Vec3()>, std::function<Color()>>;

// One entry of a sequence's timeline: a tween (slot != 0) or a callback.
struct SequenceItem {
    float at = 0;   // start within the sequence
    float span = 0; // the tween's delay plus all its loops; 0 for a callback
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
    std::function<void()> callback;
    float local = 0;      // how far into the item playback has rendered it
    bool reached = false; // started (tween) or fired (callback) in the current pass
    bool done = false;    // played to its end in the current pass
};

// The part of a tween read only at its start, at loop ends, by callbacks and by sequences.
struct TweenColdRecord {
    TweenGetter get;
    std::function<void()> call; // a delayed call's function
    std::function<void()> onUpdate, onComplete, onStepComplete;

    // Sequences only.
    std::vector<SequenceItem> items;
    float itemTime = 0;     // the time within the pass that the items were last brought to
    float lastAppendAt = 0; // where Join places a tween
};

// The part of a tween every Advance reads: two cache lines, so that ten thousand running tweens
// stream through the cache with nothing else between them. Its cold part is `cold`, which the pool
// sets once and never changes.
struct alignas(64) TweenRecord {
    TweenSetter set;
    float from[4] = {};
    float to[4] = {};
    double position = 0; // seconds since the delay ended, over all loops
    Handle target;
    TweenColdRecord* cold = nullptr;
    std::uint32_t generation = 1;
    std::uint32_t parent = 0; // slot of the sequence driving this one; 0 for a top-level tween
    int loops = 1;            // -1 forever
    int completedLoops = 0;
    float duration = 0; // one loop
    float delay = 0;
    float delayLeft = 0;
    TweenKind kind = TweenKind::Float;
    Ease ease = Ease::OutQuad;
    LoopType loopType = LoopType::Restart;
    bool alive : 1 = false;
    bool paused : 1 = false;
    bool started : 1 = false; // the delay is over and the start value has been read
    bool ignoreTimeScale : 1 = false;
    bool childDone : 1 = false; // inside a sequence: played to its end in the current pass
    bool stepped : 1 = false;   // has been advanced at least once (its timing is fixed from then)
    bool mayUpdate : 1 = false; // an OnUpdate callback was set (cold.onUpdate says if it still is)
};
static_assert(sizeof(TweenRecord) == 128, "the hot record is meant to fill two cache lines");

// Channel `i` of a value tween at eased progress `e`, `steps` loops on from its start (Incremental).
inline float ChannelAt(const TweenRecord& r, int i, float e, float steps) {
    const float change = r.to[i] - r.from[i];
    const float start = r.from[i] + change * steps;
    if (e > 0 && e < 1) return start + change * e;
    // The ends are written as given, not as start + change * 1, which can be off by a bit.
    if (e == 1) return steps == 0 ? r.to[i] : start + change;
    return e == 0 ? start : start + change * e;
}

// A record being made: both parts, moved into the pool when it is created.
struct TweenPrototype {
    TweenRecord hot;
    TweenColdRecord cold;
};

} // namespace bb::internal
