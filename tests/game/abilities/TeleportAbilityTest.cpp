/*
 * Checks the teleport from firing to landing: where it aims, what refuses it, and how the sequence
 * and the ring follow. An attempt only stages an animation and freezes the body; the tests then
 * call the manager's BugStartDone or PlayDone themselves, standing in for the animation's end, and
 * only then look at the final position. Each attempt, granted or refused, turns the next one the
 * other way, so the order of attempts within a test matters. Passive mode fires from the cooldown,
 * Active mode from the F key or the touch button.
 */
#include "AbilityWorld.h"
#include "engine/platform/Platform.h"
#include "game/support/FakeTouchControls.h"

namespace {

using game::AbilityStatus;
using game::AbilityType;
using game::AbilityVoluntaryStatus;

class TeleportTest : public abilitytest::AbilityWorld {
protected:
    // The 1 s cooldown and the obstacle layers are set before learning, and one frame has run on
    // return, so the countdown has already begun in Passive mode. Boxes have to be on "Ground" to
    // count as obstacles.
    void BeginTeleport(AbilityVoluntaryStatus mode, bb::Vec3 start = {0, 0, 0}) {
        Begin(start);
        teleport->cooldown = 1;
        teleport->obstacleLayers = bb::LayerMask::GetMask({"Ground"});
        Learn(AbilityType::Teleport, mode);
        Step();
    }
    // Frames until the passive teleport fires (or `cap`).
    int StepUntilFiring(int cap = 200) {
        int frames = 0;
        // The cap ends the loop if the ability never fires; the returned count then fails the
        // caller's upper bound instead of hanging the run.
        while (teleport->status != AbilityStatus::Orelusion && frames < cap) {
            Step();
            ++frames;
        }
        return frames;
    }
};

TEST_F(TeleportTest, PassiveTeleportGoesThroughAThinWallAfterTheCooldownThenComesBack) {
    BeginTeleport(AbilityVoluntaryStatus::Passive);
    // The wall covers x 2 to 3, between the start at 0 and the landing at 5, so only the landing
    // point can decide the attempt.
    MakeBox("Wall", {2.5f, 3}, {1, 6}, "Ground");
    EXPECT_EQ(teleport->status, AbilityStatus::Countdown);
    const int frames = StepUntilFiring();
    // About 50 frames are expected, with room for the frame already run in BeginTeleport and for
    // rounding in the summed time.
    EXPECT_GE(frames, 48);
    EXPECT_LE(frames, 51) << "1 s of 0.02 s frames";
    EXPECT_EQ(Anim(), "bug") << "the staged sequence runs";
    EXPECT_EQ(Body().bodyType(), bb::RigidbodyType2D::Static) << "frozen while it plays";
    EXPECT_FLOAT_EQ(teleport->cooldownTimer, 0);
    EXPECT_FLOAT_EQ(Pos().x, 0) << "the move waits for the end of the animation";
    const float groundY = Pos().y;
    // The sequence is still open here, as nothing has reported the animation's end, so the
    // cooldown must not start again.
    Step(5);
    EXPECT_EQ(teleport->status, AbilityStatus::Orelusion) << "no new countdown during the sequence";

    manager->BugStartDone(); // what the end of the "bug" animation calls
    EXPECT_NEAR(Pos().x, 5, 1e-4);
    EXPECT_NEAR(Pos().y, groundY, 1e-4) << "the lift and the offset cancel";
    EXPECT_EQ(teleport->status, AbilityStatus::Done);
    EXPECT_TRUE(teleport->back);
    EXPECT_EQ(Body().bodyType(), bb::RigidbodyType2D::Dynamic);
    Step();
    EXPECT_EQ(teleport->status, AbilityStatus::Countdown);
    EXPECT_NEAR(teleport->circleCountdown->transform().position().x, 0, 0.05)
        << "the ring waits on the way back";
    StepUntilFiring();
    manager->BugStartDone();
    EXPECT_NEAR(Pos().x, 0, 0.05) << "back through the wall";
}

TEST_F(TeleportTest, ABlockedOrOffScreenLandingIsRefusedAndTheNextAttemptGoesTheOtherWay) {
    struct Case {
        const char* what;
        float startX;
        bb::Vec2 obstacle, size; // size 0: none
        bool granted;
    };
    // Boxes are given by centre and size. At 5.35 with width 0.2 the near side is at 5.25 and
    // refuses the landing at 5; at 5.5 it is at 5.4 and does not, so the clearance needed lies
    // between 0.25 and 0.4. The last case would land at 6 + 5 = 11.
    const Case cases[] = {
        {"an obstacle containing the landing point", 0, {5, 0.5f}, {0.4f, 0.4f}, false},
        {"an obstacle 0.25 beyond it", 0, {5.35f, 0.5f}, {0.2f, 2}, false},
        {"an obstacle 0.4 beyond it", 0, {5.5f, 0.5f}, {0.2f, 2}, true},
        {"an obstacle between the character and the landing point", 0, {2.5f, 1}, {1, 4}, true},
        {"a landing point right of the view", 6, {}, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Rebuilds the world for each case, because position, direction and boxes would otherwise
        // carry over from the one before.
        TearDown();
        SetUp();
        BeginTeleport(AbilityVoluntaryStatus::Active, {c.startX, 0, 0});
        if (c.size.x > 0) MakeBox("Obstacle", c.obstacle, c.size, "Ground");
        Step(3);
        PressF();
        if (c.granted) {
            EXPECT_EQ(Anim(), "bug");
            manager->BugStartDone();
            EXPECT_NEAR(Pos().x, c.startX + 5, 1e-4);
        } else {
            EXPECT_EQ(Anim(), "D");
            EXPECT_EQ(Body().bodyType(), bb::RigidbodyType2D::Static) << "frozen until \"D\" ends";
            manager->PlayDone();
            EXPECT_NEAR(Pos().x, c.startX, 0.05) << "not moved";
            EXPECT_EQ(teleport->status, AbilityStatus::Done);
        }
        EXPECT_TRUE(teleport->back);
        Step();
        // After a granted jump from 0 the ring returns to 5 - 5 = 0; after a refusal there it
        // moves to -5.
        EXPECT_NEAR(teleport->circleCountdown->transform().position().x, Pos().x - 5, 0.05)
            << "the next attempt aims the other way";
    }
}

TEST_F(TeleportTest, OnScreenMeansStrictlyInsideTheMarginsAndInFrontOfTheCamera) {
    BeginTeleport(AbilityVoluntaryStatus::Passive);
    camera->SetAspect(2);
    camera->orthographicSize = 25; // x -50..50, y -25..25: viewport 0.01 steps are whole units
    struct Case {
        bb::Vec3 at;
        bool inside;
    };
    // The view is 100 wide and 50 high, so x 49 is viewport (49 + 50) / 100 = 0.99, exactly on the
    // margin and refused, while 48.9 gives 0.989 and passes. Vertically 24.5 is 49.5 / 50 = 0.99.
    // The point at z -11 lies behind the camera.
    for (const Case& c : {Case{{49, 0, 0}, false}, Case{{-49, 0, 0}, false}, Case{{48.9f, 0, 0}, true},
                          Case{{-48.9f, 0, 0}, true}, Case{{0, 24.5f, 0}, false}, Case{{0, -24.5f, 0}, false},
                          Case{{0, 24.4f, 0}, true}, Case{{0, 0, -11}, false}, Case{{0, 0, 0}, true}}) {
        EXPECT_EQ(teleport->IsObjectInScreen(c.at), c.inside) << c.at.x << ", " << c.at.y << ", " << c.at.z;
    }
    // This text comes from the first probe, (49, 0, 0), whose third number is its depth in front
    // of the camera.
    EXPECT_GT(Count(bb::LogLevel::Info, "(0.99, 0.50, 10.00)"), 0) << "the viewport point is logged";
}

TEST_F(TeleportTest, ModesShowTheRingAtTheLandingPointOrHideItAndTheAxisToggleWaitsAFrame) {
    BeginTeleport(AbilityVoluntaryStatus::Active);
    game::CircleCountdown* ring = teleport->circleCountdown.get();
    EXPECT_TRUE(ring->object().activeSelf());
    EXPECT_NEAR(ring->transform().position().x, 5, 1e-4);
    EXPECT_NEAR(ring->transform().position().y, Pos().y + 0.5f, 1e-4);
    // 2 s, twice the cooldown.
    Step(100);
    EXPECT_NE(Anim(), "bug") << "no cooldown fires in Active mode";

    // Button and key go down before the same frame, so the axis change and the attempt meet in a
    // single step.
    input->Inject({bb::InputEventType::MouseDown, "right"});
    Press("f");
    Step();
    Release("f");
    input->Inject({bb::InputEventType::MouseUp, "right"});
    EXPECT_TRUE(teleport->isUpDown);
    EXPECT_EQ(Anim(), "bug");
    manager->BugStartDone();
    EXPECT_NEAR(Pos().x, 5, 1e-4) << "the attempt in the toggle's frame still went sideways";
    Step();
    EXPECT_NEAR(ring->transform().position().x, Pos().x, 1e-3);
    // The first attempt has already reversed the direction, hence -5 rather than +5; the 0.5 is
    // the ring's own lift.
    EXPECT_NEAR(ring->transform().position().y, Pos().y - 5 + 0.5f, 0.05) << "now down (back) along y";

    manager->SetAbilityAbilityVoluntaryStatus(AbilityType::Teleport, AbilityVoluntaryStatus::Restraining);
    Step();
    EXPECT_FALSE(ring->object().activeSelf());
    PressF();
    EXPECT_NE(Anim(), "bug") << "F does nothing in Restraining mode";
}

// The touch buttons reach the ability through the touch controls: each flag is cleared by its use,
// and the switch flag only counts on a phone.
TEST_F(TeleportTest, TheTouchControlAndSwitchButtonsFireAndToggleAndAreClearedWhenUsed) {
    BeginTeleport(AbilityVoluntaryStatus::Active);
    gametest::FakeTouchControls& touch = gametest::FakeTouchControls::Connect(*engine);
    // The flag stays set through the desktop frame, and the phone part below relies on that same
    // flag without setting it again.
    touch.switched = true;
    Step();
    EXPECT_FALSE(teleport->isUpDown) << "off phones the right mouse button toggles";
    EXPECT_TRUE(touch.switched);

    struct OnPhone {
        OnPhone() { bb::Platform::Set(bb::PlatformId::Android); }
        // The platform is global state, so the destructor puts it back however the test ends;
        // otherwise later tests would run as on a phone.
        ~OnPhone() { bb::Platform::Set(bb::PlatformId::Desktop); }
    } phone;
    Step();
    EXPECT_TRUE(teleport->isUpDown);
    EXPECT_FALSE(touch.switched);
    touch.control = true;
    Step();
    EXPECT_EQ(Anim(), "bug");
    EXPECT_FALSE(touch.control);
}

} // namespace
