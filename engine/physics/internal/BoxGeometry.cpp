/*
 * Converts a transform, size and offset into a box in the frame of the body that carries it.
 * ComputeBoxGeometry takes the centre and two half axes to world space, then undoes the body's
 * pose; PoseOf builds such a pose, and NearlyEquals compares two boxes with a small tolerance.
 */
#include "engine/physics/internal/BoxGeometry.h"

#include "engine/core/Transform.h"

#include <cmath>

namespace bb::internal {

b2Transform PoseOf(const Transform& transform) {
    return PoseOf(transform, transform.localToWorld());
}

b2Transform PoseOf(const Transform& transform, const Affine& localToWorld) {
    const Vec3 p = localToWorld.Translation();
    return b2Transform(b2Vec2(p.x, p.y), b2Rot(transform.eulerAngles().z * kDegToRad));
}

bool BoxGeometry::NearlyEquals(const BoxGeometry& o) const {
    constexpr float eps = 1e-5f;
    return std::abs(center.x - o.center.x) < eps && std::abs(center.y - o.center.y) < eps &&
           std::abs(halfX - o.halfX) < eps && std::abs(halfY - o.halfY) < eps &&
           std::abs(angle - o.angle) < eps;
}

BoxGeometry ComputeBoxGeometry(const Affine& m, Vec2 size, Vec2 offset, const b2Transform& bodyPose) {
    const Vec3 c = m.TransformPoint({offset.x, offset.y, 0});
    const Vec3 ax = m.TransformVector({size.x * 0.5f, 0, 0});
    const Vec3 ay = m.TransformVector({0, size.y * 0.5f, 0});
    // Axes are directions, so only the body's rotation is undone; the centre below needs the full
    // pose.
    const b2Vec2 axisX = b2MulT(bodyPose.q, b2Vec2(ax.x, ax.y));
    const b2Vec2 axisY = b2MulT(bodyPose.q, b2Vec2(ay.x, ay.y));

    BoxGeometry g;
    g.center = b2MulT(bodyPose, b2Vec2(c.x, c.y));
    const float lx = axisX.Length();
    const float ly = axisY.Length();
    g.halfX = std::max(lx, BoxGeometry::kMinHalfExtent);
    g.halfY = std::max(ly, BoxGeometry::kMinHalfExtent);
    // The x axis gives the box's turn; a box is the same turned by half a circle, so a mirrored
    // transform (x axis flipped) keeps angle 0.
    float angle = lx > 1e-6f ? std::atan2(axisX.y, axisX.x) : 0.0f;
    // A mirrored x axis at pi folds to 0, and -pi/2 becomes +pi/2, so both ends of the range share
    // one value.
    if (angle > b2_pi / 2 + 1e-6f) angle -= b2_pi;
    if (angle <= -b2_pi / 2 + 1e-6f) angle += b2_pi;
    g.angle = std::abs(angle) < 1e-6f ? 0.0f : angle;
    return g;
}

} // namespace bb::internal
