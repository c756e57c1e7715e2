/*
 * Keeps a body's settings in the component's own fields and carries them over to the b2Body while
 * one exists. OnEnable finds the PhysicsSystem and hands the component to its world; after that
 * the setters store the new value and pass it on through m_body. Without a body the fields alone
 * hold the values.
 */
#include "engine/physics/RigidBody2D.h"

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/internal/PhysicsWorld.h"

#include <algorithm>

namespace bb {

void RigidBody2D::Describe(TypeInfo<RigidBody2D>& t) {
    t.Field("bodyType", &RigidBody2D::m_bodyType)
        .Field("gravityScale", &RigidBody2D::m_gravityScale)
        .Field("mass", &RigidBody2D::m_mass)
        .Field("fixedRotation", &RigidBody2D::m_fixedRotation)
        .Field("velocity", &RigidBody2D::m_velocity);
}
BB_REGISTER_COMPONENT(RigidBody2D)

void RigidBody2D::OnEnable() {
    m_system = engine().GetSystem<PhysicsSystem>();
    if (!m_system) {
        internal::ReportMissingSystem(engine());
        return;
    }
    m_system->World(engine()).AddBody(*this);
}

void RigidBody2D::OnDisable() {
    if (m_system) m_system->World(engine()).RemoveBody(*this);
}

void RigidBody2D::SetBodyType(RigidbodyType2D type) {
    if (type == m_bodyType) return;
    // Refused while the world is locked, before the field changes, so m_bodyType and the Box2D
    // body cannot disagree.
    if (m_body && !m_system->World(engine()).Unlocked()) return;
    m_bodyType = type;
    if (!m_body) return;
    // Box2D zeroes the velocity of a body made static; the pose stays.
    m_system->World(engine()).SwitchBodyType(*m_body, internal::BodyTypeOf(type));
    ApplyMass();
}

Vec2 RigidBody2D::velocity() const {
    return m_body ? internal::FromB2(m_body->GetLinearVelocity()) : m_velocity;
}

void RigidBody2D::SetVelocity(Vec2 velocity) {
    m_velocity = velocity;
    // For a static body only the field changes; velocity() still reads the body and returns zero.
    if (m_body && m_body->GetType() != b2_staticBody) m_body->SetLinearVelocity(internal::ToB2(velocity));
}

void RigidBody2D::SetGravityScale(float scale) {
    m_gravityScale = scale;
    if (m_body) m_body->SetGravityScale(scale);
}

void RigidBody2D::SetMass(float mass) {
    m_mass = mass;
    ApplyMass();
}

void RigidBody2D::SetFixedRotation(bool fixed) {
    m_fixedRotation = fixed;
    if (!m_body) return;
    m_body->SetFixedRotation(fixed);
    // Box2D recomputes the mass from the fixtures when this flag changes, so the chosen total must
    // be put back.
    ApplyMass();
}

Vec2 RigidBody2D::position() const {
    return m_body ? internal::FromB2(m_body->GetPosition()) : transform().position().xy();
}

void RigidBody2D::ApplyMass() {
    if (!m_body || m_body->GetType() != b2_dynamicBody) return;
    // The fixtures give the centre and the spread of the mass; the total is ours.
    m_body->ResetMassData();
    b2MassData md;
    m_body->GetMassData(&md);
    // Box2D would turn a mass of zero or less into 1 kg, hence the small positive floor.
    const float mass = std::max(m_mass, 1e-4f);
    if (m_body->GetFixtureList() && md.mass > 0) {
        // Inertia scales with mass: fixtures weighing 4 with I = 2 and a wanted mass of 1 give I =
        // 0.5.
        md.I *= mass / md.mass;
    } else {
        md.center.SetZero();
        md.I = 0;
    }
    md.mass = mass;
    m_body->SetMassData(&md);
}

} // namespace bb
