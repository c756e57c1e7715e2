/*
 * Creates tween records in a pool, remembers the order in which they were made and moves the
 * top-level ones on once a frame. AfterRoutines feeds both time steps of the frame to Advance,
 * which drops stale entries, ends tweens whose target is gone and hands the others to TweenPlayer.
 * Add gives a tween a parent, which takes it out of that walk, as its sequence drives it from then
 * on. The methods here that can run user code through the player open a PoolScope first.
 */
#include "engine/tween/TweenManager.h"

#include "engine/core/Engine.h"
#include "engine/core/HookGuard.h"
#include "engine/io/Log.h"
#include "engine/tween/internal/TweenPlayer.h"
#include "engine/tween/internal/TweenPool.h"
#include "engine/tween/internal/TweenRecord.h"

#include <algorithm>
#include <cstdlib>

namespace bb {

using internal::PoolScope;
using internal::TweenColdRecord;
using internal::TweenKind;
using internal::TweenPrototype;
using internal::TweenRecord;

namespace {

// The setter goes into the hot part because each shown value needs it; the getter goes into the
// cold part because most kinds call it only when the tween begins. A negative duration becomes 0.
template <class T>
TweenPrototype ValueTween(TweenKind kind, std::function<T()> get, std::function<void(T)> set,
                          float duration) {
    TweenPrototype r;
    r.hot.kind = kind;
    r.hot.duration = std::max(0.0f, duration);
    r.hot.set = std::move(set);
    r.cold.get = std::move(get);
    return r;
}

} // namespace

// The player works on the pool, so the pool has to be built first and destroyed last, which the
// order of the two members in the class ensures.
TweenManager::TweenManager()
    : m_pool(std::make_unique<internal::TweenPool>()),
      m_player(std::make_unique<internal::TweenPlayer>(*m_pool)) {}

// Defined here because unique_ptr needs the complete pool and player types to destroy them.
TweenManager::~TweenManager() = default;

TweenManager& TweenManager::Of(const Engine& engine) {
    TweenManager* tweens = engine.GetSystem<TweenManager>();
    if (tweens == nullptr) {
        Log::Assert("This engine has no TweenManager: add the standard systems (or a TweenManager)");
        std::abort();
    }
    return *tweens;
}

void TweenManager::AfterRoutines(Engine& engine) {
    Advance(engine.time().deltaTime, engine.time().unscaledDeltaTime);
}

void TweenManager::Advance(float scaledDt, float unscaledDt) {
    PoolScope scope(*m_pool);
    scaledDt = std::max(0.0f, scaledDt);
    unscaledDt = std::max(0.0f, unscaledDt);
    // Entries appended by callbacks lie beyond `count`: they first move on the next Advance.
    const std::size_t count = m_order.size();
    // Live entries are packed to the front in place; kept never passes i, so no unread entry is
    // overwritten. With A, a dead B and C, and a D appended by a callback, the list ends as A, C,
    // D.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // A copy, not a reference: a callback that makes a tween can grow m_order and move its
        // storage.
        const OrderEntry entry = m_order[i];
        TweenRecord* r = m_pool->Find(entry.slot, entry.generation);
        if (!r || r->parent != 0) continue;
        if (r->target && !ResolveHandle(r->target)) {
            m_player->KillSilently(entry.slot);
            continue;
        }
        m_order[kept++] = entry;
        if (r->paused) continue;
        const float dt = r->ignoreTimeScale ? unscaledDt : scaledDt;
        // The cheap steps come first. A false answer means that the step is still to be done, so
        // the general Step gets the same dt.
        if (!internal::TweenPlayer::StepFloatWithinLoop(*r, dt) &&
            !m_player->StepAlphaWithinLoop(entry.slot, *r, dt))
            m_player->Step(entry.slot, *r, dt);
    }
    for (std::size_t i = count; i < m_order.size(); ++i)
        m_order[kept++] = m_order[i];
    m_order.resize(kept);
}

Tween TweenManager::To(std::function<float()> get, std::function<void(float)> set, float end,
                       float duration) {
    if (!get || !set) return {};
    TweenPrototype r = ValueTween(TweenKind::Float, std::move(get), std::move(set), duration);
    r.hot.to[0] = end;
    return Create(std::move(r));
}

Tween TweenManager::To(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end, float duration) {
    if (!get || !set) return {};
    TweenPrototype r = ValueTween(TweenKind::Vec2, std::move(get), std::move(set), duration);
    r.hot.to[0] = end.x;
    r.hot.to[1] = end.y;
    return Create(std::move(r));
}

Tween TweenManager::To(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end, float duration) {
    if (!get || !set) return {};
    TweenPrototype r = ValueTween(TweenKind::Vec3, std::move(get), std::move(set), duration);
    r.hot.to[0] = end.x;
    r.hot.to[1] = end.y;
    r.hot.to[2] = end.z;
    return Create(std::move(r));
}

Tween TweenManager::To(std::function<Color()> get, std::function<void(Color)> set, Color end,
                       float duration) {
    if (!get || !set) return {};
    TweenPrototype r = ValueTween(TweenKind::Color, std::move(get), std::move(set), duration);
    // The channel order r, g, b, a must match the order in which TweenPlayer::Begin reads the
    // start and Render writes the value.
    r.hot.to[0] = end.r;
    r.hot.to[1] = end.g;
    r.hot.to[2] = end.b;
    r.hot.to[3] = end.a;
    return Create(std::move(r));
}

Tween TweenManager::ToAlpha(std::function<Color()> get, std::function<void(Color)> set, float endAlpha,
                            float duration) {
    if (!get || !set) return {};
    // The getter and setter handle whole colours, yet the Alpha kind has one channel, so only
    // to[0] is filled.
    TweenPrototype r = ValueTween(TweenKind::Alpha, std::move(get), std::move(set), duration);
    r.hot.to[0] = endAlpha;
    return Create(std::move(r));
}

