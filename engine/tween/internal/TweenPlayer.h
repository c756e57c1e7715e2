#pragma once
// Playback of tween records: delays, start values, loops, eases, callbacks and sequence timelines.
// Every function may run user code (getters, setters, callbacks) and so must be called inside a
// PoolScope; after each piece of user code the record is looked up again, since that code may have
// killed it or anything else.

#include "engine/tween/internal/TweenPool.h"

#include <cstdint>

namespace bb::internal {

class TweenPlayer {
public:
    explicit TweenPlayer(TweenPool& pool) : m_pool(pool) {}

    // Moves a top-level tween or sequence (`r`, the record in `slot`) on by `dt` seconds of its
    // own clock.
    void Step(std::uint32_t slot, TweenRecord& r, float dt);
    // Step's commonest case, inline: a started float tween with no OnUpdate moving on within its
    // loop. False, with nothing changed, for any other case.
    static bool StepFloatWithinLoop(TweenRecord& r, float dt);
    // The same for an alpha tween (a glow, a pulsing light), out of line: the same sums as Step,
    // without its loop walk. False, with nothing changed, for any other case.
    bool StepAlphaWithinLoop(std::uint32_t slot, TweenRecord& r, float dt);
    // Plays a tween to its end at once (every callback it passes runs), then ends it. One looping
    // forever ends with its current loop. A tween inside a sequence leaves the sequence.
    void Complete(std::uint32_t slot);
    // Ends a tween and everything inside it, without callbacks.
    void KillSilently(std::uint32_t slot);
    // Puts a top-level tween back to its beginning (start values, delay, loops) and unpauses it.
    void Restart(std::uint32_t slot);

private:
    // Ends the delay: reads the start value. False if the getter killed the tween.
    bool Begin(std::uint32_t slot);
    // Plays forward to `position` seconds after the delay, crossing loop ends with their callbacks;
    // `endNow` makes the current loop the last.
    void AdvanceTo(std::uint32_t slot, double position, bool endNow);
    // Shows time `local` of loop `loop`. False if the tween died meanwhile.
    bool PlayWithin(std::uint32_t slot, int loop, float local);
    // Writes the value of loop `loop` at normalised time `t`.
    void Render(std::uint32_t slot, int loop, float t);

    // The last loop ended: OnComplete, then the end (top level) or "done" (inside a sequence).
    void Finish(std::uint32_t slot);
    // Runs one of the record's callbacks; false if the record died meanwhile.
    bool Fire(std::uint32_t slot, std::function<void()> TweenColdRecord::*callback);

    // ---- sequences ---------------------------------------------------------------------------
    // Brings the items of sequence `seq` to time `target` of the pass, stopping at every item start
    // and end on the way, so callbacks and completions run in time order.
    bool ItemsTo(std::uint32_t seq, float target, bool forward);
    bool ApplyItems(std::uint32_t seq, float time, bool forward);
    // The earliest moment in (from, to) of local time (its delay included) at which something
    // happens inside a tween or sequence played forward: its start, a loop end, an item's start or
    // end, recursively; `to` if nothing does.
    float NextEvent(std::uint32_t slot, float from, float to);
    // Plays a tween inside a sequence forward to `local` seconds into its slot.
    void ChildTo(std::uint32_t slot, float local, bool atEnd);
    // Shows a started tween inside a sequence at `local` seconds into its slot, without callbacks.
    bool Seek(std::uint32_t slot, float local);
    // Prepares the next pass of a looping sequence.
    bool NextPass(std::uint32_t seq);
    // Shows every started item at its beginning, latest first, and clears the pass state.
    bool Rewind(std::uint32_t seq);
    // Clears the playback state of a tween inside a sequence (recursively), keeping its start value.
    void ResetChild(std::uint32_t slot);

    TweenPool& m_pool;
};

inline bool TweenPlayer::StepFloatWithinLoop(TweenRecord& r, float dt) {
    if (r.kind != TweenKind::Float || !r.started || r.mayUpdate || r.delayLeft > 0) return false;
    const double position = r.position + dt;
    const int loop = r.completedLoops;
    float t, steps = 0;
    if (loop == 0) {
        // The first loop (most tweens never have another): the general sums below, without the
        // terms that are 0 here.
        if (!(position < r.duration)) return false;
        t = static_cast<float>(position) / r.duration;
    } else {
        if (!(position < static_cast<double>(loop + 1) * r.duration)) return false;
        t = static_cast<float>(position - static_cast<double>(loop) * r.duration) / r.duration;
        if (r.loopType == LoopType::Yoyo && loop % 2 != 0) t = 1 - t;
        if (r.loopType == LoopType::Incremental) steps = static_cast<float>(loop);
    }
    if (!r.stepped) r.stepped = true;
    r.position = position;
    const float e = Evaluate(r.ease, t);
    (*std::get_if<std::function<void(float)>>(&r.set))(ChannelAt(r, 0, e, steps));
    return true;
}

} // namespace bb::internal
