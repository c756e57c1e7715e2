/*
 * Builds the getter and setter pairs through which a tween moves or scales a Transform. The public
 * functions pass two small lambdas to a Bound overload, which adds a check on the owning object,
 * hands both to TweenManager::To and binds the result to that object. No position or scale is read
 * at creation: the player calls the getter when the tween begins and the setter each time it shows
 * a value.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"

namespace bb {
namespace {

// The getter and setter check the object is still there, on top of the target binding, so a
// tween can never write through a destroyed transform.
template <class Get, class Set>
Tween Bound(TweenManager& tweens, Transform& transform, float end, float duration, Get get, Set set) {
    const Handle owner = transform.object().handle();
    Transform* t = &transform;
    return tweens
        .To([owner, t, get] { return ResolveHandle(owner) ? get(*t) : 0.0f; },
            [owner, t, set](float v) {
                // The target binding is tested before a step, but one step can play several loops,
                // and a callback between two of them may destroy the object.
                if (ResolveHandle(owner)) set(*t, v);
            },
            end, duration)
        .SetTarget(owner);
}

template <class Get, class Set>
Tween Bound(TweenManager& tweens, Transform& transform, Vec3 end, float duration, Get get, Set set) {
    const Handle owner = transform.object().handle();
    Transform* t = &transform;
    // The zero value is only a filler for the start value; the setter makes the same check, so it
    // is not written to a dead transform.
    return tweens
        .To([owner, t, get] { return ResolveHandle(owner) ? get(*t) : Vec3{}; },
            [owner, t, set](Vec3 v) {
                if (ResolveHandle(owner)) set(*t, v);
            },
            end, duration)
        .SetTarget(owner);
}

} // namespace

Tween TweenPosition(TweenManager& tweens, Transform& transform, Vec3 end, float duration) {
    return Bound(
        tweens, transform, end, duration, [](Transform& t) { return t.position(); },
        [](Transform& t, Vec3 v) { t.SetPosition(v); });
}

Tween TweenLocalPosition(TweenManager& tweens, Transform& transform, Vec3 end, float duration) {
    return Bound(
        tweens, transform, end, duration, [](Transform& t) { return t.localPosition(); },
        [](Transform& t, Vec3 v) { t.SetLocalPosition(v); });
}

Tween TweenScale(TweenManager& tweens, Transform& transform, Vec3 end, float duration) {
    return Bound(
        tweens, transform, end, duration, [](Transform& t) { return t.localScale(); },
        [](Transform& t, Vec3 v) { t.SetLocalScale(v); });
}

// Runs as a three-channel tween, so a scale that starts uneven keeps a separate start for each
// axis and only the end is shared.
Tween TweenScale(TweenManager& tweens, Transform& transform, float end, float duration) {
    return TweenScale(tweens, transform, Vec3{end, end, end}, duration);
}

Tween TweenLocalMoveX(TweenManager& tweens, Transform& transform, float end, float duration) {
    return Bound(
        tweens, transform, end, duration, [](Transform& t) { return t.localPosition().x; },
        [](Transform& t, float x) {
            // The position is read afresh at each write, so an x tween and a y tween can run on
            // one transform: after x writes 5, the y tween reads that 5 back and keeps it.
            Vec3 p = t.localPosition();
            p.x = x;
            t.SetLocalPosition(p);
        });
}

Tween TweenLocalMoveY(TweenManager& tweens, Transform& transform, float end, float duration) {
    return Bound(
        tweens, transform, end, duration, [](Transform& t) { return t.localPosition().y; },
        [](Transform& t, float y) {
            Vec3 p = t.localPosition();
            p.y = y;
            t.SetLocalPosition(p);
        });
}

} // namespace bb
