/*
 * Checks that PlayerAnimation leaves a running animation alone when the same state is asked for
 * again, and starts from time 0 when the state differs or has been forgotten.
 */
#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/SceneObject.h"
#include "game/player/PlayerAnimation.h"
#include "game/support/GameTest.h"

namespace {

class SkeletonAniTest : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        MakeEngine();
        bb::SceneObject* o = engine->CreateObject("character");
        // Inactive while it is being set up, so the components come up with the skeleton and
        // animation names already in place.
        o->SetActive(false);
        skeleton = o->AddComponent<bb::SkeletonAnimation>();
        skeleton->skeletonData = "player";
        animation = o->AddComponent<game::PlayerAnimation>();
        animation->idle = {"idle", "idel"};
        animation->walk = {"walk", "walk"};
        o->SetActive(true);
        Step();
    }
    // This and Playing use track 0 without a null check, so an animation must have been started
    // first.
    double TrackTime() const { return skeleton->state().current(0)->trackTime(); }
    std::string Playing() const { return skeleton->state().current(0)->animationName(); }

    bb::SkeletonAnimation* skeleton = nullptr;
    game::PlayerAnimation* animation = nullptr;
};

TEST_F(SkeletonAniTest, TheSameStateDoesNotRestartAnotherOneDoes) {
    animation->PlayWalk();
    Step(10);
    const double walked = TrackTime();
    ASSERT_GT(walked, 0.1);
    animation->PlayWalk(); // asked again every frame the character walks
    Step();
    // walked is about 0.2 s after ten frames; a restarted walk would be only one frame in, at
    // about 0.02 s.
    EXPECT_GT(TrackTime(), walked) << "the walk plays on";

    animation->PlayIdel();
    EXPECT_EQ(Playing(), "idel");
    EXPECT_EQ(TrackTime(), 0) << "a new state starts from its beginning";
    animation->PlayWalk();
    EXPECT_EQ(Playing(), "walk");
    EXPECT_EQ(TrackTime(), 0);

    animation->StopAnimationCurrent(); // forgets the state: the same one starts afresh
    EXPECT_EQ(skeleton->timeScale, 0);
    animation->PlayWalk();
    EXPECT_EQ(TrackTime(), 0);
}

} // namespace
