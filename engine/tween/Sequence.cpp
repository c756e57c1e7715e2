/*
 * Builds a timeline of tweens, gaps and callbacks behind a small handle that wraps a Tween. Child
 * tweens are placed by the manager, intervals and callbacks are written straight into the
 * sequence's record, and the remaining settings are forwarded to the wrapped tween. The building
 * calls return a copy of the handle, so they can be chained.
 */
#include "engine/tween/Sequence.h"

#include "engine/core/HookGuard.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/internal/TweenRecord.h"

#include <algorithm>

namespace bb {

using internal::SequenceItem;
using internal::TweenRecord;

namespace {

// The record of a sequence whose contents may still change, or nullptr.
TweenRecord* Editable(TweenRecord* r) {
    // Editing ends once the sequence has been stepped or placed inside a parent; from then on the
    // interval and callback calls are silently ignored.
    return r && r->kind == internal::TweenKind::Sequence && !r->stepped && r->parent == 0 ? r : nullptr;
}

} // namespace

Sequence Sequence::Append(Tween tween) {
    if (m_tween.m_manager) m_tween.m_manager->Add(m_tween, tween, TweenManager::Placement::Append, 0);
    return *this;
}

Sequence Sequence::Join(Tween tween) {
    if (m_tween.m_manager) m_tween.m_manager->Add(m_tween, tween, TweenManager::Placement::Join, 0);
    return *this;
}

Sequence Sequence::Insert(float atTime, Tween tween) {
    if (m_tween.m_manager) m_tween.m_manager->Add(m_tween, tween, TweenManager::Placement::Insert, atTime);
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) {
    // A gap is only extra duration with no item of its own, and a negative length counts as zero.
    if (TweenRecord* s = Editable(m_tween.record())) s->duration += std::max(0.0f, seconds);
    return *this;
}

Sequence Sequence::PrependInterval(float seconds) {
    TweenRecord* s = Editable(m_tween.record());
    if (!s || seconds <= 0) return *this;
    // Items, last append position and duration must all move by the same amount to stay aligned.
    // Items at 0 and 2 in a sequence of 3 seconds, with 1 prepended, end up at 1 and 3 in one of
    // 4.
    for (SequenceItem& item : s->cold->items)
        item.at += seconds;
    s->cold->lastAppendAt += seconds;
    s->duration += seconds;
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> fn) {
    if (TweenRecord* s = Editable(m_tween.record())) return InsertCallback(s->duration, std::move(fn));
    return *this;
}

Sequence Sequence::InsertCallback(float atTime, std::function<void()> fn) {
    TweenRecord* s = Editable(m_tween.record());
    if (!s) return *this;
    SequenceItem item;
    item.at = std::max(0.0f, atTime);
    item.callback = HookGuard::Wrap("tween callback", std::move(fn));
    // A callback past the end lengthens the sequence: at 5 in one of 2 seconds, the duration
    // becomes 5. An earlier one leaves it alone.
    s->duration = std::max(s->duration, item.at);
    s->cold->items.push_back(std::move(item));
    return *this;
}

Sequence Sequence::SetLoops(int count, LoopType type) {
    m_tween.SetLoops(count, type);
    return *this;
}

Sequence Sequence::SetDelay(float seconds) {
    m_tween.SetDelay(seconds);
    return *this;
}

Sequence Sequence::SetUpdate(bool ignoreTimeScale) {
    m_tween.SetUpdate(ignoreTimeScale);
    return *this;
}

Sequence Sequence::SetTarget(Handle target) {
    m_tween.SetTarget(target);
    return *this;
}

Sequence Sequence::OnComplete(std::function<void()> fn) {
    m_tween.OnComplete(std::move(fn));
    return *this;
}

Sequence Sequence::OnStepComplete(std::function<void()> fn) {
    m_tween.OnStepComplete(std::move(fn));
    return *this;
}

Sequence Sequence::OnUpdate(std::function<void()> fn) {
    m_tween.OnUpdate(std::move(fn));
    return *this;
}

Sequence Sequence::Pause() {
    m_tween.Pause();
    return *this;
}

Sequence Sequence::Play() {
    m_tween.Play();
    return *this;
}

Sequence Sequence::Restart() {
    // The restart goes through a local copy, which is also what is returned, so this object is not
    // read again after the call.
    Sequence self = *this;
    self.m_tween.Restart();
    return self;
}

void Sequence::Kill(bool complete) {
    Tween self = m_tween;
    self.Kill(complete);
}

} // namespace bb
