#include "engine/input/Input.h"
#include "game/options/GameOptions.h"
#include "game/support/FakeTouchControls.h"
#include "game/support/PlayerWorld.h"

#include <cmath>

namespace movementtest {

// Reads the character's velocity in each fixed step after the movement set it and before the
// world step resolves contacts.
class VelocityProbe : public bb::Component {
    BB_COMPONENT(VelocityProbe)
public:
    bb::Vec2 last;
    float highest = -1000;
    static void Describe(bb::TypeInfo<VelocityProbe>& t) { t.Order(100); }

protected:
    void FixedUpdate() override {
        last = GetComponent<bb::RigidBody2D>()->velocity();
        highest = std::max(highest, last.y);
    }
};

} // namespace movementtest

BB_REGISTER_COMPONENT(movementtest::VelocityProbe);

namespace {

using gametest::PlayerWorld;
using movementtest::VelocityProbe;

class MovementTest : public PlayerWorld {
protected:
    // A started game with the character standing on the floor (or `height` above it).
    void Begin(float height = 0) {
        MakeWorld({0, height, 0});
        probe = player->AddComponent<VelocityProbe>();
        Step();
        StartGame(); // places the character at the saved position, (0, 0, 0)
        player->transform().SetLocalPosition({0, height, 0});
        Step();
    }
    float JumpSpeed() const { return std::sqrt(Movement().jumpHeight * -2 * Movement().gravity); }
    VelocityProbe* probe = nullptr;
    // From a drop of 3 units (with a jump buffer of 0.3 s), runs frames of 1/fps s up to `until`
    // seconds after the drop, pressing the jump in the frame at `pressAt` and letting go
    // `heldFrames` frames later (0: within the same frame, -1: never). True when it jumped.
    bool Jumps(double fps, double pressAt, int heldFrames, double until) {
        engine.reset();
        Begin(3);
        Movement().jumpBufferTime = 0.3f;
        const int pressFrame = static_cast<int>(std::ceil(pressAt * fps));
        for (int frame = 1; frame <= until * fps; ++frame) {
            if (frame == pressFrame) Press("space");
            if (heldFrames >= 0 && frame == pressFrame + heldFrames) Release("space");
            engine->Step(1.0 / fps);
        }
        return probe->highest > JumpSpeed() * 0.9f;
    }
    // Steps until the character's rays see the ground; the frame count, or -1.
    int StepsUntilGrounded(int limit = 200) {
        for (int i = 1; i <= limit; ++i) {
            Step();
            if (Movement().isOnGround) return i;
        }
        return -1;
    }
};

TEST_F(MovementTest, TheKeyboardAxisWinsOverTheJoystickUnlessItIsExactlyZero) {
    Begin();
    gametest::FakeTouchControls::Connect(*engine).direction = {-1, 0.5f};
    Stick(0.5f);
    Step();
    const float axis = bb::Input::GetAxis("Horizontal");
    ASSERT_GT(axis, 0);
    EXPECT_FLOAT_EQ(Movement().xVelocity, axis);
    EXPECT_FLOAT_EQ(Body().velocity().x, axis * 6);
    Stick(0);
    Step();
    EXPECT_FLOAT_EQ(Movement().xVelocity, -1) << "axis exactly 0 takes the joystick's x";
    EXPECT_FLOAT_EQ(player->transform().eulerAngles().y, 180) << "facing left by yaw, not by scale";
    EXPECT_FLOAT_EQ(player->transform().localScale().x, 1);
}

TEST_F(MovementTest, WithoutInputTheFacingStaysAndNoWalkIsRequested) {
    Begin();
    player->transform().SetEulerAngles({0, 180, 0});
    Step(5);
    EXPECT_FLOAT_EQ(player->transform().eulerAngles().y, 180);
    EXPECT_EQ(player->GetComponent<game::PlayerAnimation>()->currentState, "");
    Press("right");
    Step(5);
    EXPECT_FLOAT_EQ(player->transform().eulerAngles().y, 0);
    EXPECT_EQ(player->GetComponent<game::PlayerAnimation>()->currentState, "walk");
}

TEST_F(MovementTest, AfterWalkingTheCharacterStandsIdleOnTheGroundButNotInTheAir) {
    Begin();
    const auto& animation = *player->GetComponent<game::PlayerAnimation>();
    Press("right");
    Step(10);
    ASSERT_EQ(animation.currentState, "walk");
    Press("space");
    Step(2);
    Release("right");
    Release("space");
    Step(15);
    ASSERT_FALSE(Movement().isOnGround);
    ASSERT_EQ(bb::Input::GetAxis("Horizontal"), 0);
    EXPECT_EQ(animation.currentState, "walk") << "the movement asks for no jump or fall pose";
    StepsUntilGrounded();
    Step();
    EXPECT_EQ(animation.currentState, "idel") << "landed without input";
    EXPECT_FLOAT_EQ(player->transform().eulerAngles().y, 0) << "still facing the way it went";

    // The states of a death, a teleport and a clone belong to them.
    for (void (game::PlayerAnimation::*play)() :
         {&game::PlayerAnimation::PlayDie, &game::PlayerAnimation::PlayBug,
          &game::PlayerAnimation::PlayTeleportFail}) {
        player->GetComponent<game::PlayerAnimation>()->PlayWalk();
        (player->GetComponent<game::PlayerAnimation>()->*play)();
        const std::string state = animation.currentState;
        Step(3);
        EXPECT_EQ(animation.currentState, state);
    }
}

TEST_F(MovementTest, StandingOnTheGroundTheVerticalSpeedIsMinusTheJumpHeightAfterEveryStep) {
    Begin();
    for (int i = 0; i < 5; ++i) {
        Step();
        ASSERT_TRUE(Movement().isOnGround);
        EXPECT_FLOAT_EQ(probe->last.y, -2.5f);
    }
}

TEST_F(MovementTest, APressIsBufferedForLessThanTheBufferTimeAndOnlyWhileHeld) {
    // A dry run finds the step in which a fall of 1.5 units first meets the ground.
    Begin(1.5f);
    const int landing = StepsUntilGrounded();
    ASSERT_GT(landing, 12) << "at y " << player->transform().position().y;
    struct Case {
        const char* name;
        int pressEarly;   // frames of 0.02 s before the landing step
        int releaseEarly; // -1: held
        bool jumps;
    };
    const Case cases[] = {
        {"0.04 s before, held", 2, -1, true},
        {"0.2 s before", 10, -1, false},
        {"released before landing", 2, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine.reset();
        Begin(1.5f);
        for (int i = 1; i <= landing + 6; ++i) {
            if (i == landing - c.pressEarly) Press("space");
            if (c.releaseEarly >= 0 && i == landing - c.releaseEarly) Release("space");
            Step();
        }
        EXPECT_EQ(probe->highest > JumpSpeed() * 0.9f, c.jumps)
            << "highest vertical speed " << probe->highest;
    }
}

TEST_F(MovementTest, NoJumpPressOrReleaseIsLostAtAnyFrameRate) {
    // At 30 fps a frame runs one or two physics steps; at 60 one frame in six runs none, at 144
    // and 240 most run none. Every frame offset of the release is tried.
    Begin(3);
    const double landing = StepsUntilGrounded() * 0.02; // the step that first sees the ground
    ASSERT_GT(landing, 0.42) << "room for a press 0.4 s before it";
    for (const double fps : {30.0, 60.0, 144.0, 240.0}) {
        SCOPED_TRACE(testing::Message() << fps << " fps");
        const double end = landing + 0.3;
        EXPECT_TRUE(Jumps(fps, landing - 0.1, -1, end)) << "held into the landing";
        EXPECT_FALSE(Jumps(fps, landing - 0.4, -1, end)) << "held, but pressed longer ago than the buffer";
        for (int held = 1; landing - 0.25 + held / fps <= landing - 0.05; ++held) {
            EXPECT_FALSE(Jumps(fps, landing - 0.25, held, end))
                << "pressed in the air and let go " << held << " frames later";
        }
        for (int shift = 0; shift < 6; ++shift) {
            for (const int held : {0, 1}) {
                EXPECT_TRUE(Jumps(fps, end + shift / fps, held, end + 0.3))
                    << "a tap on the ground " << shift << " frames in, held " << held << " frames";
            }
        }
    }
}

TEST_F(MovementTest, ATouchJumpIsATapThatOneStepSeesWheneverTheButtonSetIt) {
    Begin();
    gametest::FakeTouchControls& touch = gametest::FakeTouchControls::Connect(*engine);
    touch.jump = true; // before this frame's steps, not after them as the UI events come
    Step();
    EXPECT_TRUE(touch.jump) << "a step before the frame has seen it leaves it alone";
    Step();
    EXPECT_FALSE(touch.jump) << "cleared by the step that tested it";
    EXPECT_FALSE(Movement().isJumpRequested) << "never buffered beyond that step";
    EXPECT_GT(probe->highest, JumpSpeed() * 0.9f);
}

TEST_F(MovementTest, InfiniteJumpGivesOneJumpPerPressInTheAirAndNoneWithoutIt) {
    for (bool on : {false, true}) {
        SCOPED_TRACE(on ? "infinite jump" : "as designed");
        engine.reset();
        game::Options().infiniteJump = on;
        Begin(6);
        Step(5);
        ASSERT_FALSE(Movement().isOnGround);
        // The speed a step leaves right after a jump set it.
        const float takeOff = JumpSpeed() + Movement().gravity * bb::Time::fixedDeltaTime();
        int jumps = 0;
        Press("space");
        for (int i = 0; i < 22; ++i) { // held throughout, well past the jump buffer
            Step();
            jumps += std::abs(probe->last.y - takeOff) < 1e-3f;
        }
        EXPECT_EQ(jumps, on ? 1 : 0) << "one jump in the air for one press, however long it is held";
        if (!on) continue;
        Release("space");
        Step();
        probe->highest = -1000;
        Press("space");
        Step(2);
        EXPECT_GT(probe->highest, JumpSpeed() * 0.9f) << "a new press in the air, a new jump";
        Release("space");
        ASSERT_GT(StepsUntilGrounded(), 0);
        Step(3);
        probe->highest = -1000;
        Press("space");
        Step(2);
        EXPECT_GT(probe->highest, JumpSpeed() * 0.9f) << "and from the ground as always";
    }
}

TEST_F(MovementTest, ACloneRunsWithTheInputButNeverJumpsAndIgnoresThePlayersFreeze) {
    Begin();
    bb::SceneObject* clone = MakeCharacter("Clone", nullptr, {5, 0, 0}, true);
    Step(2);
    manager->player->StopMove();
    Press("space");
    Press("right");
    Step(15);
    EXPECT_GT(Body(clone).velocity().x, 1) << "the clone runs with the player's input";
    EXPECT_LT(Body(clone).velocity().y, 1) << "a clone never jumps";
    EXPECT_TRUE(Body(clone).velocity().y > -2.5f || Body(clone).velocity().y < -2.5f)
        << "no ground stick for a clone";
    EXPECT_EQ(Body().bodyType(), bb::RigidbodyType2D::Static) << "the frozen player stays put";
    EXPECT_FLOAT_EQ(player->transform().position().x, 0);
}

TEST_F(MovementTest, APressWhileFrozenJumpsWhenMovementRestartsWithinTheBufferOnlyIfStillHeld) {
    for (const bool letGo : {false, true}) {
        SCOPED_TRACE(letGo ? "let go while frozen" : "held");
        engine.reset();
        Begin();
        manager->player->StopMove();
        Press("space");
        Step(2);
        if (letGo) Release("space");
        Step();
        EXPECT_TRUE(Movement().isJumpRequested) << "nothing consumes it while frozen";
        manager->player->RestartMove();
        Step(2);
        EXPECT_EQ(probe->highest > JumpSpeed() * 0.9f, !letGo);
    }
}

} // namespace
