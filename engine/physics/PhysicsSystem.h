#pragma once
// PhysicsSystem: one engine's 2D physics world. Add it once, before any body or collider comes up:
//     engine.AddSystem(std::make_unique<PhysicsSystem>());
// Each fixed step (after every FixedUpdate) it pushes transform moves into the world, steps it by
// Time::fixedDeltaTime, writes dynamic bodies' poses back to their transforms and delivers the
// contact events. Gravity and the collision matrix come from assets/project.json (docs/physics.md).
// Game code reaches it through the Physics2D facade.

#include "engine/core/EngineSystem.h"
#include "engine/core/Math.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit2D.h"

#include <cstddef>
#include <memory>

namespace bb {

class BoxCollider2D;
class Engine;
class RigidBody2D;
namespace internal {
class PhysicsWorld;
}

// Who steps the world: the fixed loop, or the game through Physics2D::Simulate.
enum class SimulationMode2D { FixedUpdate, Script };

class PhysicsSystem : public EngineSystem {
public:
    // Reads gravity and the collision matrix of the current engine's project settings.
    PhysicsSystem();
    ~PhysicsSystem() override;

    // Stage 5: one step of Time::fixedDeltaTime, unless the mode is Script.
    void FixedStep(Engine& engine) override;
    // From here on colliders leave the world without events.
    void Shutdown(Engine& engine) override;

    SimulationMode2D simulationMode() const;
    void SetSimulationMode(SimulationMode2D mode);
    // Steps the world by `dt` seconds now, with the same syncing and events as a fixed step. Only in
    // Script mode, outside contact handlers, with dt > 0; otherwise logs and returns false.
    bool Simulate(float dt);
    // Pushes transform moves, scale and layer changes made since the last step into the world now
    // (queries otherwise see the world as of the last step, plus colliders added or removed since).
    void SyncTransforms();

    // World gravity in units/s^2.
    Vec2 gravity() const;
    void SetGravity(Vec2 gravity);
    // True if objects on layers `a` and `b` touch, by the collision matrix.
    bool LayersCollide(int a, int b) const;

    // The first collider along the ray within `distance` whose layer is in `mask` (triggers too). A
    // ray starting inside a collider hits it at distance 0; a zero length or direction is a point query.
    RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask) const;
    // A collider containing `point` whose layer is in `mask`, or nullptr.
    BoxCollider2D* OverlapPoint(Vec2 point, LayerMask mask) const;
    // A collider overlapping the box (centre, size, turn in degrees) whose layer is in `mask`, or nullptr.
    BoxCollider2D* OverlapBox(Vec2 center, Vec2 size, float angleDegrees, LayerMask mask) const;

    // What the world holds (tests, debugging).
    std::size_t bodyCount() const;
    std::size_t colliderCount() const;
    std::size_t contactPairCount() const;
    // Bodies in the underlying world, the ones colliders without a rigid body share included.
    std::size_t worldBodyCount() const;

private:
    friend class RigidBody2D;
    friend class BoxCollider2D;
    friend class Physics2D;
    // The world, bound to `engine`'s project settings on first use.
    internal::PhysicsWorld& World(Engine& engine);

    std::unique_ptr<internal::PhysicsWorld> m_world;
};

} // namespace bb
