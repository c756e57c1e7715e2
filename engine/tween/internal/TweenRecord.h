#pragma once
// The stored state of one tween or sequence. Records live in fixed chunks (TweenPool), so their
// addresses stay put while callbacks create more tweens.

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

template <class T> struct Accessor {
    std::function<T()> get;
    std::function<void(T)> set;
};

// The value a tween drives (by kind), or the function a delayed call runs.
using TweenAccess = std::variant<std::monostate, Accessor<float>, Accessor<Vec2>, Accessor<Vec3>,
                                 Accessor<Color>, std::function<void()>>;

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

struct TweenRecord {
    // Hot: read by every Advance.
    std::uint32_t generation = 1;
    std::uint32_t parent = 0; // slot of the sequence driving this one; 0 for a top-level tween
    TweenKind kind = TweenKind::Float;
    bool alive = false;
    bool paused = false;
    bool started = false; // the delay is over and the start value has been read
    bool ignoreTimeScale = false;
    bool childDone = false; // inside a sequence: played to its end in the current pass
    bool stepped = false;   // has been advanced at least once (its timing is fixed from then)
    Ease ease = Ease::OutQuad;
    LoopType loopType = LoopType::Restart;
    int loops = 1; // -1 forever
    int completedLoops = 0;
    float duration = 0; // one loop
    float delay = 0;
    float delayLeft = 0;
    double position = 0; // seconds since the delay ended, over all loops
    Handle target;
    float from[4] = {};
    float to[4] = {};

    TweenAccess access;
    std::function<void()> onUpdate; // beside the accessor: both are read every frame
    std::function<void()> onComplete, onStepComplete;

    // Sequences only.
    std::vector<SequenceItem> items;
    float itemTime = 0;     // the time within the pass that the items were last brought to
    float lastAppendAt = 0; // where Join places a tween
};

} // namespace bb::internal
