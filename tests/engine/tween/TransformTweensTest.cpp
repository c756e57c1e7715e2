/*
 * Checks the helpers that tween a transform's position, single axes and scale, using a child under
 * a parent that is moved and scaled so that world and local results differ. The manager here is
 * not added to the engine, so tweens move in Frame and objects are destroyed in engine.Step, and a
 * test that needs both has to call both.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"

#include <gtest/gtest.h>

namespace bb {
namespace {

class TransformTweens : public ::testing::Test {
protected:
    void SetUp() override {
        parent = engine.CreateObject("parent");
        child = engine.CreateObject("child");
        child->SetParent(parent);
        parent->transform().SetLocalPosition({10, 0, 0});
        parent->transform().SetLocalScale({2, 2, 2});
    }
    void Frame(float dt) { tweens.Advance(dt, dt); }

    // The engine is declared before the manager, so the manager is destroyed first, while the
    // objects its tweens refer to still exist.
    Engine engine;
    TweenManager tweens;
    SceneObject* parent = nullptr;
    SceneObject* child = nullptr;
};

bool Near(Vec3 a, Vec3 b) {
    return Vec3::Distance(a, b) < 1e-4f;
}

TEST_F(TransformTweens, PositionsMoveInWorldOrLocalSpace) {
    Transform& t = child->transform();
    // The child starts at the parent's origin, world x 10. Half way to 14 is 12, and in local
    // space that is (12 - 10) / 2 = 1.
    TweenPosition(tweens, t, {14, 2, 0}, 1).SetEase(Ease::Linear);
    Frame(0.5f);
    EXPECT_TRUE(Near(t.position(), {12, 1, 0}));
    EXPECT_TRUE(Near(t.localPosition(), {1, 0.5f, 0})); // the parent's scale of 2 divides it
    Frame(0.5f);
    EXPECT_TRUE(Near(t.position(), {14, 2, 0}));

    TweenLocalPosition(tweens, t, {0, 0, 0}, 1).SetEase(Ease::Linear);
    Frame(1);
    EXPECT_TRUE(Near(t.position(), {10, 0, 0}));
}

TEST_F(TransformTweens, SingleAxisMovesLeaveTheOtherAxesToOthers) {
    Transform& t = child->transform();
    TweenLocalMoveX(tweens, t, 4, 1).SetEase(Ease::Linear);
    // Both tweens write the same position. If the y tween put back a whole vector read at its
    // start, x would be 0 after this frame instead of 4.
    TweenLocalMoveY(tweens, t, -2, 2).SetEase(Ease::Linear);
    Frame(1);
    EXPECT_TRUE(Near(t.localPosition(), {4, -1, 0}));
    Frame(1);
    EXPECT_TRUE(Near(t.localPosition(), {4, -2, 0}));
}

TEST_F(TransformTweens, ScaleVectorOrUniform) {
    Transform& t = child->transform();
    TweenScale(tweens, t, 3, 1).SetEase(Ease::Linear);
    Frame(0.5f);
    // The scale goes from 1 to 3, so it is 2 half way; the parent's own scale plays no part in it.
    EXPECT_TRUE(Near(t.localScale(), {2, 2, 2}));
    Frame(0.5f);
    TweenScale(tweens, t, Vec3{1, 0.5f, 1}, 1);
    Frame(1);
    EXPECT_EQ(t.localScale(), (Vec3{1, 0.5f, 1}));
}

TEST_F(TransformTweens, DiesWithItsObject) {
    int completes = 0;
    // No target is set here, so the helper itself has to tie the tween to the transform's object.
    Tween move = TweenLocalMoveX(tweens, child->transform(), 5, 1).OnComplete([&] { ++completes; });
    Frame(0.5f);
    engine.Destroy(child);
    engine.Step(0.01); // destroyed at the end of this frame
    // This frame would carry the tween past its 1 s end, so a count of 0 shows that it was dropped
    // and not completed.
    Frame(1);
    EXPECT_FALSE(move.IsActive());
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

} // namespace
} // namespace bb
