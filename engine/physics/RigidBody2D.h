#pragma once
// RigidBody2D: puts its object (and the box colliders on it and on its children) under physics.
// Dynamic bodies are moved by the world and write their pose back to the transform after each step;
// kinematic and static bodies follow their transform (moving the transform moves the body).
// Rotation is fixed by default: platformer characters must not tip over.

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Math.h"

#include <cstdint>

class b2Body;

namespace bb {

class PhysicsSystem;
namespace internal {
class PhysicsWorld;
class ContactTracker;
} // namespace internal

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

} // namespace bb

BB_ENUM_NAMES(bb::RigidbodyType2D, {bb::RigidbodyType2D::Dynamic, "Dynamic"},
              {bb::RigidbodyType2D::Kinematic, "Kinematic"}, {bb::RigidbodyType2D::Static, "Static"});

namespace bb {

class RigidBody2D : public Component {
    BB_COMPONENT(RigidBody2D)
public:
    RigidbodyType2D bodyType() const { return m_bodyType; }
    // Switches the body type at any time. Switching to Static freezes the body where it is (its
    // velocity becomes zero); switching back lets it move again from there. A switch neither ends
    // nor begins contacts: they go on while the shapes still touch.
    void SetBodyType(RigidbodyType2D type);

    // Linear velocity in world units per second (zero for a static body in the world).
    Vec2 velocity() const;
    // Sets the linear velocity; ignored by static bodies. A kinematic body moves by it and writes its
    // pose back, except in a step where its transform was moved (then it follows the transform).
    void SetVelocity(Vec2 velocity);

    float gravityScale() const { return m_gravityScale; }
    // Multiplies the world gravity for this body (0: floats).
    void SetGravityScale(float scale);
    // Mass in kilograms, whatever the size of the colliders; must be positive.
    float mass() const { return m_mass; }
    void SetMass(float mass);
    bool fixedRotation() const { return m_fixedRotation; }
    // True (the default): contacts never turn the body.
    void SetFixedRotation(bool fixed);

    // The body's world position as the physics world has it (the transform's between steps).
    Vec2 position() const;
    // True while the body is in a physics world (enabled, active, with a PhysicsSystem).
    bool simulated() const { return m_body != nullptr; }

    static void Describe(TypeInfo<RigidBody2D>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsSystem;
    friend class internal::PhysicsWorld;
    friend class internal::ContactTracker;
    void ApplyMass();

    RigidbodyType2D m_bodyType = RigidbodyType2D::Dynamic;
    float m_gravityScale = 1;
    float m_mass = 1;
    bool m_fixedRotation = true;
    Vec2 m_velocity; // while out of the world, and a kinematic body's own velocity

    PhysicsSystem* m_system = nullptr;
    b2Body* m_body = nullptr;
    int m_slot = -1;
};

} // namespace bb
