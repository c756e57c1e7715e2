#pragma once
// RaycastHit2D: the first collider a ray met, or an empty hit. The pointers are valid until the
// end of the frame (a destroyed collider goes then).

#include "engine/core/Math.h"

namespace bb {

class BoxCollider2D;
class RigidBody2D;
class SceneObject;

struct RaycastHit2D {
    BoxCollider2D* collider = nullptr; // nullptr when nothing was hit
    SceneObject* object = nullptr;     // the collider's object
    RigidBody2D* rigidbody = nullptr;  // the collider's body, nullptr for a static collider
    Vec2 point;                        // where the ray met the collider (the origin when it started inside)
    Vec2 normal;                       // the surface normal there; minus the direction when it started inside
    float distance = 0;                // from the origin to `point`, world units
    float fraction = 0;                // distance / the ray's length (0 for a point query)

    // True if the ray hit anything.
    explicit operator bool() const { return collider != nullptr; }
};

} // namespace bb
