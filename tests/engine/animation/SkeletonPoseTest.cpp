#include "SkeletonFixture.h"
#include "engine/animation/AnimationState.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/SkeletonAnimation.h"

#include <gtest/gtest.h>

using namespace bb;

namespace {

using animtest::SkeletonTest;

TEST_F(SkeletonTest, BonesComposeParentFirstIntoWorldMatrices) {
    auto data = TestData();
    Skeleton skeleton(data);
    Bone* root = skeleton.FindBone("root");
    Bone* arm = skeleton.FindBone("arm");
    ASSERT_NE(arm, nullptr);
    // The arm sits one unit right of the root and points up: its local +x is world +y.
    Vec3 tip = arm->world.TransformPoint({1, 0, 0});
    EXPECT_NEAR(tip.x, 1, 1e-5);
    EXPECT_NEAR(tip.y, 1, 1e-5);
    root->rotation = 90;
    root->scaleX = 2;
    skeleton.UpdateWorldTransform();
    tip = arm->world.TransformPoint({1, 0, 0});
    // Root scale 2 along its x (now world y), then the arm's local turn.
    EXPECT_NEAR(tip.x, -1, 1e-5);
    EXPECT_NEAR(tip.y, 2, 1e-5);
}

TEST_F(SkeletonTest, SkinsSwitchSameNamedAttachmentsAndFallBackToTheDefaultSkin) {
    auto data = TestData();
    Skeleton skeleton(data);
    Slot* body = skeleton.FindSlot("body");
    Slot* hand = skeleton.FindSlot("hand");
    ASSERT_NE(body->attachment, nullptr);
    EXPECT_EQ(body->attachment->color, (Color{1, 1, 1, 1}));

    skeleton.SetSkin(data->FindSkin("red"));
    EXPECT_EQ(skeleton.skin().name, "red");
    ASSERT_NE(body->attachment, nullptr);
    EXPECT_EQ(body->attachment->color, (Color{1, 0, 0, 1}));
    ASSERT_NE(hand->attachment, nullptr); // the red skin has no hand: the default one shows
    EXPECT_EQ(hand->attachment->kind, ShapeKind::Circle);
    // An attachment the red skin lacks comes from the default skin.
    EXPECT_TRUE(skeleton.SetAttachment("body", "boxClosed"));
    EXPECT_EQ(body->attachment->kind, ShapeKind::RoundedRectangle);
    EXPECT_FALSE(skeleton.SetAttachment("body", "nothing"));
    EXPECT_FALSE(skeleton.SetAttachment("tail", "box"));

    skeleton.SetSkin(nullptr);
    EXPECT_EQ(skeleton.skin().name, "default");
}

TEST_F(SkeletonTest, SlotsReturnToTheSetupPoseOnRequestAndWhenTheirAnimationStops) {
    auto data = TestData();
    Skeleton skeleton(data);
    AnimationState state(data);
    Slot* body = skeleton.FindSlot("body");

    state.SetAnimation(0, "blink", false);
    state.Update(0.25f);
    state.Apply(skeleton);
    EXPECT_EQ(body->attachmentName, "boxClosed");
    EXPECT_NEAR(body->color.r, 128 / 255.0f, 1e-5); // stepped: the first key holds
    state.Update(0.5f);
    state.Apply(skeleton);
    EXPECT_EQ(body->attachmentName, "");
    EXPECT_EQ(body->attachment, nullptr);
    EXPECT_EQ(body->color.a, 0);

    // Another animation takes over: the slots "blink" keyed go back to setup.
    state.SetAnimation(0, "swing", true);
    state.Apply(skeleton);
    EXPECT_EQ(body->attachmentName, "box");
    EXPECT_EQ(body->color, (Color{1, 1, 1, 1}));

    // By hand: setup colour and attachment, through the current skin.
    skeleton.SetAttachment("body", "");
    body->color = {0, 0, 1, 1};
    skeleton.SetSkin(data->FindSkin("red"));
    skeleton.SetSlotsToSetupPose();
    EXPECT_EQ(body->color, (Color{1, 1, 1, 1}));
    ASSERT_NE(body->attachment, nullptr);
    EXPECT_EQ(body->attachment->color, (Color{1, 0, 0, 1}));
}

TEST_F(SkeletonTest, DrawItemsListVisibleAttachmentsInDrawOrderInWorldSpace) {
    auto engine = MakeEngine();
    SceneObject* hero = engine->CreateObject("hero");
    hero->transform().SetLocalPosition({10, 0, 0});
    hero->transform().SetLocalEulerAngles({0, 180, 0}); // facing left: mirrored
    auto* anim = hero->AddComponent<SkeletonAnimation>();
    anim->skeletonData = "test";
    ASSERT_TRUE(anim->valid());

    std::vector<SkeletonDrawItem> items;
    anim->CollectDrawItems(items);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].slot, 0);
    EXPECT_EQ(items[0].shape->name, "box");
    EXPECT_EQ(items[1].shape->kind, ShapeKind::Circle);
    // The ball: half a unit along the upright arm, which stands one unit right of the root,
    // mirrored about the object's position.
    const Vec3 centre = items[1].world.TransformPoint({0, 0, 0});
    EXPECT_NEAR(centre.x, 9, 1e-5);
    EXPECT_NEAR(centre.y, 0.5f, 1e-5);
    EXPECT_NEAR(items[1].world.TransformPoint({0.2f, 0, 0}).y, 0.7f, 1e-5); // its x axis follows the arm
    EXPECT_EQ(items[1].fill, (Color{0, 1, 0, 1}));
    EXPECT_NEAR(items[1].outline.a, 128 / 255.0f, 1e-5);
    EXPECT_EQ(items[1].outline.r, 0); // tinted by the slot colour like the fill

    // A hidden slot and a fully transparent one are left out; a fade keeps the item.
    anim->skeleton().SetAttachment("body", "");
    anim->skeleton().FindSlot("hand")->color.a = 0;
    items.clear();
    anim->CollectDrawItems(items);
    EXPECT_TRUE(items.empty());
    anim->skeleton().FindSlot("hand")->color.a = 0.5f;
    anim->CollectDrawItems(items);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_FLOAT_EQ(items[0].fill.a, 0.5f);
}

TEST(KeyCurves, KeysInterpolateLinearlySteppedOrEasedAndHoldOutsideTheirRange) {
    std::vector<FloatKey> keys = {
        {0, 0, {}}, {1, 10, {true, Ease::Linear}}, {2, 20, {false, Ease::InOutSine}}, {3, 40, {}}};
    struct Case {
        float time, value;
    };
    const Case cases[] = {
        {-1, 0}, {0, 0},      {0.5f, 5}, // linear
        {1, 10}, {1.99f, 10},            // stepped holds until the next key
        {2, 20}, {2.5f, 30},  {2.25f, 20 + 20 * Evaluate(Ease::InOutSine, 0.25f)},
        {3, 40}, {9, 40},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(SampleKeys(keys, c.time), c.value, 1e-4) << "time " << c.time;
    EXPECT_LT(SampleKeys(keys, 2.25f), 24); // eased: slower than the straight line's 25

    // Two keys at one time: a jump.
    std::vector<FloatKey> jump = {{0, 0, {}}, {1, 1, {}}, {1, 5, {}}, {2, 5, {}}};
    EXPECT_NEAR(SampleKeys(jump, 0.999f), 0.999f, 1e-4);
    EXPECT_EQ(SampleKeys(jump, 1), 5);
}

} // namespace
