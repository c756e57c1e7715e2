/*
 * Plays tween records: it moves them through delay and loops, writes their values and runs their
 * callbacks. Step handles a top-level tween and leaves loop ends to AdvanceTo, which shows values
 * through PlayWithin and ends in Finish. For a sequence, PlayWithin calls ItemsTo, which hops from
 * event to event while ApplyItems drives the children, forward through AdvanceTo again and
 * backward through Seek, which fires no callbacks. Getters, setters and callbacks may end any
 * tween, so a method saves the generation before such a call and asks the pool whether the record
 * is still alive before going on.
 */
#include "engine/tween/internal/TweenPlayer.h"

#include <algorithm>
#include <cmath>

namespace bb::internal {
namespace {

// Loops count from 0, so a yoyo plays loops 0 and 2 forward and loops 1 and 3 backward.
bool PlaysForward(const TweenRecord& r, int loop) {
    return r.loopType != LoopType::Yoyo || loop % 2 == 0;
}

// T has to fit the record's kind, with Color for Alpha: get_if gives null for any other type, and
// the result is dereferenced unchecked.
template <class T> const std::function<T()>& GetterOf(const TweenRecord& r) {
    return *std::get_if<std::function<T()>>(&r.cold->get);
}

template <class T> const std::function<void(T)>& SetterOf(const TweenRecord& r) {
    return *std::get_if<std::function<void(T)>>(&r.set);
}

} // namespace

void TweenPlayer::Step(std::uint32_t slot, TweenRecord& r, float dt) {
    // Set even while the delay still runs; from here on SetDelay is ignored and Add refuses the
    // tween.
    r.stepped = true;
    if (r.delayLeft > 0) {
        if (dt < r.delayLeft) {
            r.delayLeft -= dt;
            return;
        }
        // What is left of the step after the delay goes into the first loop: with 0.1 left and a
        // dt of 0.3, the tween starts 0.2 seconds in.
        dt -= r.delayLeft;
        r.delayLeft = 0;
    }
    if (!r.started && !Begin(slot)) return;
    const double position = r.position + dt;
    // The common case, a value tween staying inside its loop, without the general loop walk.
    if (ChannelCount(r.kind) > 0 && position < static_cast<double>(r.completedLoops + 1) * r.duration) {
        r.position = position;
        const double within = position - static_cast<double>(r.completedLoops) * r.duration;
        const std::uint32_t gen = r.generation;
        // The division is sound because a zero-length tween fails the test above and goes to
        // AdvanceTo.
        Render(slot, r.completedLoops, static_cast<float>(within) / r.duration);
        if (r.mayUpdate && m_pool.Alive(slot, gen)) Fire(slot, &TweenColdRecord::onUpdate);
        return;
    }
    AdvanceTo(slot, position, false);
}

// A shorter Step for an alpha tween that has begun, has no update callback and stays inside its
// loop. It returns false before changing anything, so the caller can still make the full step.
bool TweenPlayer::StepAlphaWithinLoop(std::uint32_t slot, TweenRecord& r, float dt) {
    if (r.kind != TweenKind::Alpha || !r.started || r.mayUpdate || r.delayLeft > 0) return false;
    const double position = r.position + dt;
    const int loop = r.completedLoops;
    if (!(position < static_cast<double>(loop + 1) * r.duration)) return false;
    r.stepped = true;
    r.position = position;
    const double within = position - static_cast<double>(loop) * r.duration;
    const float t = static_cast<float>(within) / r.duration;
    const float e = Evaluate(r.ease, PlaysForward(r, loop) ? t : 1 - t);
    const float steps = r.loopType == LoopType::Incremental ? static_cast<float>(loop) : 0.0f;
    const float alpha = ChannelAt(r, 0, e, steps);
    // Reads the colour each time, so a change of its rgb by someone else is kept.
    const std::uint32_t gen = r.generation;
    const Color c = GetterOf<Color>(r)();
    // The getter is user code and may have ended this tween.
    if (m_pool.Alive(slot, gen)) SetterOf<Color>(r)(c.WithAlpha(alpha));
    return true;
}

void TweenPlayer::Complete(std::uint32_t slot) {
    TweenRecord& r = m_pool[slot];
    if (!r.alive) return;
    // A tween whose object went dies silently, even when asked to complete.
    if (r.target && !ResolveHandle(r.target)) return KillSilently(slot);
    if (r.parent != 0) {
        // Already at its end in this pass: nothing is left to play.
        if (r.childDone) return KillSilently(slot);
        // Taken out of its sequence, the tween is released by Finish instead of being kept for
        // another pass, and the sequence then skips its item.
        r.parent = 0;
    }
    r.delayLeft = 0;
    if (!r.started && !Begin(slot)) return;
    if (r.loops >= 0) {
        // Walks all the loops still to come: with 3 loops of 2 seconds, a tween in its first loop
        // passes the ends at 2, 4 and 6 and runs the callbacks of each.
        AdvanceTo(slot, static_cast<double>(r.loops) * r.duration, false);
    } else {
        // An endless tween has no final position, so endNow makes the end of the current loop the
        // last one.
        AdvanceTo(slot, r.position, true);
    }
}

void TweenPlayer::KillSilently(std::uint32_t slot) {
    TweenRecord& r = m_pool[slot];
    if (!r.alive) return;
    // The children go too, since nothing else would drive or release them.
    for (const SequenceItem& item : r.cold->items) {
        if (m_pool.Find(item.slot, item.generation)) KillSilently(item.slot);
    }
    m_pool.Release(slot);
}

void TweenPlayer::Restart(std::uint32_t slot) {
    TweenRecord& r = m_pool[slot];
    const std::uint32_t gen = r.generation;
    if (!r.alive || r.parent != 0) return;
    if (r.kind == TweenKind::Sequence) {
        if (!Rewind(slot)) return;
    } else if (r.started) {
        // Shows the stored start value without calling Begin again; started stays true, so the
        // second play runs from the same start as the first.
        Render(slot, 0, 0);
        if (!m_pool.Alive(slot, gen)) return;
    }
    r.position = 0;
    r.completedLoops = 0;
    r.delayLeft = r.delay;
    r.paused = false;
}

bool TweenPlayer::Begin(std::uint32_t slot) {
    TweenRecord& r = m_pool[slot];
    const std::uint32_t gen = r.generation;
    // Set before the getter runs, so a getter that completes this very tween does not begin it a
    // second time.
    r.started = true;
    switch (r.kind) {
    case TweenKind::Float:
        r.from[0] = GetterOf<float>(r)();
        break;
    case TweenKind::Vec2: {
        const Vec2 v = GetterOf<Vec2>(r)();
        r.from[0] = v.x;
        r.from[1] = v.y;
        break;
    }
    case TweenKind::Vec3: {
        const Vec3 v = GetterOf<Vec3>(r)();
        r.from[0] = v.x;
        r.from[1] = v.y;
        r.from[2] = v.z;
        break;
    }
    case TweenKind::Color: {
        const Color c = GetterOf<Color>(r)();
        r.from[0] = c.r;
        r.from[1] = c.g;
        r.from[2] = c.b;
        r.from[3] = c.a;
        break;
    }
    case TweenKind::Alpha:
        r.from[0] = GetterOf<Color>(r)().a;
        break;
    case TweenKind::Call:
    case TweenKind::Sequence:
        break;
    }
    return m_pool.Alive(slot, gen);
}

// Moves on to position one loop end at a time, so no loop end is skipped in a long step. With a
// duration of 1, going from 0.8 to 2.5 ends loops 0 and 1 and then shows loop 2 halfway. It walks
// forward only. With endNow, position is ignored and the current loop is the last.
void TweenPlayer::AdvanceTo(std::uint32_t slot, double position, bool endNow) {
    TweenRecord& r = m_pool[slot];
    const std::uint32_t gen = r.generation;
    const double length = r.duration;
    while (true) {
        const int loop = r.completedLoops;
        const double loopEnd = static_cast<double>(loop + 1) * length;
        if (position < loopEnd && !endNow) {
            r.position = position;
            const double within = std::max(0.0, position - static_cast<double>(loop) * length);
            if (!PlayWithin(slot, loop, static_cast<float>(within))) return;
            Fire(slot, &TweenColdRecord::onUpdate);
            return;
        }
        r.position = loopEnd;
        if (!PlayWithin(slot, loop, r.duration)) return;
        r.completedLoops = loop + 1;
        // Decided before the callbacks run, so a SetLoops from inside them does not change how
        // this loop ends.
        const bool last = endNow || (r.loops >= 0 && r.completedLoops >= r.loops);
        if (r.cold->call) {
            r.cold->call();
            if (!m_pool.Alive(slot, gen)) return;
        }
        // The order at a loop end is the delayed call, the update, the step and, after the last
        // loop, the completion callback. Each must leave the tween alive for the next to run.
        if (!Fire(slot, &TweenColdRecord::onUpdate) || !Fire(slot, &TweenColdRecord::onStepComplete)) return;
        if (last) return Finish(slot);
        if (!NextPass(slot)) return;
        // A zero-length tween looping forever plays one loop per frame.
        if (length <= 0 && r.loops < 0) return;
    }
}

bool TweenPlayer::PlayWithin(std::uint32_t slot, int loop, float local) {
    TweenRecord& r = m_pool[slot];
    const std::uint32_t gen = r.generation;
    if (r.kind == TweenKind::Sequence) {
        const bool forward = PlaysForward(r, loop);
        // A backward loop counts from the end: with a duration of 3, one second into it is item
        // time 2.
        return ItemsTo(slot, forward ? local : r.duration - local, forward);
    }
    if (r.kind == TweenKind::Call) return true;
    // A zero-length tween shows its end value at once, and the cap keeps rounding from passing the
    // end.
    Render(slot, loop, r.duration > 0 ? std::min(local / r.duration, 1.0f) : 1.0f);
    return m_pool.Alive(slot, gen);
}

void TweenPlayer::Render(std::uint32_t slot, int loop, float t) {
    TweenRecord& r = m_pool[slot];
    const int channels = ChannelCount(r.kind);
    if (channels == 0) return;
    // Time is mirrored before the ease, so a backward loop retraces the forward curve: a quarter
    // of the way back evaluates at 0.75.
    const float e = Evaluate(r.ease, PlaysForward(r, loop) ? t : 1 - t);
    // The number of whole changes made by earlier loops, which an incremental tween adds to its
    // start.
    const float steps = r.loopType == LoopType::Incremental ? static_cast<float>(loop) : 0.0f;
    float v[4] = {};
    for (int i = 0; i < channels; ++i)
        v[i] = ChannelAt(r, i, e, steps);
    switch (r.kind) {
    case TweenKind::Float:
        SetterOf<float>(r)(v[0]);
        break;
    case TweenKind::Vec2:
        SetterOf<Vec2>(r)(Vec2{v[0], v[1]});
        break;
    case TweenKind::Vec3:
        SetterOf<Vec3>(r)(Vec3{v[0], v[1], v[2]});
        break;
    case TweenKind::Color:
        SetterOf<Color>(r)(Color{v[0], v[1], v[2], v[3]});
        break;
    case TweenKind::Alpha: {
        // Reads the colour each time, so a change of its rgb by someone else is kept.
        const std::uint32_t gen = r.generation;
        const Color c = GetterOf<Color>(r)();
        if (m_pool.Alive(slot, gen)) SetterOf<Color>(r)(c.WithAlpha(v[0]));
        break;
    }
    case TweenKind::Call:
    case TweenKind::Sequence:
        break;
    }
}

void TweenPlayer::Finish(std::uint32_t slot) {
    TweenRecord& r = m_pool[slot];
    if (r.parent != 0) {
        // The record stays alive, because a sequence that loops or restarts plays the child again;
        // it is released together with the sequence.
        r.childDone = true;
        Fire(slot, &TweenColdRecord::onComplete);
        return;
    }
    for (const SequenceItem& item : r.cold->items) {
        if (m_pool.Find(item.slot, item.generation)) KillSilently(item.slot);
    }
    // Taken out and run after the release, so the handle already reads as inactive inside the
    // callback.
    std::function<void()> done = std::move(r.cold->onComplete);
    r.cold->onComplete = nullptr;
    m_pool.Release(slot);
    if (done) done();
}

bool TweenPlayer::Fire(std::uint32_t slot, std::function<void()> TweenColdRecord::*callback) {
    TweenRecord& r = m_pool[slot];
    TweenColdRecord& cold = *r.cold;
    if (!(cold.*callback)) return true;
    const std::uint32_t gen = r.generation;
    // Held outside the record while it runs, so that setting a new callback from inside it cannot
    // destroy the one running (and it cannot re-enter itself).
    std::function<void()> fn = std::move(cold.*callback);
    cold.*callback = nullptr;
    fn();
    if (!m_pool.Alive(slot, gen)) return false;
    // Put back only if the callback did not set a new one, which otherwise wins.
    if (!(cold.*callback)) cold.*callback = std::move(fn);
    return true;
}

// ---- sequences ---------------------------------------------------------------------------------

bool TweenPlayer::ItemsTo(std::uint32_t seq, float target, bool forward) {
    // Plays towards target in hops, each to the nearest event, so events of different items run in
    // time order even in a long step. With A from 0 to 1 and B from 1 to 2, going from 0.5 to 1.5
    // stops at 1, where A ends and B starts, and then plays B for 0.5.
    TweenRecord& s = m_pool[seq];
    const std::uint32_t gen = s.generation;
    while (true) {
        const float now = s.cold->itemTime;
        // The next moment something happens: what is due exactly now (and not yet run) counts too.
        float next = target;
        // An event at the current time makes a hop of zero length, as for a callback at 0 in a
        // fresh sequence. Running it marks the item, so it is not chosen again.
        const auto consider = [&](float t, bool includeNow) {
            if (forward ? ((t > now || (includeNow && t == now)) && t < next)
                        : ((t < now || (includeNow && t == now)) && t > next)) {
                next = t;
            }
        };
        for (const SequenceItem& item : s.cold->items) {
            if (item.slot == 0) {
                if (!item.reached) consider(item.at, true);
                continue;
            }
            if (!m_pool.Find(item.slot, item.generation)) continue;
            if (!forward) {
                consider(item.at, false);
                consider(item.at + item.span, false);
                continue;
            }
            consider(item.at, !item.reached);
            consider(item.at + item.span, !item.done);
            if (!item.reached || item.done) continue;
            // Loop ends and callbacks inside a playing tween count too (backwards nothing inside runs).
            const float to = std::min(next - item.at, item.span);
            if (to <= item.local) continue;
            const float inner = NextEvent(item.slot, item.local, to);
            if (inner >= to) continue;
            // Rounding can put a moment still to come at or behind `now`: then it is due at once.
            const float at = item.at + inner;
            next = std::min(next, at > now ? at : std::nextafter(now, next));
        }
        if (!ApplyItems(seq, next, forward)) return false;
        s.cold->itemTime = next;
        if (next == target) return m_pool.Alive(seq, gen);
    }
}

bool TweenPlayer::ApplyItems(std::uint32_t seq, float time, bool forward) {
    TweenRecord& s = m_pool[seq];
    const std::uint32_t gen = s.generation;
    // Contents are fixed once a sequence plays, so indices stay valid across callbacks.
    const std::size_t count = s.cold->items.size();
    for (std::size_t k = 0; k < count; ++k) {
        // Backward the items go in reverse, so where two write the same value the earlier item has
        // the last word.
        SequenceItem& item = s.cold->items[forward ? k : count - 1 - k];
        if (item.slot == 0) {
            if (item.reached || (forward ? item.at > time : item.at < time)) continue;
            // Marked before the call, so each callback runs once per pass.
            item.reached = true;
            if (item.callback) item.callback();
            if (!m_pool.Alive(seq, gen)) return false;
            continue;
        }
        TweenRecord* child = m_pool.Find(item.slot, item.generation);
        if (!child) continue;
        if (child->target && !ResolveHandle(child->target)) {
            KillSilently(item.slot);
            continue;
        }
        if (forward) {
            if (item.done || time < item.at) continue;
            // The same sum as the edge ItemsTo stopped at, so the item ends exactly there.
            const bool atEnd = time >= item.at + item.span;
            item.reached = true;
            item.done = atEnd;
            item.local = atEnd ? item.span : time - item.at;
            ChildTo(item.slot, item.local, atEnd);
        } else {
            // Outside its slot an item is held at the nearer edge: for one at 1 with a span of 2,
            // time 2.5 gives 1.5 and time 0.5 gives 0.
            const float local = std::clamp(time - item.at, 0.0f, item.span);
            // An item already shown at this time is not written again, which leaves its value to
            // the others.
            if (local == item.local) continue;
            item.local = local;
            Seek(item.slot, local);
        }
        if (!m_pool.Alive(seq, gen)) return false;
    }
    return true;
}

// Finds the child's next event after from, in slot time with the delay included, and returns to
// when nothing comes sooner. It calls itself for nested sequences, so the outermost one can stop
// at events deep inside.
float TweenPlayer::NextEvent(std::uint32_t slot, float from, float to) {
    TweenRecord& c = m_pool[slot];
    float best = to;
    // Read from the playback state, not recomputed from times: a moment still to come that rounding
    // puts at or behind `from` is due at once, just after it.
    const auto consider = [&](double t) {
        const auto f = static_cast<float>(t);
        best = std::min(best, f > from ? f : std::nextafter(from, best));
    };
    if (c.childDone) return best;
    if (!c.started) {
        // The first event is the end of the delay, the moment at which the start value has to be
        // read.
        consider(c.delay);
        return best;
    }
    const double length = c.duration;
    if (length <= 0) return best;
    // With a delay of 0.5, a length of 2 and one loop done, this pass starts at 2.5 and ends at
    // 4.5.
    const double passStart = c.delay + c.completedLoops * length;
    consider(passStart + length);
    if (c.kind != TweenKind::Sequence || !PlaysForward(c, c.completedLoops)) return best;
    for (const SequenceItem& item : c.cold->items) {
        if (item.slot != 0 && !m_pool.Find(item.slot, item.generation)) continue;
        if (!item.reached) {
            consider(passStart + item.at);
            continue;
        }
        if (item.slot == 0 || item.done) continue;
        consider(passStart + item.at + item.span);
        // Turns the best time so far into the item's own time: best 4.5, a pass start of 2.5 and
        // an item at 1 leave 1 second to search, or the span if that is shorter.
        const float inTo = std::min(static_cast<float>(best - passStart) - item.at, item.span);
        if (inTo <= item.local) continue;
        const float inner = NextEvent(item.slot, item.local, inTo);
        if (inner < inTo) consider(passStart + item.at + inner);
    }
    return best;
}

void TweenPlayer::ChildTo(std::uint32_t slot, float local, bool atEnd) {
    TweenRecord& c = m_pool[slot];
    if (c.childDone || (!atEnd && local < c.delay)) return;
    if (!c.started && !Begin(slot)) return;
    // The end is taken from the loops, not from local, so rounding cannot leave the last loop
    // unfinished.
    const double position = atEnd ? static_cast<double>(c.loops) * c.duration
                                  : std::max(0.0, static_cast<double>(local) - c.delay);
    // Never behind the current position, as AdvanceTo cannot go back.
    AdvanceTo(slot, std::max(position, c.position), false);
}

// Shows a child at a slot time in either direction, with no callbacks and no change to its
// position or loop count. A child that never started has no start value to show and is left alone.
bool TweenPlayer::Seek(std::uint32_t slot, float local) {
    TweenRecord& c = m_pool[slot];
    const std::uint32_t gen = c.generation;
    if (!c.started) return true;
    const double length = c.duration;
    const int lastLoop = std::max(c.loops, 1) - 1;
    const double position = std::max(0.0, static_cast<double>(local) - c.delay);
    // The cap keeps the very end inside the last loop: with 3 loops of 2 seconds, position 6 is
    // the end of loop 2, not the start of a fourth.
    const int loop = length > 0 ? std::min(static_cast<int>(position / length), lastLoop) : lastLoop;
    const float within =
        length > 0 ? std::clamp(static_cast<float>(position - loop * length), 0.0f, c.duration) : c.duration;
    if (c.kind != TweenKind::Sequence) {
        Render(slot, loop, length > 0 ? within / c.duration : 1.0f);
        return m_pool.Alive(slot, gen);
    }
    const float time = PlaysForward(c, loop) ? within : c.duration - within;
    // Moving back in time the later items are shown first, so the earliest one has the last word.
    const bool later = time >= c.cold->itemTime;
    const std::size_t count = c.cold->items.size();
    for (std::size_t k = 0; k < count; ++k) {
        SequenceItem& item = c.cold->items[later ? k : count - 1 - k];
        if (item.slot == 0 || !m_pool.Find(item.slot, item.generation)) continue;
        const float at = std::clamp(time - item.at, 0.0f, item.span);
        if (at == item.local) continue;
        item.local = at;
        if (!Seek(item.slot, at) || !m_pool.Alive(slot, gen)) return m_pool.Alive(slot, gen);
    }
    c.cold->itemTime = time;
    return true;
}

bool TweenPlayer::NextPass(std::uint32_t seq) {
    TweenRecord& s = m_pool[seq];
    if (s.kind != TweenKind::Sequence) return true;
    if (s.loopType != LoopType::Yoyo) return Rewind(seq);
    // A yoyo turns where it stands: the items stay shown, and the callbacks at the turning point
    // have just run.
    const bool nextForward = PlaysForward(s, s.completedLoops);
    for (SequenceItem& item : s.cold->items) {
        // With a duration of 3, a callback at 3 stays marked at the turn and does not run twice,
        // while one at 1 is freed to run on the way back.
        item.reached = item.slot == 0 && item.at == s.cold->itemTime;
        item.done = false;
        // Only a forward pass plays children through AdvanceTo and needs their counters at zero; a
        // backward one just shows them.
        if (nextForward && m_pool.Find(item.slot, item.generation)) ResetChild(item.slot);
    }
    return true;
}

bool TweenPlayer::Rewind(std::uint32_t seq) {
    TweenRecord& s = m_pool[seq];
    const std::uint32_t gen = s.generation;
    // Latest first, so when several items moved the same value, the earliest one restores it last
    // and leaves what was there before the sequence played.
    for (std::size_t k = s.cold->items.size(); k-- > 0;) {
        SequenceItem& item = s.cold->items[k];
        if (m_pool.Find(item.slot, item.generation)) {
            Seek(item.slot, 0);
            if (!m_pool.Alive(seq, gen)) return false;
            if (m_pool.Find(item.slot, item.generation)) ResetChild(item.slot);
        }
        item.local = 0;
        item.reached = false;
        item.done = false;
    }
    s.cold->itemTime = 0;
    return true;
}

// Clears only the progress and writes no value. started is left set, so the next pass plays from
// the start values already read.
void TweenPlayer::ResetChild(std::uint32_t slot) {
    TweenRecord& c = m_pool[slot];
    c.position = 0;
    c.completedLoops = 0;
    c.childDone = false;
    if (c.kind != TweenKind::Sequence) return;
    c.cold->itemTime = 0;
    for (SequenceItem& item : c.cold->items) {
        item.local = 0;
        item.reached = false;
        item.done = false;
        if (m_pool.Find(item.slot, item.generation)) ResetChild(item.slot);
    }
}

} // namespace bb::internal
