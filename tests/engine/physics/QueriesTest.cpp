// Ray casts and point queries: the first hit along the ray, masks, the start-inside rule, and
// rays of no length.
#include "PhysicsFixture.h"

using namespace bb;
using namespace physicstest;

namespace {

// Tests here cast right after SetUp without running a step, so what they find depends on SetUp's
// sync and on what queries pick up by themselves.
class Queries : public PhysicsTest {
protected:
    // Three unit boxes on the x axis at 2, 5 and 8, on layers 1, 2 and 3; the middle one a trigger.
    void SetUp() override {
        Box("near", {2, 0})->SetLayer(1);
        Box("middle", {5, 0}, {1, 1}, true)->SetLayer(2);
        Box("far", {8, 0})->SetLayer(3);
        // SetLayer runs after Box has already added the collider, and no step follows, so this
        // sync carries layers 1, 2 and 3 to the queries before the first cast.
        Physics2D::SyncTransforms();
    }
};

// Sets one bit per layer: Layers({2, 3}) gives 4 | 8 = 12. A layer must lie in 0 to 31, since
// shifting a 32-bit value further is undefined.
LayerMask Layers(std::initializer_list<int> layers) {
    LayerMask m;
    for (int l : layers)
        m.value |= 1u << l;
    return m;
}

// One ray and its expected result. The direction need not have unit length, and hitDistance and
// normal are not checked when hit is nullptr.
struct RayCase {
    const char* name;
    Vec2 origin, direction;
    float distance;
    LayerMask mask;
    const char* hit; // nullptr: nothing
    float hitDistance;
    Vec2 normal;
};

class RayCases : public Queries, public ::testing::WithParamInterface<RayCase> {};

TEST_P(RayCases, HitsTheFirstColliderAlongTheRay) {
    const RayCase& c = GetParam();
    const RaycastHit2D hit = Physics2D::Raycast(c.origin, c.direction, c.distance, c.mask);
    if (!c.hit) {
        // The streamed name is evaluated only when the expectation fails, so a correct miss does
        // not dereference the null object.
        EXPECT_FALSE(hit) << hit.object->name();
        return;
    }
    // An ASSERT, because the lines below dereference hit.object.
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.object->name(), c.hit);
    EXPECT_EQ(hit.collider, hit.object->GetComponent<BoxCollider2D>());
    EXPECT_NEAR(hit.distance, c.hitDistance, 0.02f); // the polygon skin may show
    EXPECT_NEAR(hit.normal.x, c.normal.x, 1e-4f);
    EXPECT_NEAR(hit.normal.y, c.normal.y, 1e-4f);
    // Built from the measured distance, so the skin allowance above does not loosen the point
    // check. Normalising matters for {-3, 0}: from x = 20, a distance of 11.5 ends at 8.5, the
    // right face of "far".
    const Vec2 expectedPoint = c.origin + c.direction.Normalized() * hit.distance;
    EXPECT_NEAR(hit.point.x, expectedPoint.x, 1e-4f);
    EXPECT_NEAR(hit.point.y, expectedPoint.y, 1e-4f);
}

const LayerMask kAll = LayerMask::All();

// Unit boxes reach 0.5 either side of their centres, so a ray from the origin meets faces at 1.5,
// 4.5 and 7.5; a length of 1.4 stops short of the first and 1.6 passes it. A ray starting inside
// reports the reverse of its direction as the normal, and {0, 0} when it has none.
INSTANTIATE_TEST_SUITE_P(
    Cases, RayCases,
    ::testing::Values(
        RayCase{"NearestFirst", {0, 0}, {1, 0}, 100, kAll, "near", 1.5f, {-1, 0}},
        RayCase{"FromTheOtherSide", {20, 0}, {-3, 0}, 100, kAll, "far", 11.5f, {1, 0}},
        RayCase{"MaskSkipsTheNearest", {0, 0}, {1, 0}, 100, Layers({2, 3}), "middle", 4.5f, {-1, 0}},
        RayCase{"TriggersAreHit", {5, 5}, {0, -1}, 100, kAll, "middle", 4.5f, {0, 1}},
        RayCase{"TooShort", {0, 0}, {1, 0}, 1.4f, kAll, nullptr, 0, {}},
        RayCase{"JustLongEnough", {0, 0}, {1, 0}, 1.6f, kAll, "near", 1.5f, {-1, 0}},
        RayCase{"Infinite", {0, 0}, {1, 0}, Physics2D::kInfinity, Layers({3}), "far", 7.5f, {-1, 0}},
        RayCase{"EmptyMask", {0, 0}, {1, 0}, 100, LayerMask(), nullptr, 0, {}},
        RayCase{"Misses", {0, 2}, {1, 0}, 100, kAll, nullptr, 0, {}},
        // Starting inside: that collider at distance 0, even with a nearer one along the ray.
        RayCase{"StartsInside", {8.2f, 0}, {-1, 0}, 100, kAll, "far", 0, {1, 0}},
        RayCase{"StartsInsideATrigger", {5, 0.2f}, {0, 1}, 0.3f, kAll, "middle", 0, {0, -1}},
        RayCase{"StartsInsideAMaskedOutCollider", {2, 0}, {1, 0}, 100, Layers({2}), "middle", 2.5f, {-1, 0}},
        // No length or no direction: a point query.
        RayCase{"ZeroLengthInside", {2.3f, 0.3f}, {1, 0}, 0, kAll, "near", 0, {-1, 0}},
        RayCase{"ZeroDirectionInside", {8, 0}, {0, 0}, 10, kAll, "far", 0, {0, 0}},
        RayCase{"ZeroLengthOutside", {3.6f, 0}, {1, 0}, 0, kAll, nullptr, 0, {}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(Queries, OverlapPointFindsTheColliderUnderAPointInTheMask) {
    EXPECT_EQ(Physics2D::OverlapPoint({5.4f, -0.4f})->object().name(), "middle");
    EXPECT_EQ(Physics2D::OverlapPoint({5.4f, -0.4f}, Layers({1, 3})), nullptr);
    // x = 3.6 lies in the gap between "near", which ends at 2.5, and "middle", which starts at
    // 4.5.
    EXPECT_EQ(Physics2D::OverlapPoint({3.6f, 0}), nullptr);
    EXPECT_EQ(Physics2D::OverlapBox({3, 0}, {2, 0.5f}, 0)->object().name(), "near");
}

TEST_F(Queries, QueriesSeeCollidersEnabledAndDisabledSinceTheStep) {
    // Spans x = 0.75 to 1.25, in front of "near" at 1.5, and is found with no step or sync after
    // its creation.
    SceneObject* wall = Box("wall", {1, 0}, {0.5f, 4});
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}).object, wall);
    wall->GetComponent<BoxCollider2D>()->SetEnabled(false);
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}).object->name(), "near");
    // A move is seen after the step, or at once after SyncTransforms.
    SceneObject* near = engine.Find("near");
    // Lifts the box to y = 2.5 to 3.5, clear of the ray along y = 0, yet the next cast still hits
    // it at its old place because nothing has synced.
    near->transform().SetPosition({0, 3, 0});
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}).object, near);
    Physics2D::SyncTransforms();
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}).object->name(), "middle");
}

TEST_F(Queries, ALayerChangeReachesTheQueriesAtTheNextSync) {
    SceneObject* near = engine.Find("near");
    near->SetLayer(4);
    Physics2D::SyncTransforms();
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}, 100, Layers({4})).object, near);
    // A miss leaves object null, which shows that the old layer no longer matches once the new one
    // does.
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}, 100, Layers({1})).object, nullptr);
}

} // namespace
