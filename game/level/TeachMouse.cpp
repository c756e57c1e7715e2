/*
 * Blinks a picture by switching its object on and off from a looping tween sequence, or hides the
 * whole drawing on a phone.
 */
#include "game/level/TeachMouse.h"

#include "engine/core/ComponentCheck.h"
#include "engine/core/Engine.h"
#include "engine/platform/Platform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"

namespace game {

void TeachMouse::Start() {
    if (bb::Platform::IsPhone()) {
        object().SetActive(false);
        return;
    }
    // The callbacks keep their own copy of the reference, not `this`, and test it at every switch,
    // so a missing picture is simply skipped.
    bb::Ref<bb::SpriteRenderer> picture = front;
    auto show = [picture](bool shown) {
        if (picture) picture->object().SetActive(shown);
    };
    bb::TweenManager::Of(engine())
        .CreateSequence()
        .AppendInterval(interval)
        .AppendCallback([show] { show(false); })
        .AppendInterval(interval)
        .AppendCallback([show] { show(true); })
        .SetLoops(-1, bb::LoopType::Yoyo)
        .SetTarget(object().handle());
}

void TeachMouse::Describe(bb::TypeInfo<TeachMouse>& t) {
    t.Field("front", &TeachMouse::front)
        .Field("interval", &TeachMouse::interval)
        .Check([](const TeachMouse& m, const bb::ComponentCheck& check) {
            check.Require(static_cast<bool>(m.front), "front", "needs the picture that blinks");
            // The two waits are all that gives the loop its length, so it would have none at 0.
            check.Require(m.interval > 0, "interval", "must be more than 0");
        });
}

} // namespace game

BB_REGISTER_COMPONENT(game::TeachMouse);
