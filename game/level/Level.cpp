/*
 * Finds a room's camera once and keeps it, so the level manager can switch it before or after this
 * component's Start has run.
 */
#include "game/level/Level.h"

#include "game/level/CurrLevel.h"

#include <vector>

namespace game {

void Level::Start() {
    Camera();
}

bb::VirtualCamera* Level::Camera() {
    if (!virtualCamera) virtualCamera = object().GetComponentInChildren<bb::VirtualCamera>(true);
    return virtualCamera.get();
}

void Level::SetCameraEnabled(bool enabled) {
    if (bb::VirtualCamera* camera = Camera()) camera->SetEnabled(enabled);
}

bool Level::Holds(bb::Vec2 point) const {
    std::vector<CurrLevel*> triggers;
    object().GetComponentsInChildren(triggers);
    for (CurrLevel* trigger : triggers) {
        // A trigger found under this object may answer for another room, so only those whose
        // Room() is this one count.
        if (trigger->Room() == this && trigger->Holds(point)) return true;
    }
    return false;
}

void Level::Describe(bb::TypeInfo<Level>& t) {
    t.Field("virtualCamera", &Level::virtualCamera).Field("needs", &Level::needs);
}

} // namespace game

BB_REGISTER_COMPONENT(game::Level);
