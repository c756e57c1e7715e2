#pragma once
// Tween: a small copyable handle on one running tween of a TweenManager (a slot and a generation).
// Once the tween completes or is killed every copy reads as inactive and ignores its setters.
// Handles must not outlive their manager.
//
// Setters return the handle so they chain: tweens.To(get, set, 1, 0.3f).SetEase(Ease::InOutQuad).
// Timing setters (delay, loops, update mode) take effect only before the tween first moves and are
// ignored for a tween inside a sequence; callbacks and the target can be set at any time.

#include "engine/core/Handle.h"
#include "engine/tween/Ease.h"

#include <cstdint>
#include <functional>

namespace bb {

class TweenManager;
class Sequence;
namespace internal {
struct TweenRecord;
}

// How a looping tween starts its next loop.
enum class LoopType : std::uint8_t {
    Restart,     // jump back to the start value
    Yoyo,        // play backwards, then forwards again
    Incremental, // start where the last loop ended and move by the same change again
};

class Tween {
public:
    // An inactive handle.
    Tween() = default;

    // The curve; a new tween eases OutQuad.
    Tween SetEase(Ease ease);
    // Plays `count` loops (-1 = forever, 0 counts as 1).
    Tween SetLoops(int count, LoopType type = LoopType::Restart);
    // Waits `seconds` before the first loop; the start value is read when the wait ends.
    Tween SetDelay(float seconds);
    // true: advances on real (unscaled) time; false (default): on game time.
    Tween SetUpdate(bool ignoreTimeScale);
    // Binds the tween to an object: once it is destroyed the tween dies without any callback.
    Tween SetTarget(Handle target);
    // Runs once after the last loop (or on Kill(true)).
    Tween OnComplete(std::function<void()> fn);
    // Runs at the end of every loop, the last included, before OnComplete.
    Tween OnStepComplete(std::function<void()> fn);
    // Runs after every change of the value.
    Tween OnUpdate(std::function<void()> fn);
    // Stops advancing until Play; no effect on a tween inside a sequence.
    Tween Pause();
    Tween Play();
    // Puts the start value back and plays again from the beginning, the delay included.
    Tween Restart();
    // Ends the tween. complete = true first plays it to its end at once (every callback it passes
    // runs, then OnComplete); a tween looping forever ends with its current loop.
    void Kill(bool complete = false);

    // Neither completed nor killed.
    bool IsActive() const;
    // Active and not paused.
    bool IsPlaying() const;
    // Seconds of one loop, or of all loops (infinity when looping forever); 0 when inactive.
    float Duration(bool includeLoops = true) const;
    // Seconds played since the delay ended, over all loops or within the current one.
    float Elapsed(bool includeLoops = true) const;

    friend bool operator==(const Tween&, const Tween&) = default;

private:
    friend class TweenManager;
    friend class Sequence;
    Tween(TweenManager* manager, std::uint32_t slot, std::uint32_t generation)
        : m_manager(manager), m_slot(slot), m_generation(generation) {}
    // The live record, or nullptr.
    internal::TweenRecord* record() const;

    TweenManager* m_manager = nullptr;
    std::uint32_t m_slot = 0;
    std::uint32_t m_generation = 0;
};

} // namespace bb
