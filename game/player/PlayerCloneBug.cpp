/*
 * Starts an endless blink on the exclamation mark when the component starts, provided a mark is
 * set.
 */
#include "game/player/PlayerCloneBug.h"

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"

namespace game {

namespace {
constexpr float kBlinkSeconds = 0.2f;
} // namespace

void PlayerCloneBug::Start() {
    if (!_exclamation) return;
    // The lambdas hold their own copy of the reference and test it on each call, so they neither
    // use this component nor write through an empty reference.
    bb::Ref<bb::SpriteRenderer> mark = _exclamation;
    bb::TweenManager::Of(engine())
        .ToAlpha([mark] { return mark ? mark->color : bb::Color{}; },
                 [mark](bb::Color c) {
                     if (mark) mark->color = c;
                 },
                 0, kBlinkSeconds)
        .SetLoops(-1, bb::LoopType::Yoyo)
        .SetTarget(_exclamation->object().handle());
}

void PlayerCloneBug::Describe(bb::TypeInfo<PlayerCloneBug>& t) {
    t.Field("_exclamation", &PlayerCloneBug::_exclamation);
}

} // namespace game

BB_REGISTER_COMPONENT(game::PlayerCloneBug);
