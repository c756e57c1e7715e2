/*
 * Builds one endless tween in Start and then hides the pointer, leaving later shows and hides to
 * the base class. On desktop a cycle is the overlay's blink, the trip out and the quick return:
 * 0.01 + 0.2 + 0.01 + 0.8 + 1.6 + 0.2 = 2.82 s. On phones a 0.2 s pause replaces the blink, giving
 * 2.0 s.
 */
#include "game/ui/TeachMouseLeft.h"

#include "engine/core/Engine.h"
#include "engine/platform/Platform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"

namespace game {

void TeachMouseLeft::Describe(bb::TypeInfo<TeachMouseLeft>& t) {
    // Its first frame runs before the UI manager's, whose HideAll would otherwise hide it before it
    // recorded its home and built its loop.
    t.Base<GameUIParent>()
        .Order(-100)
        .Field("_downSpriteRender", &TeachMouseLeft::_downSpriteRender)
        .Field("_targetPoint", &TeachMouseLeft::_targetPoint)
        .Field("_mobile", &TeachMouseLeft::_mobile);
}

void TeachMouseLeft::Start() {
    // Read before the sequence can move the pointer, since the return leg ends here.
    originalPosition = transform().position();
    bb::TweenManager& tweens = bb::TweenManager::Of(engine());
    bb::Sequence sequence = tweens.CreateSequence();
    if (bb::Platform::IsPhone()) {
        if (auto* picture = object().GetComponent<bb::Image>()) picture->sprite = _mobile;
        if (_downSpriteRender) _downSpriteRender->object().SetActive(false);
        sequence.AppendInterval(0.2f);
    } else if (_downSpriteRender) {
        bb::Ref<bb::Image> overlay = _downSpriteRender;
        // Both lambdas check the Ref, because the endless loop may outlast the overlay.
        auto get = [overlay] { return overlay ? overlay->color : bb::Color{}; };
        auto set = [overlay](bb::Color c) {
            if (overlay) overlay->color = c;
        };
        sequence.Append(tweens.ToAlpha(get, set, 0.01f, 0.01f).SetTarget(overlay->object().handle()))
            .AppendInterval(0.2f)
            .Append(tweens.ToAlpha(get, set, 1.0f, 0.01f).SetTarget(overlay->object().handle()))
            .AppendInterval(0.8f);
    }
    // Sampled once, so a target that moves later is not followed. Without a target the pointer
    // stays at home for the same travel time.
    const bb::Vec3 target = _targetPoint ? _targetPoint->transform().position() : originalPosition;
    sequence.Append(bb::TweenPosition(tweens, transform(), target, 1.6f))
        .Append(bb::TweenPosition(tweens, transform(), originalPosition, 0.2f))
        .SetLoops(-1, bb::LoopType::Restart);
    Hide();
}

} // namespace game

BB_REGISTER_COMPONENT(game::TeachMouseLeft)
