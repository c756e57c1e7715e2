/*
 * Holds a box collider's settings and keeps the physics world in step with them. Enabling looks up
 * the engine's PhysicsSystem and adds the collider to its world; disabling takes it out. While the
 * collider is in the world m_slot is 0 or above, and setters and queries test that before reaching
 * through m_system. Outside the world a setter just stores its value and a query answers zero or
 * false.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/core/Engine.h"
#include "engine/core/LiveList.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/internal/PhysicsWorld.h"

#include <algorithm>

namespace bb {

void BoxCollider2D::Describe(TypeInfo<BoxCollider2D>& t) {
    t.Field("size", &BoxCollider2D::m_size)
        .Field("offset", &BoxCollider2D::m_offset)
        .Field("isTrigger", &BoxCollider2D::m_isTrigger)
        .Field("friction", &BoxCollider2D::m_friction);
}
BB_REGISTER_COMPONENT(BoxCollider2D)

void BoxCollider2D::JoinLists() {
    LiveList<BoxCollider2D>::Of(engine()).Join(*this);
}

void BoxCollider2D::LeaveLists() {
    LiveList<BoxCollider2D>::Of(engine()).Leave(*this);
}

void BoxCollider2D::OnEnable() {
    m_system = engine().GetSystem<PhysicsSystem>();
    if (!m_system) {
        internal::ReportMissingSystem(engine());
        return;
    }
    m_system->World(engine()).AddCollider(*this);
}

void BoxCollider2D::OnDisable() {
    // m_system is null if OnEnable found no PhysicsSystem; nothing was added then, so nothing is
    // removed.
    if (m_system) m_system->World(engine()).RemoveCollider(*this);
}

void BoxCollider2D::SetSize(Vec2 size) {
    m_size = size;
    if (m_slot >= 0) m_system->World(engine()).RefreshCollider(*this);
}

void BoxCollider2D::SetOffset(Vec2 offset) {
    m_offset = offset;
    if (m_slot >= 0) m_system->World(engine()).RefreshCollider(*this);
}

void BoxCollider2D::SetFriction(float friction) {
    // Negative friction is stored as 0: for -0.5 the larger of -0.5 and 0 is 0.
    m_friction = std::max(friction, 0.0f);
    if (m_slot >= 0) m_system->World(engine()).RefreshCollider(*this);
}

void BoxCollider2D::SetIsTrigger(bool trigger) {
    // Setting the same value must stop here, or the removal below would end contacts that have not
    // changed kind.
    if (trigger == m_isTrigger) return;
    m_isTrigger = trigger;
    if (m_slot < 0) return;
    internal::PhysicsWorld& world = m_system->World(engine());
    world.RemoveCollider(*this);
    // An exit handler may have disabled this collider meanwhile.
    if (isActiveAndEnabled()) world.AddCollider(*this);
}

namespace {
// The world bounding box of the fixture's corners.
bool WorldBounds(const b2Fixture* f, b2Vec2& lo, b2Vec2& hi) {
    if (!f) return false;
    const auto* shape = static_cast<const b2PolygonShape*>(f->GetShape());
    const b2Transform& xf = f->GetBody()->GetTransform();
    // Both bounds start at a real corner, not at zero, so the box is not stretched to the world
    // origin. A unit square turned 45 degrees about the origin has corners about 0.707 out on each
    // axis, giving a size of about 1.414.
    lo = hi = b2Mul(xf, shape->m_vertices[0]);
    for (int i = 1; i < shape->m_count; ++i) {
        const b2Vec2 p = b2Mul(xf, shape->m_vertices[i]);
        lo = b2Min(lo, p);
        hi = b2Max(hi, p);
    }
    return true;
}
} // namespace

Vec2 BoxCollider2D::boundsCenter() const {
    b2Vec2 lo, hi;
    if (m_slot < 0 || !WorldBounds(m_system->m_world->CurrentFixtureOf(*this), lo, hi)) return {};
    return internal::FromB2(0.5f * (lo + hi));
}

Vec2 BoxCollider2D::boundsSize() const {
    b2Vec2 lo, hi;
    if (m_slot < 0 || !WorldBounds(m_system->m_world->CurrentFixtureOf(*this), lo, hi)) return {};
    return internal::FromB2(hi - lo);
}

bool BoxCollider2D::OverlapPoint(Vec2 point) const {
    const b2Fixture* f = m_slot >= 0 ? m_system->m_world->CurrentFixtureOf(*this) : nullptr;
    return f && f->TestPoint(internal::ToB2(point));
}

} // namespace bb
