/*
 * Owns the PhysicsWorld and passes engine hooks, queries and settings on to it. The mode decides
 * who may step the world: FixedStep does nothing in Script mode, and Simulate refuses any other
 * mode, so the two never compete. World() binds an engine before returning the world, while the
 * queries and accessors use m_world directly and rely on a bind made earlier.
 */
#include "engine/physics/PhysicsSystem.h"

#include "engine/core/Engine.h"
#include "engine/io/Log.h"
#include "engine/physics/internal/PhysicsWorld.h"

namespace bb {

PhysicsSystem::PhysicsSystem() : m_world(std::make_unique<internal::PhysicsWorld>()) {
    // Made for the current engine (engine.AddSystem(std::make_unique<PhysicsSystem>())), so its
    // settings hold from the start; otherwise from the first engine that uses it.
    if (Engine* engine = Engine::Current()) m_world->Bind(*engine);
}

// Defined here because the unique_ptr needs the complete PhysicsWorld type to delete it.
PhysicsSystem::~PhysicsSystem() = default;

internal::PhysicsWorld& PhysicsSystem::World(Engine& engine) {
    // Binding comes first so the world has settings even if no engine was current when the system
    // was constructed.
    m_world->Bind(engine);
    return *m_world;
}

void PhysicsSystem::FixedStep(Engine& engine) {
    internal::PhysicsWorld& world = World(engine);
    if (world.mode == SimulationMode2D::Script) return;
    world.Step(engine.time().fixedDeltaTime);
}

void PhysicsSystem::Shutdown(Engine&) {
    m_world->SetShutdown();
}

SimulationMode2D PhysicsSystem::simulationMode() const {
    return m_world->mode;
}

void PhysicsSystem::SetSimulationMode(SimulationMode2D mode) {
    m_world->mode = mode;
}

bool PhysicsSystem::Simulate(float dt) {
    if (m_world->mode != SimulationMode2D::Script) {
        Log::Error("Physics2D::Simulate: the simulation mode is FixedUpdate; the fixed loop steps the world");
        return false;
    }
    // Handlers run while a step's contacts are being delivered, so stepping here would start a
    // second step inside the first.
    if (m_world->delivering()) {
        Log::Error("Physics2D::Simulate: not from inside a contact handler");
        return false;
    }
    // Written as a negation so that NaN is refused along with zero and negatives; dt <= 0 is false
    // for NaN and would let it through.
    if (!(dt > 0)) {
        Log::Error("Physics2D::Simulate: the step must be positive, not {}", dt);
        return false;
    }
    m_world->Step(dt);
    return true;
}

void PhysicsSystem::SyncTransforms() {
    m_world->Sync(0);
    m_world->CatchUp();
}

Vec2 PhysicsSystem::gravity() const {
    return m_world->gravity();
}

void PhysicsSystem::SetGravity(Vec2 gravity) {
    m_world->SetGravity(gravity);
}

bool PhysicsSystem::LayersCollide(int a, int b) const {
    return m_world->settings().Collide(a, b);
}

RaycastHit2D PhysicsSystem::Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask) const {
    return m_world->Raycast(origin, direction, distance, mask);
}

BoxCollider2D* PhysicsSystem::OverlapPoint(Vec2 point, LayerMask mask) const {
    return m_world->OverlapPoint(point, mask);
}

BoxCollider2D* PhysicsSystem::OverlapBox(Vec2 center, Vec2 size, float angleDegrees, LayerMask mask) const {
    return m_world->OverlapBox(center, size, angleDegrees, mask);
}

std::size_t PhysicsSystem::bodyCount() const {
    return m_world->bodyCount();
}
std::size_t PhysicsSystem::colliderCount() const {
    return m_world->colliderCount();
}
std::size_t PhysicsSystem::contactPairCount() const {
    return m_world->contactPairCount();
}
std::size_t PhysicsSystem::worldBodyCount() const {
    return m_world->worldBodyCount();
}

} // namespace bb
