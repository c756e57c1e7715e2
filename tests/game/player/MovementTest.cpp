#include "engine/input/Input.h"
#include "game/framework/Seams.h"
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
    game::seams::Connected().MobileDirection = [] { return bb::Vec2{-1, 0.5f}; };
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
        game::ResetProcessStateForTests();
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

TEST_F(MovementTest, APressWhileFrozenStillJumpsWhenMovementRestartsWithinTheBuffer) {
    Begin();
    manager->player->StopMove();
    Press("space");
    Step(3);
    EXPECT_TRUE(Movement().isJumpRequested);
    manager->player->RestartMove();
    Step(2);
    EXPECT_GT(probe->highest, JumpSpeed() * 0.9f);
}

} // namespace
