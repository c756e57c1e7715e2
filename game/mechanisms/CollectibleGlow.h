#pragma once
// CollectibleGlow: the breathing glow behind a pickup: its alpha eases (InOutQuad) to 0.3 and back,
// forever, each way taking the given time. The tween dies with the glow's object.

#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class CollectibleGlow {
public:
    // Starts the glow on `background`; nothing without one.
    static void Breathe(const bb::Ref<bb::SpriteRenderer>& background, float duration);
};

} // namespace game
