/*
 * Runs an endless tween that moves the key picture between two heights, or hides the object on a
 * phone, where no tween is made.
 */
#include "game/level/TeachKey.h"

#include "engine/core/ComponentCheck.h"
#include "engine/core/Engine.h"
#include "engine/platform/Platform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"

namespace game {

namespace {
// Short enough to look like a jump; the waits between the moves make up nearly all of the loop.
constexpr float kJumpTime = 0.01f;
} // namespace

void TeachKey::Start() {
    if (bb::Platform::IsPhone()) {
        object().SetActive(false);
        return;
    }
    const float y0 = transform().localPosition().y;
    bb::TweenManager& tweens = bb::TweenManager::Of(engine());
    // Both targets are absolute heights, so repeated loops cannot drift. With the default values
    // and y0 at 1, the key goes to 0.94 for 1.2 s, then to 1.06 for 0.6 s.
    tweens.CreateSequence()
        .Append(bb::TweenLocalMoveY(tweens, transform(), y0 - offsetY, kJumpTime))
        .AppendInterval(downDuration)
        .Append(bb::TweenLocalMoveY(tweens, transform(), y0 + offsetY, kJumpTime))
        .AppendInterval(upDuration)
        .SetLoops(-1, bb::LoopType::Restart)
        .SetTarget(object().handle());
}

void TeachKey::Describe(bb::TypeInfo<TeachKey>& t) {
    t.Field("offsetY", &TeachKey::offsetY)
        .Field("downDuration", &TeachKey::downDuration)
        .Field("upDuration", &TeachKey::upDuration)
        .Check([](const TeachKey& k, const bb::ComponentCheck& check) {
            check.Require(k.downDuration >= 0, "downDuration", "must not be negative");
            check.Require(k.upDuration >= 0, "upDuration", "must not be negative");
        });
}

} // namespace game

BB_REGISTER_COMPONENT(game::TeachKey);
