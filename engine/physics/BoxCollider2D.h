#pragma once
// BoxCollider2D: an axis-aligned box (in its object's space) that collides or, as a trigger, only
// reports overlaps. It belongs to the nearest RigidBody2D on its object or a parent; without one it
// is static and follows its transform. It scales and turns with its object's world transform.
// Enabling and disabling it (or its object) adds it to or takes it out of the world at once.

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Math.h"

#include <cstdint>

namespace bb {

class PhysicsSystem;
namespace internal {
class PhysicsWorld;
class ContactTracker;
} // namespace internal
class RigidBody2D;

class BoxCollider2D : public Component {
    BB_COMPONENT(BoxCollider2D)
public:
    // Size in the object's local units, before its scale.
    Vec2 size() const { return m_size; }
    void SetSize(Vec2 size);
    // Centre of the box in the object's local space.
    Vec2 offset() const { return m_offset; }
    void SetOffset(Vec2 offset);
    // A trigger only reports overlaps (OnTrigger*) and pushes nothing. Changing it ends the
    // contacts of the old kind at once (exit events); the new kind begins at the next step.
    bool isTrigger() const { return m_isTrigger; }
    void SetIsTrigger(bool trigger);
    // Surface friction, 0 (ice) and up.
    float friction() const { return m_friction; }
    void SetFriction(float friction);

    // The body this collider moves with, or nullptr when it is static (or out of the world).
    RigidBody2D* attachedRigidbody() const { return m_attached; }
    // True while the collider is in a physics world.
    bool simulated() const { return m_slot >= 0; }
    // The world corners' bounding box centre and size, as the physics world has it now (zero when
    // out of the world).
    Vec2 boundsCenter() const;
    Vec2 boundsSize() const;
    // True if the world point lies inside the box as the physics world has it.
    bool OverlapPoint(Vec2 point) const;

    static void Describe(TypeInfo<BoxCollider2D>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void JoinLists() override;
    void LeaveLists() override;

private:
    friend class PhysicsSystem;
    friend class internal::PhysicsWorld;
    friend class internal::ContactTracker;

    Vec2 m_size{1, 1};
    Vec2 m_offset;
    bool m_isTrigger = false;
    float m_friction = 0.4f;

    PhysicsSystem* m_system = nullptr;
    RigidBody2D* m_attached = nullptr;
    int m_slot = -1;
    std::uint32_t m_serial = 0; // new on each entry into the world; names its contact pairs
};

} // namespace bb
