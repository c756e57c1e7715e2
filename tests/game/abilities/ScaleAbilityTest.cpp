/*
 * Checks when the character grows and shrinks back, and that its weight, collider and countdown
 * ring follow. BeginScale sets a 4 s cooldown and a 3 s duration and learns the ability; the tests
 * then run 0.02 s frames, with Passive mode driven by those times and Active mode by the F key.
 * Growing doubles the scale and lowers the weight from 2 to 1, and shrinking restores what the
 * ability took in its first frame.
 */
#include "AbilityWorld.h"
#include "engine/physics/Physics2D.h"

namespace {

using game::AbilityStatus;
using game::AbilityType;
using game::AbilityVoluntaryStatus;

class ScaleTest : public abilitytest::AbilityWorld {
protected:
    // Returns right after learning, without running a frame, so a test can count time from the
    // learning frame or change the character after the first one.
    void BeginScale(AbilityVoluntaryStatus mode) {
        Begin();
        scale->cooldown = 4;
        scale->abilityDuration = 3;
        Learn(AbilityType::Sacle, mode);
    }
    bool Scaled() const { return player->transform().localScale().x > 1.5f; }
    // The top of the character's collider, by a ray down onto it.
    float ColliderTop() {
        // Physics has to take over the transform's new scale before the ray is cast. The ray
        // starts 5 above the feet and hits only the Player layer; subtracting the feet's y turns
        // the hit into a height.
        bb::Physics2D::SyncTransforms();
        const bb::Vec3 p = Pos();
        return bb::Physics2D::Raycast({p.x, p.y + 5}, {0, -1}, 10, bb::LayerMask::GetMask({"Player"}))
                   .point.y -
               p.y;
    }
};

TEST_F(ScaleTest, PassiveTimelineWithCooldown4AndDuration3) {
    BeginScale(AbilityVoluntaryStatus::Passive);
    // Seconds since the learning frame, and whether the character is grown then.
    struct Sample {
        float at;
        bool grown;
    };
    // One cycle is 4 s of waiting plus 3 s grown, so growth starts at 4 and 11 and ends at 7 and
    // 14, with a sample on either side of each change.
    const Sample samples[] = {{3.9f, false},  {4.1f, true},  {6.9f, true},  {7.1f, false},
                              {10.9f, false}, {11.1f, true}, {13.9f, true}, {14.2f, false}};
    int frame = 0;
    for (const Sample& s : samples) {
        // Adding 0.5 rounds to the nearest frame, so 3.9 s is frame 195. `frame` carries over
        // between samples, which is why their times must rise.
        const int target = static_cast<int>(s.at / 0.02f + 0.5f);
        while (frame < target) {
            Step();
            ++frame;
        }
        EXPECT_EQ(Scaled(), s.grown) << "at " << s.at << " s";
        if (s.grown) {
            EXPECT_EQ(player->transform().localScale(), (bb::Vec3{2, 2, 2}));
            EXPECT_FLOAT_EQ(RoleOf().PlayerWetght, 1);
            EXPECT_EQ(scale->status, AbilityStatus::Orelusion) << "no countdown while grown";
        } else {
            EXPECT_EQ(player->transform().localScale(), (bb::Vec3{1, 1, 1}));
            EXPECT_FLOAT_EQ(RoleOf().PlayerWetght, 2);
        }
    }
}

TEST_F(ScaleTest, TheColliderGrowsWithTheCharacterAndTheRingRisesAboveIt) {
    BeginScale(AbilityVoluntaryStatus::Active);
    Step(5);
    EXPECT_NEAR(ColliderTop(), 0.95f, 0.02f);
    const float ringLift = scale->circleCountdown->transform().position().y - Pos().y;
    EXPECT_NEAR(ringLift, 0.5f + 0.8f, 1e-3) << "0.5 x scale y + 1.6 x 0.5";
    PressF();
    Step(3);
    EXPECT_NEAR(ColliderTop(), 1.9f, 0.03f);
    EXPECT_NEAR(Pos().y, 0, 0.05f) << "grown from the feet: still standing on the floor";
    EXPECT_NEAR(scale->circleCountdown->transform().position().y - Pos().y, 1.0f + 0.8f, 1e-3);
}

TEST_F(ScaleTest, ActiveKeyTogglesBackToTheFirstFrameScaleAndWeightAndRestrainingHidesTheRing) {
    BeginScale(AbilityVoluntaryStatus::Active);
    Step(); // the first frame takes (1, 1, 1) and weight 2
    // Changed after the first frame so that the stored values differ from the current ones:
    // shrinking must give 1 and 2, not 1.5 and 3.
    player->transform().SetLocalScale({1.5f, 1.5f, 1.5f});
    RoleOf().PlayerWetght = 3;
    PressF();
    EXPECT_EQ(player->transform().localScale(), (bb::Vec3{2, 2, 2}));
    EXPECT_FLOAT_EQ(RoleOf().PlayerWetght, 1);
    // 6 s, twice the 3 s duration.
    Step(300);
    EXPECT_TRUE(Scaled()) << "no duration in Active mode";
    PressF();
    EXPECT_EQ(player->transform().localScale(), (bb::Vec3{1, 1, 1}));
    EXPECT_FLOAT_EQ(RoleOf().PlayerWetght, 2);
    EXPECT_EQ(scale->status, AbilityStatus::Done);

    PressF();
    manager->SetAbilityAbilityVoluntaryStatus(AbilityType::Sacle, AbilityVoluntaryStatus::Restraining);
    Step();
    EXPECT_FALSE(scale->circleCountdown->object().activeSelf());
    PressF();
    EXPECT_TRUE(Scaled()) << "left grown, and F does nothing in Restraining mode";
    manager->SetAbilityAbilityVoluntaryStatus(AbilityType::Sacle, AbilityVoluntaryStatus::Passive);
    // 3.2 s is past the 3 s duration yet shorter than the 4 s cooldown, so the character cannot
    // have grown again.
    Step(160);
    EXPECT_FALSE(Scaled()) << "back in Passive mode the duration ends it";
}

} // namespace
