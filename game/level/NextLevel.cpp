/*
 * Fills in the room a passage belongs to from its ancestors, unless the scene has already set one.
 */
#include "game/level/NextLevel.h"

namespace game {

void NextLevel::Start() {
    if (!currLevel) currLevel = object().GetComponentInParent<Level>();
}

void NextLevel::Describe(bb::TypeInfo<NextLevel>& t) {
    t.Field("currLevel", &NextLevel::currLevel).Field("nextLevel", &NextLevel::nextLevel);
}

} // namespace game

BB_REGISTER_COMPONENT(game::NextLevel);
