// Colliders without a rigid body: those that never move share a few static bodies, and one that
// moves or changes shape takes a body of its own. Neither shows in what the game sees: contacts
// go on through the change, queries and landings find the collider where it now is, and one
// destroyed from a contact handler leaves its neighbours working.
#include "PhysicsFixture.h"
#include "engine/physics/Physics2D.h"

using namespace bb;
using physicstest::PhysicsTest;
using physicstest::Sorted;

namespace {

class StaticColliders : public PhysicsTest {};

TEST_F(StaticColliders, StillCollidersShareBodiesAndOneThatMovesTakesItsOwn) {
    std::vector<SceneObject*> tiles;
    for (int i = 0; i < 100; ++i)
        tiles.push_back(Box("tile", {2.0f * static_cast<float>(i), 0}));
    Steps(1);
    const std::size_t shared = physics->worldBodyCount();
    EXPECT_LE(shared, 7u); // a room's walls do not cost the step a body each

    // Placed once (as a room is when it loads), it stays on a shared body.
    tiles[5]->transform().SetPosition({10, 50, 0});
    Steps(1);
    EXPECT_EQ(physics->worldBodyCount(), shared);
    EXPECT_EQ(Physics2D::OverlapPoint({10, 0}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({10, 50}), tiles[5]->GetComponent<BoxCollider2D>());
    EXPECT_EQ(Physics2D::OverlapPoint({12, 0}), tiles[6]->GetComponent<BoxCollider2D>());

    // Moved step after step, it takes a body of its own.
    for (int i = 1; i <= 5; ++i) {
        tiles[7]->transform().SetPosition({14, 10.0f * static_cast<float>(i), 0});
        Steps(1);
        EXPECT_EQ(Physics2D::OverlapPoint({14, 10.0f * static_cast<float>(i)}),
                  tiles[7]->GetComponent<BoxCollider2D>());
    }
    EXPECT_EQ(physics->worldBodyCount(), shared + 1);
    EXPECT_EQ(Physics2D::OverlapPoint({14, 0}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({10, 50}), tiles[5]->GetComponent<BoxCollider2D>());

    // A room unloaded and loaded again reuses the shared bodies.
    for (SceneObject* t : tiles)
        engine.Destroy(t);
    Steps(1);
    EXPECT_EQ(physics->colliderCount(), 0u);
    for (int i = 0; i < 100; ++i)
        Box("tile", {2.0f * static_cast<float>(i), 0});
    Steps(1);
    EXPECT_EQ(physics->worldBodyCount(), shared);
    EXPECT_NE(Physics2D::OverlapPoint({198, 0}), nullptr);
}

// A change to a static collider that something touches, made between steps.
struct TouchedChange {
    const char* name;
    std::function<void(BoxCollider2D&)> change;
    bool everyStep = false; // a mechanism moving it (else once, as a room placed)
};

class ChangesUnderATouch : public PhysicsTest, public ::testing::WithParamInterface<TouchedChange> {};

TEST_P(ChangesUnderATouch, NeitherEndNorRestartTheContact) {
    physics->SetGravity({0, -10});
    SceneObject* ground = Box("ground", {0, 0}, {10, 1});
    SceneObject* zone = Box("zone", {0, 2}, {4, 4}, true);
    SceneObject* crate = Box("crate", {0, 1});
    crate->AddComponent<RigidBody2D>();
    Steps(30);
    const std::vector<std::string> settled = Take();
    EXPECT_EQ(physicstest::Count(settled, "crate.CollisionEnter:ground"), 1);
    EXPECT_EQ(physicstest::Count(settled, "crate.TriggerEnter:zone"), 1);
    for (int step = 0; step < 10; ++step) {
        if (step == 0 || (GetParam().everyStep && step < 5)) {
            GetParam().change(*ground->GetComponent<BoxCollider2D>());
            GetParam().change(*zone->GetComponent<BoxCollider2D>());
        }
        Steps(1);
        EXPECT_EQ(Sorted(Take()), Sorted({"crate.TriggerStay:zone", "zone.TriggerStay:crate"})) << step;
    }
    EXPECT_EQ(physics->contactPairCount(), 2u);
    // The crate still stands on the ground's top, wherever that went.
    const float top = ground->GetComponent<BoxCollider2D>()->boundsCenter().y +
                      0.5f * ground->GetComponent<BoxCollider2D>()->boundsSize().y;
    EXPECT_NEAR(Pos(crate).y, top + 0.5f, 0.02f);
}

INSTANTIATE_TEST_SUITE_P(
    StaticColliders, ChangesUnderATouch,
    ::testing::Values(TouchedChange{"Moved",
                                    [](BoxCollider2D& c) {
                                        Transform& at = c.transform();
                                        at.SetPosition(at.position() + Vec3{0.3f, 0, 0});
                                    }},
                      TouchedChange{"MovedStepAfterStep",
                                    [](BoxCollider2D& c) {
                                        Transform& at = c.transform();
                                        at.SetPosition(at.position() + Vec3{0.05f, 0, 0});
                                    },
                                    true},
                      TouchedChange{"Resized",
                                    [](BoxCollider2D& c) {
                                        c.SetSize(c.size() + Vec2{1, 0});
                                    }},
                      TouchedChange{"Shifted",
                                    [](BoxCollider2D& c) {
                                        c.SetOffset({0.2f, 0});
                                    }},
                      TouchedChange{"Scaled",
                                    [](BoxCollider2D& c) {
                                        c.transform().SetLocalScale({1.2f, 1, 1});
                                    }}),
    [](const ::testing::TestParamInfo<TouchedChange>& p) { return std::string(p.param.name); });

TEST_F(StaticColliders, AGroundMovedAfterStartHoldsWhatFallsOnItWhereItNowIs) {
    physics->SetGravity({0, -10});
    SceneObject* ground = Box("ground", {0, 0}, {4, 1});
    Box("wall", {40, 0}, {4, 1}); // a neighbour that stays shared
    Steps(2);
    ground->transform().SetPosition({20, -5, 0});
    Steps(1);
    SceneObject* above = Box("above", {20, -3});
    above->AddComponent<RigidBody2D>();
    SceneObject* where = Box("where", {0, 2});
    where->AddComponent<RigidBody2D>();
    SceneObject* onWall = Box("onWall", {40, 2});
    onWall->AddComponent<RigidBody2D>();
    Steps(60);
    EXPECT_NEAR(Pos(above).y, -4.0f, 0.02f);
    EXPECT_NEAR(Pos(onWall).y, 1.0f, 0.02f);
    EXPECT_LT(Pos(where).y, -5.0f); // nothing is left where the ground was
}

TEST_F(StaticColliders, AColliderDestroyedByItsOwnContactHandlerLeavesItsNeighboursWorking) {
    for (const bool movedFirst : {false, true}) {
        SCOPED_TRACE(movedFirst ? "moved first" : "never moved");
        SceneObject* mine = Box("mine", {0, 0}, {1, 1}, true);
        SceneObject* next = Box("next", {3, 0}, {1, 1}, true);
        SceneObject* wall = Box("wall", {6, 0}, {1, 3});
        if (movedFirst) mine->transform().SetPosition({0.1f, 0, 0});
        SceneObject* hero = Box("hero", {-2, 0}, {0.5f, 0.5f});
        Body(hero)->SetVelocity({10, 0});
        mine->GetComponent<physicstest::ContactLog>()->react = [&](const std::string& event, SceneObject&) {
            if (event == "TriggerEnter") engine.Destroy(mine);
        };
        Steps(60);
        std::vector<std::string> events = Take();
        std::erase_if(events,
                      [](const std::string& e) { return e.find("TriggerStay") != std::string::npos; });
        EXPECT_EQ(Sorted(events),
                  Sorted({"mine.TriggerEnter:hero", "hero.TriggerEnter:mine", "hero.TriggerExit:mine",
                          "next.TriggerEnter:hero", "hero.TriggerEnter:next", "next.TriggerExit:hero",
                          "hero.TriggerExit:next", "hero.CollisionEnter:wall", "wall.CollisionEnter:hero"}));
        EXPECT_LT(Pos(hero).x, 5.5f);
        for (SceneObject* o : {next, wall, hero})
            engine.Destroy(o);
        Steps(1);
        EXPECT_EQ(physics->colliderCount(), 0u);
    }
}

} // namespace

// ---- far from every moving body: moves are put off, but nothing the game sees changes ---------

class FarColliders : public PhysicsTest {
protected:
    FarColliders() {
        hero = Box("hero", {0, 0});
        Body(hero);
    }
    // The first step (from 1) in which `entry` was journaled, or 0.
    int StepsUntil(const std::string& entry, int most, const std::function<void(int)>& each = {}) {
        for (int step = 1; step <= most; ++step) {
            if (each) each(step);
            Steps(1);
            if (physicstest::Count(Take(), entry) > 0) return step;
        }
        return 0;
    }
    SceneObject* hero = nullptr;
};

TEST_F(FarColliders, QueriesFindAFarMovingColliderWhereItIsNowAndADestroyedOneIsForgotten) {
    SceneObject* lift = Box("lift", {500, 0});
    lift->SetLayer(1);
    Steps(1);
    for (int step = 1; step <= 12; ++step) {
        lift->transform().SetPosition({500, 3.0f * static_cast<float>(step), 0});
        Steps(1);
        const float y = 3.0f * static_cast<float>(step);
        auto* c = lift->GetComponent<BoxCollider2D>();
        ASSERT_EQ(Physics2D::OverlapPoint({500, y}, LayerMask(1u << 1)), c) << step;
        ASSERT_EQ(Physics2D::OverlapPoint({500, y - 3}), nullptr) << step;
        EXPECT_EQ(Physics2D::Raycast({500, y + 5}, {0, -1}, 10, LayerMask(1u << 1)).collider, c) << step;
        EXPECT_NEAR(c->boundsCenter().y, y, 1e-4f) << step;
    }
    lift->transform().SetPosition({500, -40, 0});
    Steps(1);
    engine.Destroy(lift); // while its move waits
    Steps(20);
    EXPECT_EQ(physics->colliderCount(), 1u);
    EXPECT_EQ(Physics2D::OverlapPoint({500, -40}), nullptr);
}

TEST_F(FarColliders, OneSweepingInFromFarTouchesTheBodyWhenItGetsThere) {
    SceneObject* sweeper = Box("sweeper", {60, 0}, {1, 1}, true);
    Steps(1);
    // 1 unit a step: the boxes overlap from step 59 (x = 1 touches, x < 1 overlaps).
    const int entered = StepsUntil("hero.TriggerEnter:sweeper", 80, [&](int step) {
        sweeper->transform().SetPosition({60.0f - static_cast<float>(step), 0, 0});
    });
    EXPECT_GE(entered, 59);
    EXPECT_LE(entered, 60);
}

TEST_F(FarColliders, ACopyPlacedNextToABodyTouchesItAtOnceAndAFarOneJumpingThereSoon) {
    SceneObject* far = Box("far", {500, 0}, {1, 1}, true);
    Steps(2);
    SceneObject* copy = engine.Instantiate(*far, Vec3{0.5f, 0, 0});
    EXPECT_EQ(StepsUntil("hero.TriggerEnter:" + copy->name(), 1), 1);

    far->transform().SetPosition({510, 0, 0}); // moved while far, then jumps over
    Steps(1);
    far->transform().SetPosition({-0.5f, 0, 0});
    const int entered = StepsUntil("hero.TriggerEnter:far", 20);
    EXPECT_GE(entered, 1);
    EXPECT_LE(entered, 8);
}
