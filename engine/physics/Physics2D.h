#pragma once
// Physics2D: static access to the current engine's PhysicsSystem (queries, gravity, simulation
// mode). Without a current engine or a PhysicsSystem in it, calls log an error once and answer
// "nothing" (no hit, zero gravity, false).
//
// Queries see the world as of the last step, plus colliders enabled, disabled or resized since;
// call SyncTransforms() first to include transform moves made since the step.

#include "engine/core/Math.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RaycastHit2D.h"

#include <limits>

namespace bb {

class BoxCollider2D;

class Physics2D {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // The first collider (triggers included) met by the ray from `origin` along `direction` within
    // `distance`, among layers in `mask`. Starting inside a collider hits it at distance 0 with the
    // origin as point; a zero length or direction is a point query at the origin.
    static RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = kInfinity,
                                LayerMask mask = LayerMask::All());
    // A collider (trigger or not) containing `point`, or nullptr.
    static BoxCollider2D* OverlapPoint(Vec2 point, LayerMask mask = LayerMask::All());
    // A collider overlapping the box at `center` of `size`, turned by `angle` degrees, or nullptr.
    static BoxCollider2D* OverlapBox(Vec2 center, Vec2 size, float angle, LayerMask mask = LayerMask::All());

    // World gravity, units/s^2 (the project's "gravity" until set).
    static Vec2 gravity();
    static void SetGravity(Vec2 gravity);
    static SimulationMode2D simulationMode();
    // FixedUpdate: the fixed loop steps the world. Script: it does not; Simulate does.
    static void SetSimulationMode(SimulationMode2D mode);
    // In Script mode, steps the world by `step` seconds now (syncs, steps, writes back, delivers
    // contacts). False, with an error, in FixedUpdate mode or from a contact handler.
    static bool Simulate(float step);
    // Pushes transform moves, scale and layer changes made since the last step into the world.
    static void SyncTransforms();
    // True if the collision matrix keeps layers `a` and `b` from touching.
    static bool GetIgnoreLayerCollision(int a, int b);

private:
    static PhysicsSystem* System();
};

} // namespace bb
