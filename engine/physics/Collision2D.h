#pragma once
// Collision2D: what a component learns in OnCollisionEnter2D / OnCollisionExit2D. Seen from the
// receiving side: "the other" is the collider it touched. The pointers are valid during the call.

#include "engine/core/Math.h"

#include <array>

namespace bb {

class BoxCollider2D;
class RigidBody2D;
class SceneObject;

struct Collision2D {
    BoxCollider2D* collider = nullptr;     // the other collider
    SceneObject* object = nullptr;         // the other collider's object
    RigidBody2D* rigidbody = nullptr;      // the other collider's body; nullptr for a static collider
    BoxCollider2D* thisCollider = nullptr; // the collider of the receiving side
    RigidBody2D* thisRigidbody = nullptr;  // the receiving side's body, or nullptr
    Vec2 normal;                           // unit, from the other collider towards this one; zero on exit
    std::array<Vec2, 2> points{};          // world contact points when the contact began
    int pointCount = 0;                    // 0 on exit, else 1 or 2
    Vec2 relativeVelocity;                 // the other body's velocity minus this one's, world units/s
};

} // namespace bb
