// The game speed assist slows whatever runs on game time (the phase scripts) and leaves what runs
// on real time (the 0.8 s switch after a damage) as it is.
#include "game/options/GameSpeed.h"

#include "BossWorld.h"
#include "engine/core/Time.h"
#include "game/options/GameOptions.h"

namespace {

using bosstest::BossWorld;
using game::BossPhase;

class GameSpeedTest : public BossWorld {
protected:
    void SetUp() override {
        BossWorld::SetUp();
        Fresh();
    }
    // A new fight with the game speed on the clock, and the option as it is.
    void Fresh() {
        engine.reset();
        MakeBossWorld();
        engine->CreateObject("GameSpeed")->AddComponent<game::GameSpeed>();
        Step();
    }
    // The real times at which the first lying beam was shown, over `seconds` of real time.
    std::vector<double> ShownAt(float seconds) {
        std::vector<double> edges;
        bool was = false;
        game::Beam* beam = horizontal->GetChildBeam(0);
        for (int i = 0; i < static_cast<int>(seconds / kDt + 0.5f); ++i) {
            engine->Step(kDt);
            const bool shown = beam->object().activeSelf();
            if (shown && !was) edges.push_back(bb::Time::unscaledTime());
            was = shown;
        }
        return edges;
    }
};

TEST_F(GameSpeedTest,
       AtHalfSpeedAPhaseScriptRoundTakesTwiceTheRealTimeAndThePhaseSwitchStaysAtItsRealSecond) {
    constexpr float kRound = 69.2f; // Phase1: two lying volleys a round
    for (float speed : {1.0f, 0.5f}) {
        SCOPED_TRACE(speed);
        game::Options().gameSpeed = speed;
        Fresh();
        EXPECT_FLOAT_EQ(bb::Time::speedMultiplier(), speed);
        boss->SwitchPhase(BossPhase::Phase1, 0);
        Step();
        const std::vector<double> lying = ShownAt((kRound + 3) / speed);
        ASSERT_GT(lying.size(), 2u);
        EXPECT_NEAR(lying[2] - lying[0], kRound / speed, 0.15 / speed) << "a round, in real seconds";

        Fresh();
        boss->SwitchPhase(BossPhase::Phase1, 0);
        Step();
        Run(4.5f); // game time
        ASSERT_TRUE(horizontal->GetChildBeam(0)->lethal());
        boss->Damage();
        RunReal(0.76f);
        EXPECT_TRUE(horizontal->GetChildBeam(0)->lethal()) << "the old script goes on for 0.8 real seconds";
        RunReal(0.06f);
        EXPECT_EQ(BeamsShown(), 0) << "every beam hidden at the switch";
        EXPECT_EQ(boss->currentPhase(), BossPhase::Phase2);
    }
}

TEST_F(GameSpeedTest, TheRoomChangesFreezeAndReturnToOneKeepTheSpeedAndOddValuesReadAsTheNearestBound) {
    game::Options().gameSpeed = 0.5f;
    Step();
    bb::Time::SetTimeScale(0); // as a room change does, then back to 1
    Step();
    EXPECT_FLOAT_EQ(bb::Time::deltaTime(), 0);
    bb::Time::SetTimeScale(1);
    Step();
    EXPECT_FLOAT_EQ(bb::Time::deltaTime(), 0.01f) << "half of the frame's 0.02 s";
    EXPECT_FLOAT_EQ(bb::Time::unscaledDeltaTime(), 0.02f);
    struct Case {
        float option, applied;
    };
    for (const Case c : {Case{0.1f, 0.5f}, Case{2.0f, 1.0f}, Case{std::nanf(""), 1.0f}, Case{0.75f, 0.75f}}) {
        SCOPED_TRACE(c.option);
        game::Options().gameSpeed = c.option;
        Step();
        EXPECT_FLOAT_EQ(bb::Time::speedMultiplier(), c.applied);
    }
}

} // namespace
