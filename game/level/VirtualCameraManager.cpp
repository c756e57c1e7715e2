/*
 * Stops and restarts the game clock around a room change, and switches 2D physics between manual
 * stepping and its usual mode.
 */
#include "game/level/VirtualCameraManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics2D.h"
#include "engine/tween/TweenManager.h"
#include "game/framework/Const.h"

namespace game {

void VirtualCameraManager::Awake() {
    // Read before PausePhysics can change the mode, as that is what it restores.
    original2DSimulationMode = bb::Physics2D::simulationMode();
}

void VirtualCameraManager::ActivatedCamera() {
    if (!isFirst) {
        bb::Time::SetTimeScale(0);
        // The delay must run on real time: at time scale 0, game time would never reach its end.
        bb::TweenManager::Of(engine()).DelayedCall(
            Const::VIRTUAL_CAMERA_TRANSITION_TIME, [] { bb::Time::SetTimeScale(1); }, true);
    }
    isFirst = false;
}

void VirtualCameraManager::PausePhysics(bool pause) {
    bb::Physics2D::SetSimulationMode(pause ? bb::SimulationMode2D::Script : original2DSimulationMode);
}

void VirtualCameraManager::Describe(bb::TypeInfo<VirtualCameraManager>& t) {
    t.Op("ActivatedCamera", &VirtualCameraManager::ActivatedCamera)
        .Op("PausePhysics", &VirtualCameraManager::PausePhysics);
}

} // namespace game

BB_REGISTER_COMPONENT(game::VirtualCameraManager);
