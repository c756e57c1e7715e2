/*
 * Implements the handle side of a tween. Setters and queries look up the live record by slot and
 * generation and do nothing, or answer zero or false, once it is gone. Setters write straight into
 * the record, while Restart and Kill go through the manager, which has the player run them.
 */
#include "engine/tween/Tween.h"

#include "engine/core/HookGuard.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/internal/TweenRecord.h"

#include <algorithm>
#include <limits>

namespace bb {

using internal::TweenRecord;

namespace {
constexpr std::string_view kCallbackHook = "tween callback";
}

TweenRecord* Tween::record() const {
    return m_manager ? m_manager->Find(m_slot, m_generation) : nullptr;
}

Tween Tween::SetEase(Ease ease) {
    if (TweenRecord* r = record()) r->ease = ease;
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) {
    TweenRecord* r = record();
    // TweenManager::Add has already turned the loops and the delay of a child into a fixed span,
    // so changing them afterwards would no longer match its slot.
    if (!r || r->parent != 0) return *this;
    // Any negative count is stored as -1 and 0 becomes 1: -5 gives -1, 0 gives 1, 3 stays 3.
    r->loops = count < 0 ? -1 : std::max(count, 1);
    r->loopType = type;
    return *this;
}

Tween Tween::SetDelay(float seconds) {
    TweenRecord* r = record();
    if (!r || r->parent != 0 || r->stepped) return *this;
    // delay keeps the full wait for Restart, and delayLeft is the part that Step counts down.
    r->delay = r->delayLeft = std::max(0.0f, seconds);
    return *this;
}

Tween Tween::SetUpdate(bool ignoreTimeScale) {
    if (TweenRecord* r = record(); r && r->parent == 0) r->ignoreTimeScale = ignoreTimeScale;
    return *this;
}

Tween Tween::SetTarget(Handle target) {
    if (TweenRecord* r = record()) r->target = target;
    return *this;
}

Tween Tween::OnComplete(std::function<void()> fn) {
    if (TweenRecord* r = record()) r->cold->onComplete = HookGuard::Wrap(kCallbackHook, std::move(fn));
    return *this;
}

Tween Tween::OnStepComplete(std::function<void()> fn) {
    if (TweenRecord* r = record()) r->cold->onStepComplete = HookGuard::Wrap(kCallbackHook, std::move(fn));
    return *this;
}

Tween Tween::OnUpdate(std::function<void()> fn) {
    if (TweenRecord* r = record()) {
        r->cold->onUpdate = HookGuard::Wrap(kCallbackHook, std::move(fn));
        // Stays true once set, even if the callback is cleared later. The player's short paths
        // read this flag, and Fire still tests the callback itself.
        r->mayUpdate = r->mayUpdate || r->cold->onUpdate;
    }
    return *this;
}

Tween Tween::Pause() {
    if (TweenRecord* r = record(); r && r->parent == 0) r->paused = true;
    return *this;
}

Tween Tween::Play() {
    if (TweenRecord* r = record()) r->paused = false;
    return *this;
}

// These two run user code, which may destroy this very handle (say, by growing the vector it
// sits in): they work on a copy.
Tween Tween::Restart() {
    Tween self = *this;
    if (self.m_manager) self.m_manager->Restart(self);
    return self;
}

void Tween::Kill(bool complete) {
    Tween self = *this;
    if (self.m_manager) self.m_manager->Kill(self, complete);
}

bool Tween::IsActive() const {
    return record() != nullptr;
}

bool Tween::IsPlaying() const {
    const TweenRecord* r = record();
    return r && !r->paused;
}

float Tween::Duration(bool includeLoops) const {
    const TweenRecord* r = record();
    if (!r) return 0;
    if (!includeLoops) return r->duration;
    if (r->loops < 0) return std::numeric_limits<float>::infinity();
    return r->duration * static_cast<float>(r->loops);
}

float Tween::Elapsed(bool includeLoops) const {
    const TweenRecord* r = record();
    if (!r) return 0;
    // With a duration of 2, one completed loop and a position of 2.5, this gives 0.5 seconds into
    // the second loop.
    const double within = r->position - static_cast<double>(r->completedLoops) * r->duration;
    return static_cast<float>(includeLoops ? r->position : std::max(0.0, within));
}

} // namespace bb
