#pragma once
// VirtualCameraManager: freezes game time for half a second each time a room change makes another
// room camera live (the level manager calls ActivatedCamera; the very first call freezes nothing),
// so the camera blend plays over a still world. PausePhysics stops and restarts 2D physics.

#include "engine/core/Component.h"
#include "engine/physics/PhysicsSystem.h"

namespace game {

class VirtualCameraManager : public bb::Component {
    BB_COMPONENT(VirtualCameraManager)
public:
    bool isFirst = true;
    bb::SimulationMode2D original2DSimulationMode = bb::SimulationMode2D::FixedUpdate;

    // Unless it is the first call: time scale 0, back to 1 after 0.5 s of real time.
    void ActivatedCamera();
    // Manual simulation while paused; the mode captured on creation otherwise.
    void PausePhysics(bool pause);

    static void Describe(bb::TypeInfo<VirtualCameraManager>& t);

protected:
    void Awake() override;
    bool keepsRunningAfterFaults() const override { return true; }
};

} // namespace game
