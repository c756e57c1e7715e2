#include "game/level/Level.h"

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

void Level::Describe(bb::TypeInfo<Level>& t) {
    t.Field("virtualCamera", &Level::virtualCamera);
}

} // namespace game

BB_REGISTER_COMPONENT(game::Level);
