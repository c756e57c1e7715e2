/*
 * Checks that a delayed call behaves like a tween with no value to move: it waits on the game or
 * the real clock, counts as active until it fires, and can be killed or hurried.
 */
#include "TweenFixture.h"

#include <gtest/gtest.h>

namespace bb::test {
namespace {

using DelayedCall = TweenTest;

TEST_F(DelayedCall, GameTimeWaitsStandStillAtTimeScaleZeroAndRealTimeOnesDoNot) {
    int game = 0, real = 0;
    Tween g = tweens.DelayedCall(1, [&] { ++game; });
    tweens.DelayedCall(
        1, [&] { ++real; }, true);
    // Real time reaches 3 s here, three times the wait, so a count of 1 also shows that the call
    // does not repeat.
    for (int i = 0; i < 30; ++i)
        tweens.Advance(0, 0.1f); // time scale 0: real time still runs
    EXPECT_EQ(game, 0);
    EXPECT_EQ(real, 1);
    EXPECT_TRUE(g.IsActive());
    EXPECT_FLOAT_EQ(g.Elapsed(), 0);
    tweens.Advance(0.6f, 0.3f); // time scale 2
    EXPECT_EQ(game, 0);
    tweens.Advance(0.6f, 0.3f);
    EXPECT_EQ(game, 1);
    EXPECT_EQ(real, 1);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(DelayedCall, RunsItsFunctionThenOnCompleteAndCanBeKilledOrCompleted) {
    std::string log;
    tweens.DelayedCall(0.5f, [&] { log += 'f'; }).OnComplete([&] { log += 'c'; });
    Tween killed = tweens.DelayedCall(0.5f, [&] { log += 'k'; });
    Tween hurried = tweens.DelayedCall(10, [&] { log += 'h'; });
    // A plain Kill drops the function, so no 'k' is logged; Kill(true) runs it at once, long
    // before its 10 s are up.
    killed.Kill();
    hurried.Kill(true);
    EXPECT_EQ(log, "h");
    Frame(0.5f);
    EXPECT_EQ(log, "hfc");
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

} // namespace
} // namespace bb::test
