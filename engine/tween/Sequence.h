#pragma once
// Sequence: a handle on a timeline of tweens, intervals and callbacks that plays as one tween.
//
//   Sequence s = tweens.CreateSequence();
//   s.Append(fadeIn).AppendInterval(1).AppendCallback(Spawn).Append(fadeOut);
//
// A tween added to a sequence is driven by it: it starts (and reads its start value) when the
// sequence reaches it, and its own delay, loops and ease play inside its slot. Contents can be added
// only before the sequence first moves, and only tweens that have not moved yet can be added.
// Sequences nest: a Sequence converts to a Tween.

#include "engine/tween/Tween.h"

#include <functional>

namespace bb {

class Sequence {
public:
    // An inactive handle.
    Sequence() = default;

    // Adds `tween` at the current end of the sequence.
    Sequence Append(Tween tween);
    // Adds `tween` starting together with the last appended (or joined) one.
    Sequence Join(Tween tween);
    // Adds `tween` starting `atTime` seconds into the sequence; the duration grows to cover it.
    Sequence Insert(float atTime, Tween tween);
    // Adds an empty stretch of `seconds` at the end.
    Sequence AppendInterval(float seconds);
    // Moves everything already in the sequence `seconds` later.
    Sequence PrependInterval(float seconds);
    // Runs `fn` when playback reaches the current end.
    Sequence AppendCallback(std::function<void()> fn);
    // Runs `fn` when playback reaches `atTime` (also on a yoyo's backward half).
    Sequence InsertCallback(float atTime, std::function<void()> fn);

    // Loops as a whole; Incremental plays like Restart for a sequence.
    Sequence SetLoops(int count, LoopType type = LoopType::Restart);
    Sequence SetDelay(float seconds);
    Sequence SetUpdate(bool ignoreTimeScale);
    Sequence SetTarget(Handle target);
    Sequence OnComplete(std::function<void()> fn);
    Sequence OnStepComplete(std::function<void()> fn);
    Sequence OnUpdate(std::function<void()> fn);
    Sequence Pause();
    Sequence Play();
    // Rewinds every started tween to its start value (latest first) and plays from the beginning.
    Sequence Restart();
    // Ends the sequence and every tween in it; complete = true first plays it to its end at once.
    void Kill(bool complete = false);

    bool IsActive() const { return tween().IsActive(); }
    bool IsPlaying() const { return tween().IsPlaying(); }
    // Seconds of one pass over the contents, or of all loops when asked (infinity forever).
    float Duration(bool includeLoops = false) const { return tween().Duration(includeLoops); }
    float Elapsed(bool includeLoops = true) const { return tween().Elapsed(includeLoops); }

    // The same sequence as a plain handle (to nest it in another sequence).
    Tween tween() const { return m_tween; }
    operator Tween() const { return m_tween; }

private:
    friend class TweenManager;
    explicit Sequence(Tween tween) : m_tween(tween) {}

    Tween m_tween;
};

} // namespace bb
