/*
 * Runs an endless alpha tween on a sprite through a getter and a setter that look the sprite up on
 * each call.
 */
#include "game/mechanisms/CollectibleGlow.h"

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"

namespace game {

namespace {
constexpr float kDimAlpha = 0.3f;
} // namespace

void CollectibleGlow::Breathe(const bb::Ref<bb::SpriteRenderer>& background, float duration) {
    if (!background) return;
    // Captured by value, since the `background` reference may no longer be valid when the tween
    // calls the lambdas after Breathe has returned.
    bb::Ref<bb::SpriteRenderer> glow = background;
    auto get = [glow] { return glow ? glow->color : bb::Color{}; };
    auto set = [glow](bb::Color c) {
        if (glow) glow->color = c;
    };
    bb::TweenManager::Of(background->engine())
        .ToAlpha(get, set, kDimAlpha, duration)
        .SetEase(bb::Ease::InOutQuad)
        .SetLoops(-1, bb::LoopType::Yoyo)
        .SetTarget(background->object().handle());
}

} // namespace game
