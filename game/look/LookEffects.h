#pragma once
// LookEffects: the short effects that answer the player, each a throwaway object that removes
// itself once its particles are gone. They draw only: no collider, no sound, nothing saved, and
// their particles use their own random numbers, so play goes exactly as without them.
//   Pickup   a burst of warm sparks and a ring that opens and fades (bug logs, plugins, tokens)
//   Giver    a wider cyan burst and ring (an ability giver's touch)
//   Death    white-cyan shards and a short camera shake (a few pixels, 0.2 s)

#include "engine/core/Math.h"

namespace bb {
class SceneObject;
}

namespace game {

class LookEffects {
public:
    // At `source`'s position, in its scene.
    static void Pickup(const bb::SceneObject& source);
    static void Giver(const bb::SceneObject& source);
    static void Death(const bb::SceneObject& source);
};

} // namespace game
