#pragma once
// TweenManager: owns every tween, sequence and delayed call of one engine and advances them once a
// frame: an engine system whose stage is right after the routines resumed, before LateUpdate. The
// standard systems include it; game code reaches it through TweenManager::Of. Tests may make their
// own and call Advance themselves.
//
//   tweens.To([&] { return alpha; }, [&](float a) { alpha = a; }, 0, 0.25f).SetEase(Ease::InQuad);
//
// A tween made during a frame first moves on the next Advance. Getters, setters and callbacks run
// inside Advance (or inside Kill(true)) and may create, kill or complete any tween, themselves
// included. Tweens advance in the order they were made.

#include "engine/core/EngineSystem.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace bb {

namespace internal {
struct TweenRecord;
struct TweenPrototype;
class TweenPool;
class TweenPlayer;
} // namespace internal

class TweenManager : public EngineSystem {
public:
    TweenManager();
    ~TweenManager() override;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The tween manager added to `engine`. An engine without one is a wiring fault: it is logged as
    // an assert and the program stops.
    static TweenManager& Of(const Engine& engine);

    // Moves every playing top-level tween on: game-time ones by `scaledDt`, real-time ones by
    // `unscaledDt` (seconds; negative counts as 0). Called once per frame by AfterRoutines.
    void Advance(float scaledDt, float unscaledDt);
    // Stage 8: advances by this frame's deltaTime and unscaledDeltaTime.
    void AfterRoutines(Engine& engine) override;

    // A tween from the value `get` returns when it starts (after its delay) to `end`, written
    // through `set`, over `duration` seconds. An empty getter or setter gives an inactive handle.
    Tween To(std::function<float()> get, std::function<void(float)> set, float end, float duration);
    Tween To(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end, float duration);
    Tween To(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end, float duration);
    Tween To(std::function<Color()> get, std::function<void(Color)> set, Color end, float duration);
    // Tweens only the alpha of a colour to `endAlpha` (0..1); rgb is read back and kept each step.
    Tween ToAlpha(std::function<Color()> get, std::function<void(Color)> set, float endAlpha, float duration);

    // An empty sequence; fill it before the next Advance.
    Sequence CreateSequence();
    // Runs `fn` once `seconds` have passed on game time (which stands still at time scale 0) or on
    // real time. OnComplete runs after `fn`; with SetLoops it repeats.
    Tween DelayedCall(float seconds, std::function<void()> fn, bool ignoreTimeScale = false);

    // Ends every top-level tween and sequence, completing them (in creation order) if asked.
    void KillAll(bool complete = false);
    // Ends every tween bound to `target` with SetTarget, completing them if asked.
    void KillTarget(Handle target, bool complete = false);
    // Tweens, sequences and delayed calls alive, those inside sequences included.
    int ActiveCount() const;

private:
    friend class Tween;
    friend class Sequence;
    struct OrderEntry {
        std::uint32_t slot;
        std::uint32_t generation;
    };
    enum class Placement { Append, Join, Insert };

    internal::TweenRecord* Find(std::uint32_t slot, std::uint32_t generation) const;
    Tween Create(internal::TweenPrototype&& prototype);
    void Kill(Tween tween, bool complete);
    void Restart(Tween tween);
    // Places `child` into `sequence`; false (nothing changes) if either may no longer change.
    bool Add(const Tween& sequence, const Tween& child, Placement placement, float atTime);

    std::unique_ptr<internal::TweenPool> m_pool;
    std::unique_ptr<internal::TweenPlayer> m_player;
    std::vector<OrderEntry> m_order; // top-level records in creation order; stale entries drop out
};

} // namespace bb