Sequence TweenManager::CreateSequence() {
    TweenPrototype r;
    r.hot.kind = TweenKind::Sequence;
    r.hot.ease = Ease::Linear;
    return Sequence(Create(std::move(r)));
}

Tween TweenManager::DelayedCall(float seconds, std::function<void()> fn, bool ignoreTimeScale) {
    TweenPrototype r;
    r.hot.kind = TweenKind::Call;
    r.hot.ease = Ease::Linear;
    // The wait is stored as the duration, not as a delay, so it repeats with each loop: 2 seconds
    // with 3 loops runs the call at 2, 4 and 6.
    r.hot.duration = std::max(0.0f, seconds);
    r.hot.ignoreTimeScale = ignoreTimeScale;
    r.cold.call = HookGuard::Wrap("delayed call", std::move(fn));
    return Create(std::move(r));
}

void TweenManager::KillAll(bool complete) {
    PoolScope scope(*m_pool);
    // The count is fixed up front, so tweens made by completion callbacks survive. The ended
    // entries stay in m_order until the next Advance drops them.
    const std::size_t count = m_order.size();
    for (std::size_t i = 0; i < count; ++i) {
        const OrderEntry entry = m_order[i];
        TweenRecord* r = m_pool->Find(entry.slot, entry.generation);
        if (!r || r->parent != 0) continue;
        if (complete) {
            m_player->Complete(entry.slot);
        } else {
            m_player->KillSilently(entry.slot);
        }
    }
}

void TweenManager::KillTarget(Handle target, bool complete) {
    // An empty handle would equal the target of tweens that were never bound and end them too.
    if (!target) return;
    PoolScope scope(*m_pool);
    // Slots are scanned rather than the creation order, so tweens inside sequences are found too.
    const std::uint32_t end = m_pool->end();
    for (std::uint32_t slot = 1; slot < end; ++slot) {
        const TweenRecord& r = (*m_pool)[slot];
        // Tested afresh for each slot, because completing one tween may have ended others further
        // on.
        if (!r.alive || r.target != target) continue;
        if (complete) {
            m_player->Complete(slot);
        } else {
            m_player->KillSilently(slot);
        }
    }
}

int TweenManager::ActiveCount() const {
    return m_pool->aliveCount();
}

TweenRecord* TweenManager::Find(std::uint32_t slot, std::uint32_t generation) const {
    return m_pool->Find(slot, generation);
}

Tween TweenManager::Create(TweenPrototype&& prototype) {
    const std::uint32_t slot = m_pool->Allocate();
    TweenRecord& r = (*m_pool)[slot];
    // The generation, the alive flag and the cold pointer belong to the slot. They are put into
    // the prototype first, since the next assignment overwrites the whole hot record.
    prototype.hot.generation = r.generation;
    prototype.hot.alive = true;
    prototype.hot.cold = r.cold;
    r = std::move(prototype.hot);
    *r.cold = std::move(prototype.cold);
    m_order.push_back({slot, r.generation});
    return Tween(this, slot, r.generation);
}

void TweenManager::Kill(Tween tween, bool complete) {
    // The player takes a bare slot, so a stale handle has to stop here; otherwise it could end a
    // newer tween that now uses the same slot.
    if (!Find(tween.m_slot, tween.m_generation)) return;
    PoolScope scope(*m_pool);
    if (complete) {
        m_player->Complete(tween.m_slot);
    } else {
        m_player->KillSilently(tween.m_slot);
    }
}

void TweenManager::Restart(Tween tween) {
    if (!Find(tween.m_slot, tween.m_generation)) return;
    PoolScope scope(*m_pool);
    m_player->Restart(tween.m_slot);
}

bool TweenManager::Add(const Tween& sequence, const Tween& child, Placement placement, float atTime) {
    TweenRecord* s = Find(sequence.m_slot, sequence.m_generation);
    TweenRecord* c = child.m_manager == this ? Find(child.m_slot, child.m_generation) : nullptr;
    // A child must have no parent yet and a sequence that has a parent takes no more contents, so
    // nesting cannot form a cycle and a span already counted by an outer sequence stays true.
    if (!s || !c || s == c || s->kind != TweenKind::Sequence || s->stepped || s->parent != 0 || c->stepped ||
        c->parent != 0) {
        return false;
    }
    // Inside a sequence a tween plays a fixed slot: its loops are finite and its delay is part of it.
    if (c->loops < 0) c->loops = 1;
    // ChildTo subtracts the delay from the slot time itself, so no separate countdown may remain.
    c->delayLeft = 0;
    c->paused = false;
    c->parent = sequence.m_slot;
    internal::SequenceItem item;
    item.slot = child.m_slot;
    item.generation = child.m_generation;
    // A delay of 0.5 with 3 loops of 1 second takes a span of 3.5.
    item.span = c->delay + c->duration * static_cast<float>(c->loops);
    switch (placement) {
    case Placement::Append:
        // Remembers the start for a later Join. Append 2 s, then Append 1 s: the second starts at
        // 2 and the duration is 3. Join 4 s also starts at 2 and stretches the duration to 6.
        item.at = s->cold->lastAppendAt = s->duration;
        break;
    case Placement::Join:
        item.at = s->cold->lastAppendAt;
        break;
    case Placement::Insert:
        item.at = std::max(0.0f, atTime);
        break;
    }
    s->duration = std::max(s->duration, item.at + item.span);
    s->cold->items.push_back(std::move(item));
    return true;
}

} // namespace bb
