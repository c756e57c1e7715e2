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

using internal::Accessor;
using internal::PoolScope;
using internal::TweenKind;
using internal::TweenRecord;

namespace {

template <class T>
TweenRecord ValueTween(TweenKind kind, std::function<T()> get, std::function<void(T)> set, float duration) {
    TweenRecord r;
    r.kind = kind;
    r.duration = std::max(0.0f, duration);
    if (get && set) r.access = Accessor<T>{std::move(get), std::move(set)};
    return r;
}

} // namespace

TweenManager::TweenManager()
    : m_pool(std::make_unique<internal::TweenPool>()),
      m_player(std::make_unique<internal::TweenPlayer>(*m_pool)) {}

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
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const OrderEntry entry = m_order[i];
        TweenRecord* r = m_pool->Find(entry.slot, entry.generation);
        if (!r || r->parent != 0) continue;
        if (r->target && !ResolveHandle(r->target)) {
            m_player->KillSilently(entry.slot);
            continue;
        }
        m_order[kept++] = entry;
        if (!r->paused) m_player->Step(entry.slot, r->ignoreTimeScale ? unscaledDt : scaledDt);
    }
    for (std::size_t i = count; i < m_order.size(); ++i)
        m_order[kept++] = m_order[i];
    m_order.resize(kept);
}

Tween TweenManager::To(std::function<float()> get, std::function<void(float)> set, float end,
                       float duration) {
    if (!get || !set) return {};
    TweenRecord r = ValueTween(TweenKind::Float, std::move(get), std::move(set), duration);
    r.to[0] = end;
    return Create(std::move(r));
}

Tween TweenManager::To(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end, float duration) {
    if (!get || !set) return {};
    TweenRecord r = ValueTween(TweenKind::Vec2, std::move(get), std::move(set), duration);
    r.to[0] = end.x;
    r.to[1] = end.y;
    return Create(std::move(r));
}

Tween TweenManager::To(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end, float duration) {
    if (!get || !set) return {};
    TweenRecord r = ValueTween(TweenKind::Vec3, std::move(get), std::move(set), duration);
    r.to[0] = end.x;
    r.to[1] = end.y;
    r.to[2] = end.z;
    return Create(std::move(r));
}

Tween TweenManager::To(std::function<Color()> get, std::function<void(Color)> set, Color end,
                       float duration) {
    if (!get || !set) return {};
    TweenRecord r = ValueTween(TweenKind::Color, std::move(get), std::move(set), duration);
    r.to[0] = end.r;
    r.to[1] = end.g;
    r.to[2] = end.b;
    r.to[3] = end.a;
    return Create(std::move(r));
}

Tween TweenManager::ToAlpha(std::function<Color()> get, std::function<void(Color)> set, float endAlpha,
                            float duration) {
    if (!get || !set) return {};
    TweenRecord r = ValueTween(TweenKind::Alpha, std::move(get), std::move(set), duration);
    r.to[0] = endAlpha;
    return Create(std::move(r));
}

Sequence TweenManager::CreateSequence() {
    TweenRecord r;
    r.kind = TweenKind::Sequence;
    r.ease = Ease::Linear;
    return Sequence(Create(std::move(r)));
}

Tween TweenManager::DelayedCall(float seconds, std::function<void()> fn, bool ignoreTimeScale) {
    TweenRecord r;
    r.kind = TweenKind::Call;
    r.ease = Ease::Linear;
    r.duration = std::max(0.0f, seconds);
    r.ignoreTimeScale = ignoreTimeScale;
    r.access = HookGuard::Wrap("delayed call", std::move(fn));
    return Create(std::move(r));
}

void TweenManager::KillAll(bool complete) {
    PoolScope scope(*m_pool);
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
    if (!target) return;
    PoolScope scope(*m_pool);
    // Slots are scanned rather than the creation order, so tweens inside sequences are found too.
    const std::uint32_t end = m_pool->end();
    for (std::uint32_t slot = 1; slot < end; ++slot) {
        const TweenRecord& r = (*m_pool)[slot];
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

Tween TweenManager::Create(TweenRecord&& prototype) {
    const std::uint32_t slot = m_pool->Allocate();
    TweenRecord& r = (*m_pool)[slot];
    prototype.generation = r.generation;
    prototype.alive = true;
    r = std::move(prototype);
    m_order.push_back({slot, r.generation});
    return Tween(this, slot, r.generation);
}

void TweenManager::Kill(Tween tween, bool complete) {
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
    if (!s || !c || s == c || s->kind != TweenKind::Sequence || s->stepped || s->parent != 0 || c->stepped ||
        c->parent != 0) {
        return false;
    }
    // Inside a sequence a tween plays a fixed slot: its loops are finite and its delay is part of it.
    if (c->loops < 0) c->loops = 1;
    c->delayLeft = 0;
    c->paused = false;
    c->parent = sequence.m_slot;
    internal::SequenceItem item;
    item.slot = child.m_slot;
    item.generation = child.m_generation;
    item.span = c->delay + c->duration * static_cast<float>(c->loops);
    switch (placement) {
    case Placement::Append:
        item.at = s->lastAppendAt = s->duration;
        break;
    case Placement::Join:
        item.at = s->lastAppendAt;
        break;
    case Placement::Insert:
        item.at = std::max(0.0f, atTime);
        break;
    }
    s->duration = std::max(s->duration, item.at + item.span);
    s->items.push_back(std::move(item));
    return true;
}

} // namespace bb
