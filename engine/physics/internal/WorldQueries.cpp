// Ray casts and overlap queries of PhysicsWorld.
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/physics/internal/PhysicsWorld.h"

#include <cmath>
#include <limits>

namespace bb::internal {

namespace {
// Longer rays are cut here: far beyond any level, and float fractions stay precise.
constexpr float kMaxRayDistance = 10000.0f;

// One shared bit is enough: category 0x0004 against mask 0x0006 leaves 0x0004 and passes, and a
// mask of 0 matches nothing.
bool InMask(const b2Fixture* f, LayerMask mask) {
    return (f->GetFilterData().categoryBits & mask.value) != 0;
}

// Dereferences the collider found for the fixture, so `f` must be a fixture that belongs to one.
RaycastHit2D MakeHit(const b2Fixture* f, b2Vec2 point, b2Vec2 normal, float distance, float fraction) {
    RaycastHit2D hit;
    hit.collider = ColliderOf(f);
    hit.object = &hit.collider->object();
    hit.rigidbody = hit.collider->attachedRigidbody();
    hit.point = FromB2(point);
    hit.normal = FromB2(normal);
    hit.distance = distance;
    hit.fraction = fraction;
    return hit;
}

// Walks the broad-phase tree once: each candidate is first tested for containing the origin (a hit
// at distance 0, which ends the walk), then ray cast; the walk keeps the nearest hit.
struct RayWalk {
    const b2BroadPhase* broadPhase;
    LayerMask mask;
    const b2Fixture* fixture = nullptr;
    float fraction = 1;
    b2Vec2 normal{0, 0};
    bool inside = false;

    // The return value steers the tree walk: input.maxFraction leaves the ray as it is, a smaller
    // fraction shortens it, and 0 ends it. After a hit at 0.4 the ray is cut there, so a later hit
    // can only be as near or nearer, and overwriting the stored one is right.
    float RayCastCallback(const b2RayCastInput& input, int32 proxyId) {
        auto* proxy = static_cast<b2FixtureProxy*>(broadPhase->GetUserData(proxyId));
        b2Fixture* f = proxy->fixture;
        if (!InMask(f, mask)) return input.maxFraction;
        // Tested before the ray cast because Box2D reports no hit on a polygon when the ray starts
        // inside it.
        if (f->TestPoint(input.p1)) {
            fixture = f;
            fraction = 0;
            inside = true;
            return 0;
        }
        b2RayCastOutput out;
        if (!f->RayCast(&out, input, proxy->childIndex)) return input.maxFraction;
        fixture = f;
        fraction = out.fraction;
        normal = out.normal;
        return out.fraction;
    }
};

struct PointQuery : b2QueryCallback {
    b2Vec2 point;
    LayerMask mask;
    b2Fixture* found = nullptr;
    // Returning true asks Box2D for the next candidate and false stops the query, so this keeps
    // the first match in tree order, not the nearest.
    bool ReportFixture(b2Fixture* f) override {
        if (!InMask(f, mask) || !f->TestPoint(point)) return true;
        found = f;
        return false;
    }
};

struct BoxQuery : b2QueryCallback {
    const b2PolygonShape* box;
    b2Transform xf;
    LayerMask mask;
    b2Fixture* found = nullptr;
    // The tree compares only bounding boxes, so a rotated candidate may not really touch;
    // b2TestOverlap decides on the true shapes.
    bool ReportFixture(b2Fixture* f) override {
        if (!InMask(f, mask) || !b2TestOverlap(box, 0, f->GetShape(), 0, xf, f->GetBody()->GetTransform()))
            return true;
        found = f;
        return false;
    }
};
} // namespace

RaycastHit2D PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask) {
    if (!std::isfinite(origin.x) || !std::isfinite(origin.y)) return {};
    CatchUp(mask);
    const float length = direction.Length();
    // The negated comparisons also catch NaN, which fails both tests. A ray without a usable
    // direction or length becomes a point test at the origin.
    if (!(length > 1e-6f) || !(distance > 0) || !std::isfinite(length)) {
        const b2Fixture* f = nullptr;
        if (BoxCollider2D* c = OverlapPoint(origin, mask)) f = FixtureOf(*c);
        if (!f) return {};
        // As for a ray that starts inside, the normal faces back along the ray: direction (0, -2)
        // gives (0, 1). With no usable direction it stays zero.
        const Vec2 back = length > 1e-6f && std::isfinite(length) ? -(direction / length) : Vec2{};
        return MakeHit(f, ToB2(origin), ToB2(back), 0, 0);
    }
    const Vec2 unit = direction / length;
    const float reach = std::min(distance, kMaxRayDistance);
    b2RayCastInput input;
    input.p1 = ToB2(origin);
    input.p2 = ToB2(origin + unit * reach);
    input.maxFraction = 1;
    RayWalk walk{&m_world.GetContactManager().m_broadPhase, mask};
    walk.broadPhase->RayCast(&walk, input);
    if (!walk.fixture) return {};
    if (walk.inside) return MakeHit(walk.fixture, input.p1, ToB2(-unit), 0, 0);
    // The fraction is of the shortened ray: with distance 50 and fraction 0.25 the hit lies 12.5
    // along it.
    const b2Vec2 point = input.p1 + walk.fraction * (input.p2 - input.p1);
    return MakeHit(walk.fixture, point, walk.normal, walk.fraction * reach, walk.fraction);
}

BoxCollider2D* PhysicsWorld::OverlapPoint(Vec2 point, LayerMask mask) {
    CatchUp(mask);
    PointQuery q;
    q.point = ToB2(point);
    q.mask = mask;
    b2AABB aabb;
    // The query needs an area, so the point grows by 0.0001 each way; TestPoint then checks the
    // exact point.
    const b2Vec2 d(1e-4f, 1e-4f);
    aabb.lowerBound = q.point - d;
    aabb.upperBound = q.point + d;
    m_world.QueryAABB(&q, aabb);
    return q.found ? ColliderOf(q.found) : nullptr;
}

BoxCollider2D* PhysicsWorld::OverlapBox(Vec2 center, Vec2 size, float angleDegrees, LayerMask mask) {
    CatchUp(mask);
    b2PolygonShape box;
    // A negative size counts by its magnitude, and a zero one is raised to the smallest half
    // extent, because Box2D cannot build a polygon without area.
    box.SetAsBox(std::max(std::abs(size.x) * 0.5f, BoxGeometry::kMinHalfExtent),
                 std::max(std::abs(size.y) * 0.5f, BoxGeometry::kMinHalfExtent));
    // Box2D gives polygons a thin skin that b2TestOverlap would count; without it this box adds no
    // margin of its own.
    box.m_radius = 0;
    BoxQuery q;
    q.box = &box;
    q.xf = b2Transform(ToB2(center), b2Rot(angleDegrees * kDegToRad));
    q.mask = mask;
    b2AABB aabb;
    box.ComputeAABB(&aabb, q.xf, 0);
    m_world.QueryAABB(&q, aabb);
    return q.found ? ColliderOf(q.found) : nullptr;
}

} // namespace bb::internal
