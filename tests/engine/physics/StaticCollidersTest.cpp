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
    EXPECT_LE(shared, 4u); // a room's walls do not cost the step a body each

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
