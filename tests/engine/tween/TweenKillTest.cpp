/*
 * Checks the ways a tween can end early: by its own handle, by its target, by the target's death,
 * or together with all others. A plain kill leaves the value where it is and runs no callbacks,
 * while a completing kill writes the end value and runs OnComplete. The death of a target
 * overrides both, so even a completing kill then does nothing but end the tween.
 */
#include "TweenFixture.h"
#include "engine/core/Object.h"

#include <gtest/gtest.h>
#include <memory>

namespace bb::test {
namespace {

using TweenKill = TweenTest;

TEST_F(TweenKill, KillLeavesTheValueAndRunsNothing) {
    int calls = 0;
    Tween t = Float(10, 1).SetEase(Ease::Linear).OnComplete([&] { ++calls; }).OnUpdate([&] { ++calls; });
    Frame(0.5f);
    // The one call is the OnUpdate of the frame above; both callbacks share the counter, so any
    // later call would show.
    ASSERT_EQ(calls, 1);
    t.Kill();
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(tweens.ActiveCount(), 0);
    Frame(1);
    EXPECT_NEAR(value, 5, 1e-5f);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenKill, KillCompleteJumpsToTheEndAndRunsOnCompleteOnce) {
    int completes = 0;
    Tween t = Float(10, 1).SetLoops(3, LoopType::Incremental).OnComplete([&] { ++completes; });
    Frame(0.5f);
    t.Kill(true);
    // The end is that of all three loops: Incremental adds 10 per loop, from 0 to 30.
    EXPECT_EQ(value, 30);
    EXPECT_EQ(completes, 1);
    // The handle is inactive by now, so a second completing kill must not run OnComplete again.
    t.Kill(true);
    Frame(1);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenKill, KillCompleteDuringTheDelayStillReadsTheStartValue) {
    value = 3;
    Tween t = Float(10, 1).SetDelay(5);
    Frame(1);
    t.Kill(true);
    // The getter had not been called during the delay, so completing has to read the start before
    // it writes the end.
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(value, 10);
}

TEST_F(TweenKill, TweenDiesSilentlyWithItsTarget) {
    auto target = std::make_unique<Object>();
    int calls = 0;
    Tween t =
        Float(10, 1).SetTarget(target->handle()).OnComplete([&] { ++calls; }).OnUpdate([&] { ++calls; });
    Frame(0.25f);
    ASSERT_EQ(calls, 1);
    // The value is part way along its curve; the end value 10 must not be written once the target
    // is gone.
    const float before = value;
    target.reset();
    EXPECT_TRUE(t.IsActive()); // noticed by the next Advance
    Frame(0.25f);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(value, before);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(tweens.ActiveCount(), 0);

    // Completing it after its object went, before any Advance noticed, runs nothing either.
    auto other = std::make_unique<Object>();
    Tween late = Float(-1, 1).SetTarget(other->handle()).OnComplete([&] { ++calls; });
    other.reset();
    // Kill(true) has to check the target itself, as no Advance has run since the object went.
    // Otherwise it would write -1 and count a completion.
    late.Kill(true);
    EXPECT_FALSE(late.IsActive());
    EXPECT_EQ(value, before);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenKill, KillTargetEndsOnlyThatTargetsTweensAndCanComplete) {
    Object a, b;
    float x = 0, y = 0, z = 0;
    int completes = 0;
    tweens.To([&] { return x; }, [&](float v) { x = v; }, 1, 1).SetTarget(a.handle()).OnComplete([&] {
        ++completes;
    });
    tweens.To([&] { return y; }, [&](float v) { y = v; }, 1, 1).SetTarget(a.handle()).OnComplete([&] {
        ++completes;
    });
    Tween other = tweens.To([&] { return z; }, [&](float v) { z = v; }, 1, 1).SetTarget(b.handle());
    // No frame has run, so x and y reach 1 through the completing kill alone, and z stays at 0.
    tweens.KillTarget(a.handle(), true);
    EXPECT_EQ(x, 1);
    EXPECT_EQ(y, 1);
    EXPECT_EQ(completes, 2);
    EXPECT_TRUE(other.IsActive());
    tweens.KillTarget(b.handle());
    EXPECT_FALSE(other.IsActive());
    EXPECT_EQ(z, 0);
    tweens.KillTarget(Handle{}); // "none" matches no tween
}

TEST_F(TweenKill, KillAllEndsEverythingAndCompletesInCreationOrder) {
    std::string order;
    tweens.DelayedCall(1, [&] { order += 'a'; });
    Sequence s = tweens.CreateSequence();
    // The inner tween belongs to the sequence and is finished as part of it, between 'b' and 'c',
    // not as an entry of its own in the creation order.
    s.AppendCallback([&] { order += 'b'; }).Append(Float(2, 1)).OnComplete([&] { order += 'c'; });
    tweens.DelayedCall(1, [&] { order += 'd'; });
    tweens.KillAll(true);
    EXPECT_EQ(order, "abcd");
    EXPECT_EQ(value, 2);
    EXPECT_EQ(tweens.ActiveCount(), 0);
    Float(1, 1);
    tweens.KillAll();
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

} // namespace
} // namespace bb::test
