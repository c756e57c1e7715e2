// The collider sync follows moves: only what moved (or changed layer) since the last step is looked
// at, so these tests move colliders in every way a game does (their own transform, a parent's, a
// re-parenting, a layer change, several steps' worth before one step) and query where they went.
#include "PhysicsFixture.h"
#include "engine/physics/Physics2D.h"

using namespace bb;
using physicstest::PhysicsTest;

namespace {

class Moves : public PhysicsTest {};

TEST_F(Moves, AColliderIsFoundWhereItsOwnOrItsParentsMoveTookIt) {
    SceneObject* room = engine.CreateObject("room");
    room->transform().SetPosition({500, 0, 0});
    SceneObject* wall = Box("wall", {500, 0});
    wall->SetParent(room);
    SceneObject* loose = Box("loose", {-300, 0});
    Steps(2);
    EXPECT_EQ(Physics2D::OverlapPoint({500, 0}), wall->GetComponent<BoxCollider2D>());

    room->transform().SetPosition({10, 0, 0}); // the wall comes along
    loose->transform().SetPosition({-10, 0, 0});
    Steps(1);
    EXPECT_EQ(Physics2D::OverlapPoint({500, 0}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({10, 0}), wall->GetComponent<BoxCollider2D>());
    EXPECT_EQ(Physics2D::OverlapPoint({-10, 0}), loose->GetComponent<BoxCollider2D>());

    // Moves over frames without a fixed step count at the next one.
    loose->transform().SetPosition({-20, 0, 0});
    engine.Step(0.001);
    loose->transform().SetPosition({-30, 0, 0});
    Steps(1);
    EXPECT_EQ(Physics2D::OverlapPoint({-30, 0}), loose->GetComponent<BoxCollider2D>());

    // Re-parented under the moved room with its local place kept.
    loose->SetParent(room, false);
    Steps(1);
    EXPECT_EQ(Physics2D::OverlapPoint({-20, 0}), loose->GetComponent<BoxCollider2D>());
}

TEST_F(Moves, ALayerChangeOfAStillColliderReachesTheQueries) {
    SceneObject* wall = Box("wall", {200, 0});
    Steps(2);
    const LayerMask onlyLayer3(1u << 3);
    EXPECT_EQ(Physics2D::OverlapPoint({200, 0}, onlyLayer3), nullptr);
    wall->SetLayer(3);
    Steps(1);
    EXPECT_EQ(Physics2D::OverlapPoint({200, 0}, onlyLayer3), wall->GetComponent<BoxCollider2D>());
}

} // namespace
