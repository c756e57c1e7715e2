#pragma once
// How a box collider's size, offset and world transform become a Box2D polygon in the frame of the
// body that carries it. One world unit is one Box2D metre.

#include "engine/core/Math.h"

#include <box2d/box2d.h>

namespace bb {
class BoxCollider2D;
class Transform;
} // namespace bb

namespace bb::internal {

inline b2Vec2 ToB2(Vec2 v) {
    return {v.x, v.y};
}
inline Vec2 FromB2(b2Vec2 v) {
    return {v.x, v.y};
}
// Each fixture's user data is the BoxCollider2D it stands for.
inline BoxCollider2D* ColliderOf(const b2Fixture* f) {
    return reinterpret_cast<BoxCollider2D*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}

// The pose a body takes from a transform: world position and world rotation about z.
b2Transform PoseOf(const Transform& transform);
// The same, with the transform's local-to-world matrix already at hand.
b2Transform PoseOf(const Transform& transform, const Affine& localToWorld);

// A box in a body's frame. Half extents never drop below kMinHalfExtent, so a collider scaled to
// zero stays a valid (tiny) polygon.
struct BoxGeometry {
    static constexpr float kMinHalfExtent = 0.001f;
    b2Vec2 center{0, 0};
    float halfX = 0.5f, halfY = 0.5f;
    float angle = 0; // radians, in (-pi/2, pi/2]

    bool NearlyEquals(const BoxGeometry& o) const;
    void ApplyTo(b2PolygonShape& shape) const { shape.SetAsBox(halfX, halfY, center, angle); }
};

// The box of `size` at `offset` in the collider's local space (`localToWorld` its transform's
// matrix), seen from a body at `bodyPose`.
BoxGeometry ComputeBoxGeometry(const Affine& localToWorld, Vec2 size, Vec2 offset,
                               const b2Transform& bodyPose);

} // namespace bb::internal
