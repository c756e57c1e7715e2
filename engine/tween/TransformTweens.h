#pragma once
// Tweens of a transform's position and scale. Each is bound to the transform's scene object
// (SetTarget), so it dies silently with that object. Start values are read when the tween starts.

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace bb {

class Transform;
class TweenManager;

// Moves the world position to `end` over `duration` seconds.
Tween TweenPosition(TweenManager& tweens, Transform& transform, Vec3 end, float duration);
// Moves the position relative to the parent to `end`.
Tween TweenLocalPosition(TweenManager& tweens, Transform& transform, Vec3 end, float duration);
// Scales the local scale to `end`.
Tween TweenScale(TweenManager& tweens, Transform& transform, Vec3 end, float duration);
// Scales the local scale to `end` on every axis.
Tween TweenScale(TweenManager& tweens, Transform& transform, float end, float duration);
// Moves only the local x (or y) to `end`; the other axes stay free for others to move.
Tween TweenLocalMoveX(TweenManager& tweens, Transform& transform, float end, float duration);
Tween TweenLocalMoveY(TweenManager& tweens, Transform& transform, float end, float duration);

} // namespace bb
