/*
 * Forwards static physics calls to the PhysicsSystem of the current engine. Each call finds the
 * engine and its system again through System(), so no pointer is kept that could outlive an
 * engine. When either is missing System() returns null, and the caller falls back to a neutral
 * answer or does nothing.
 */
#include "engine/physics/Physics2D.h"

#include "engine/core/Engine.h"
#include "engine/io/Log.h"
#include "engine/physics/internal/PhysicsWorld.h"

namespace bb {

PhysicsSystem* Physics2D::System() {
    Engine* engine = Engine::Current();
    if (!engine) {
        // Static and never cleared, so the error is logged once per process, even if an engine
        // runs in between.
        static bool logged = false;
        if (!logged) Log::Error("Physics2D: no engine is running");
        logged = true;
        return nullptr;
    }
    PhysicsSystem* system = engine->GetSystem<PhysicsSystem>();
    if (!system) {
        internal::ReportMissingSystem(*engine);
        return nullptr;
    }
    // Must come before the system is handed out: calls such as gravity() and LayersCollide() read
    // the world without binding an engine themselves.
    system->World(*engine); // binds the project settings
    return system;
}

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask) {
    PhysicsSystem* s = System();
    return s ? s->Raycast(origin, direction, distance, mask) : RaycastHit2D{};
}

BoxCollider2D* Physics2D::OverlapPoint(Vec2 point, LayerMask mask) {
    PhysicsSystem* s = System();
    return s ? s->OverlapPoint(point, mask) : nullptr;
}

BoxCollider2D* Physics2D::OverlapBox(Vec2 center, Vec2 size, float angle, LayerMask mask) {
    PhysicsSystem* s = System();
    return s ? s->OverlapBox(center, size, angle, mask) : nullptr;
}

Vec2 Physics2D::gravity() {
    PhysicsSystem* s = System();
    return s ? s->gravity() : Vec2{};
}

void Physics2D::SetGravity(Vec2 gravity) {
    if (PhysicsSystem* s = System()) s->SetGravity(gravity);
}

SimulationMode2D Physics2D::simulationMode() {
    PhysicsSystem* s = System();
    return s ? s->simulationMode() : SimulationMode2D::FixedUpdate;
}

void Physics2D::SetSimulationMode(SimulationMode2D mode) {
    if (PhysicsSystem* s = System()) s->SetSimulationMode(mode);
}

bool Physics2D::Simulate(float step) {
    PhysicsSystem* s = System();
    return s && s->Simulate(step);
}

void Physics2D::SyncTransforms() {
    if (PhysicsSystem* s = System()) s->SyncTransforms();
}

bool Physics2D::GetIgnoreLayerCollision(int a, int b) {
    PhysicsSystem* s = System();
    // Without a system the answer is false, meaning the pair is not reported as ignored.
    return s && !s->LayersCollide(a, b);
}

} // namespace bb
