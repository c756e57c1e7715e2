/*
 * Makes the sprite on this object pulse: one tween, started once, takes its alpha to 0.5 over a
 * second and back, without end.
 */
#include "game/traps/ClearProgramLight.h"

#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenManager.h"

namespace game {

namespace {
constexpr float kPulseAlpha = 0.5f;
constexpr float kPulseSeconds = 1.0f;
} // namespace

void ClearProgramLight::Init(GameData& /*gameData*/, PlayerData& /*playerData*/) {}

void ClearProgramLight::Start() {
    bb::Ref<bb::SpriteRenderer> sprite(GetComponent<bb::SpriteRenderer>());
    if (!sprite) return;
    // The sprite is reached through a Ref tested on each call, so a tween step after the renderer
    // is gone writes nothing.
    bb::TweenManager::Of(engine())
        .ToAlpha([sprite] { return sprite ? sprite->color : bb::Color{}; },
                 [sprite](bb::Color c) {
                     if (sprite) sprite->color = c;
                 },
                 kPulseAlpha, kPulseSeconds)
        .SetLoops(-1, bb::LoopType::Yoyo)
        .SetTarget(object().handle());
}

void ClearProgramLight::Describe(bb::TypeInfo<ClearProgramLight>& /*t*/) {}

} // namespace game

BB_REGISTER_COMPONENT(game::ClearProgramLight);
