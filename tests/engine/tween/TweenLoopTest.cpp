/*
 * Checks how loops repeat a tween: the value each loop type gives at set times, the step callback
 * at each loop end, and completion after the last one. The main test plays every row of a table
 * through the same five frames. The others cover exact landing after a yoyo, several loops inside
 * one frame, endless loops, and delayed calls that repeat.
 */
#include "TweenFixture.h"

#include <cmath>
#include <gtest/gtest.h>

namespace bb::test {
namespace {

using TweenLoops = TweenTest;

struct LoopCase {
    const char* name;
    LoopType type;
    float at[5]; // value at 0.5, 1.25, 1.75, 2.5 and after the end (start 0, end 4, 1 s loops, 3 loops)
};

// At 1.25 s the tween is a quarter into loop 2. Restart gives 4 * 0.25 = 1, Yoyo runs backwards
// and gives 4 * 0.75 = 3, and Incremental starts from 4 and gives 5.
const LoopCase kLoopCases[] = {
    {"Restart", LoopType::Restart, {2, 1, 3, 2, 4}},
    {"Yoyo", LoopType::Yoyo, {2, 3, 1, 2, 4}},
    {"Incremental", LoopType::Incremental, {2, 5, 7, 10, 12}},
};

TEST_F(TweenLoops, EachLoopTypePlaysItsLoopsAndCountsSteps) {
    for (const LoopCase& c : kLoopCases) {
        SCOPED_TRACE(c.name);
        // The start value is read on the first frame, so this reset must come before it, or a row
        // would start from where the last one ended.
        value = 0;
        int steps = 0, completes = 0;
        Tween t = Float(4, 1).SetEase(Ease::Linear).SetLoops(3, c.type);
        t.OnStepComplete([&] { ++steps; }).OnComplete([&] {
            EXPECT_EQ(steps, 3); // the last step comes before completion
            ++completes;
        });
        EXPECT_EQ(t.Duration(), 3.0f);
        EXPECT_EQ(t.Duration(false), 1.0f);
        // These are frame lengths, not times: they add up to 0.5, 1.25, 1.75, 2.5 and 7.5 s, the
        // last well past the 3 s end.
        const float times[] = {0.5f, 0.75f, 0.5f, 0.75f, 5};
        for (int i = 0; i < 5; ++i) {
            Frame(times[i]);
            EXPECT_NEAR(value, c.at[i], 1e-5f) << "sample " << i;
            if (i == 1) {
                EXPECT_EQ(steps, 1);
            }
            if (i == 3) {
                EXPECT_EQ(steps, 2);
                EXPECT_NEAR(t.Elapsed(), 2.5f, 1e-5f);
                // With false, the time counts within the current loop: 2.5 s is 0.5 s into loop 3.
                EXPECT_NEAR(t.Elapsed(false), 0.5f, 1e-5f);
            }
        }
        EXPECT_EQ(steps, 3);
        EXPECT_EQ(completes, 1);
        EXPECT_FALSE(t.IsActive());
    }
}

TEST_F(TweenLoops, YoyoWithAnEvenCountEndsBackAtTheStartExactly) {
    value = 0.3f;
    Float(-7.3f, 0.5f).SetEase(Ease::InOutSine).SetLoops(2, LoopType::Yoyo);
    Frame(0.6f);
    EXPECT_GT(value, -7.3f);
    Frame(0.6f);
    // Exact on purpose: the last write has to be the stored start value, not one worked out again
    // from the end.
    EXPECT_EQ(value, 0.3f);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenLoops, ABigFrameRunsEveryStepItCrosses) {
    int steps = 0;
    Float(1, 0.1f).SetLoops(5).OnStepComplete([&] { ++steps; });
    Frame(0.35f);
    // 0.35 s crosses the loop ends at 0.1, 0.2 and 0.3 s; the big frame below adds the two that
    // are left and no more.
    EXPECT_EQ(steps, 3);
    Frame(10);
    EXPECT_EQ(steps, 5);
}

TEST_F(TweenLoops, ForeverNeverCompletesAndKillCompleteEndsTheCurrentLoop) {
    int steps = 0, completes = 0;
    Tween t = Float(2, 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    t.OnStepComplete([&] { ++steps; }).OnComplete([&] { ++completes; });
    EXPECT_TRUE(std::isinf(t.Duration()));
    for (int i = 0; i < 21; ++i)
        Frame(0.5f); // 10.5 loops
    EXPECT_EQ(steps, 10);
    EXPECT_EQ(completes, 0);
    EXPECT_TRUE(t.IsActive());
    EXPECT_NEAR(value, 1, 1e-5f); // half way into loop 11, a forward one
    t.Kill(true);
    // An endless tween has no final end, so completing it finishes loop 11, which runs forwards to
    // 2 and counts as a step.
    EXPECT_EQ(value, 2);
    EXPECT_EQ(steps, 11);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenLoops, RepeatingDelayedCallFiresOncePerLoop) {
    int calls = 0;
    tweens.DelayedCall(0.5f, [&] { ++calls; }).SetLoops(4);
    Frame(1.2f);
    // The loop ends lie at 0.5, 1, 1.5 and 2 s, so 1.2 s passes two of them and 2.4 s all four.
    EXPECT_EQ(calls, 2);
    Frame(1.2f);
    EXPECT_EQ(calls, 4);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

} // namespace
} // namespace bb::test
