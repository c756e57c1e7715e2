/*
 * Checks the clock of a single tween: when it reads its start, how it moves along its ease, and
 * when it lands and completes. The getter runs once, on the first frame that moves the tween after
 * any delay, and the fixture's read counter proves it. From then on each Advance adds time and
 * writes a value, and the last write is the end value itself. Pausing, restarting, real time,
 * stale handles and the order among tweens are checked on top of that.
 */
#include "TweenFixture.h"

#include <gtest/gtest.h>

namespace bb::test {
namespace {

using TweenTiming = TweenTest;

TEST_F(TweenTiming, MovesAlongItsEaseAndEndsExactlyOnTheEndValue) {
    // 1.1 + (-7.3 - 1.1) * 1 is not -7.3 in float: the end must be written as given.
    value = 1.1f;
    int completes = 0;
    Tween t = Float(-7.3f, 1).SetEase(Ease::Linear).OnComplete([&] { ++completes; });
    EXPECT_EQ(t.Duration(), 1.0f);
    Frame(0.5f);
    // Half way from 1.1 to -7.3 is 1.1 - 8.4 * 0.5 = -3.1.
    EXPECT_NEAR(value, -3.1f, 1e-5f);
    EXPECT_FLOAT_EQ(t.Elapsed(), 0.5f);
    for (int i = 0; i < 4; ++i)
        Frame(0.1f);
    EXPECT_EQ(completes, 0);
    Frame(0.1f); // 0.5 + 5 * 0.1f passes 1 by a hair
    EXPECT_EQ(value, -7.3f);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(tweens.ActiveCount(), 0);
    // A finished tween must let go of the value, so this outside write has to survive the next
    // frame.
    value = 0;
    Frame(1);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTiming, DefaultEaseIsOutQuad) {
    Float(10, 2);
    Frame(1);
    // OutQuad at half time is 1 - 0.5 * 0.5 = 0.75, where Linear would give 5.
    EXPECT_NEAR(value, 7.5f, 1e-5f);
}

TEST_F(TweenTiming, AHugeFrameLandsOnTheEndWithoutOvershoot) {
    std::vector<float> seen;
    Float(5, 1).SetEase(Ease::InQuad).OnUpdate([&] { seen.push_back(value); });
    Frame(0.25f);
    Frame(100);
    // OnUpdate runs once per Advance however long the frame is, here at 0.25 s and then at the
    // end.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_NEAR(seen[0], 5 * 0.0625f, 1e-6f);
    EXPECT_EQ(seen[1], 5.0f);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenTiming, ZeroDurationLandsOnItsFirstAdvanceEvenWithoutTime) {
    int completes = 0;
    Float(3, 0).OnComplete([&] { ++completes; });
    // Progress taken as elapsed over duration would be 0 / 0 here, so a zero duration has to count
    // as finished.
    tweens.Advance(0, 0);
    EXPECT_EQ(value, 3);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTiming, StartValueIsReadWhenTheTweenFirstMoves) {
    Tween t = Float(10, 1).SetEase(Ease::Linear);
    value = 4; // changed after creation, before the frame's tween step
    EXPECT_EQ(reads, 0);
    Frame(0.5f);
    EXPECT_EQ(reads, 1);
    // The start is the 4 written after creation: 4 + (10 - 4) * 0.5 = 7.
    EXPECT_NEAR(value, 7, 1e-5f);
    Frame(0.25f);
    EXPECT_EQ(reads, 1);
    EXPECT_TRUE(t.IsPlaying());
}

TEST_F(TweenTiming, DelayWaitsThenReadsTheStartValue) {
    Tween t = Float(10, 1).SetEase(Ease::Linear).SetDelay(1);
    Frame(0.6f);
    EXPECT_EQ(reads, 0);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(t.Elapsed(), 0);
    value = 2;
    // The part of the frame beyond the delay is not lost: 1.25 s in all leaves 0.25 s of movement,
    // and 2 + 8 * 0.25 = 4.
    Frame(0.65f); // 0.25 s past the delay
    EXPECT_EQ(reads, 1);
    EXPECT_NEAR(value, 4, 1e-5f);
    EXPECT_NEAR(t.Elapsed(), 0.25f, 1e-6f);
    EXPECT_EQ(t.Duration(), 1.0f); // the delay is not part of it
}

TEST_F(TweenTiming, ChainedTweenStartsWhereThePreviousEndedOnTheNextFrame) {
    Tween second;
    Float(10, 1).SetEase(Ease::Linear).OnComplete([&] { second = Float(20, 1).SetEase(Ease::Linear); });
    Frame(1.5f);
    // The 0.5 s left over from the first tween is not handed to the second, which begins with the
    // next frame.
    EXPECT_EQ(value, 10); // made inside this Advance: it has not moved yet
    ASSERT_TRUE(second.IsActive());
    Frame(0.5f);
    EXPECT_NEAR(value, 15, 1e-5f);
}

TEST_F(TweenTiming, PauseStopsTheClockAndPlayResumesIt) {
    Tween t = Float(10, 1).SetEase(Ease::Linear);
    Frame(0.25f);
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    Frame(0.5f);
    EXPECT_NEAR(value, 2.5f, 1e-5f);
    t.Play();
    Frame(0.25f);
    EXPECT_NEAR(value, 5, 1e-5f);
}

TEST_F(TweenTiming, RestartPutsTheStartValueBackAndReplaysTheDelay) {
    Tween t = Float(10, 1).SetEase(Ease::Linear).SetDelay(0.5f);
    Frame(1);
    EXPECT_NEAR(value, 5, 1e-5f);
    t.Restart();
    // Restart writes the start value at once, without waiting for a frame.
    EXPECT_EQ(value, 0);
    Frame(0.75f);
    // 0.75 s less the 0.5 s delay is a quarter of the way; without the delay the value would be
    // 7.5.
    EXPECT_NEAR(value, 2.5f, 1e-5f);
    EXPECT_EQ(reads, 1); // the start value is kept, not read again
}

TEST_F(TweenTiming, VectorColourAndAlphaTweensMoveEveryChannel) {
    Vec2 v2{0, 0};
    Vec3 v3{1, 1, 1};
    Color colour{0, 0, 0, 0};
    Color faded{0.2f, 0.4f, 0.6f, 1};
    tweens.To([&] { return v2; }, [&](Vec2 v) { v2 = v; }, Vec2{2, -4}, 1).SetEase(Ease::Linear);
    tweens.To([&] { return v3; }, [&](Vec3 v) { v3 = v; }, Vec3{3, 5, -1}, 1).SetEase(Ease::Linear);
    tweens.To([&] { return colour; }, [&](Color c) { colour = c; }, Color{1, 0.5f, 0.25f, 1}, 1)
        .SetEase(Ease::Linear);
    // An alpha tween has to read the whole colour again at each step and change just its alpha, or
    // the new red set below would be overwritten.
    tweens.ToAlpha([&] { return faded; }, [&](Color c) { faded = c; }, 0, 1).SetEase(Ease::Linear);
    Frame(0.5f);
    EXPECT_NEAR(v2.x, 1, 1e-6f);
    EXPECT_NEAR(v2.y, -2, 1e-6f);
    EXPECT_NEAR(v3.y, 3, 1e-6f);
    EXPECT_NEAR(v3.z, 0, 1e-6f);
    EXPECT_NEAR(colour.g, 0.25f, 1e-6f);
    EXPECT_NEAR(colour.a, 0.5f, 1e-6f);
    EXPECT_NEAR(faded.a, 0.5f, 1e-6f);
    faded.r = 0.9f; // someone else recolours it mid-fade: the fade keeps that
    Frame(0.5f);
    EXPECT_EQ(v2, (Vec2{2, -4}));
    EXPECT_EQ(v3, (Vec3{3, 5, -1}));
    EXPECT_EQ(colour, (Color{1, 0.5f, 0.25f, 1}));
    EXPECT_EQ(faded, (Color{0.9f, 0.4f, 0.6f, 0}));
}

TEST_F(TweenTiming, RealTimeTweensIgnoreTheTimeScale) {
    float real = 0;
    Tween game = Float(10, 1).SetEase(Ease::Linear);
    // SetUpdate(true) puts the tween on the second argument of Advance, the real time, instead of
    // the first.
    tweens.To([&] { return real; }, [&](float v) { real = v; }, 10, 1).SetEase(Ease::Linear).SetUpdate(true);
    tweens.Advance(0, 0.5f);
    EXPECT_EQ(value, 0);
    EXPECT_NEAR(real, 5, 1e-5f);
    EXPECT_TRUE(game.IsActive());
}

TEST_F(TweenTiming, InactiveHandlesAreHarmless) {
    Tween none;
    EXPECT_FALSE(none.IsActive());
    // Calls on an empty handle do nothing and still return a handle, so a chain needs no check in
    // between.
    none.SetEase(Ease::InQuad).SetLoops(3).OnComplete([] {}).Kill(true);
    EXPECT_EQ(none.Duration(), 0);
    // An empty getter is refused when the tween is made: To gives back an inactive handle, so the
    // getter is not called later on.
    EXPECT_FALSE(tweens
                     .To(
                         std::function<float()>{}, [](float) {}, 1, 1)
                     .IsActive());
    // A stale handle stays dead even when its slot is reused by a new tween.
    Tween old = Float(1, 1);
    old.Kill();
    Tween fresh = Float(2, 1);
    EXPECT_FALSE(old.IsActive());
    // Killing through the stale handle must not reach the new tween, even if both have used the
    // same slot.
    old.Kill();
    EXPECT_TRUE(fresh.IsActive());
    EXPECT_EQ(tweens.ActiveCount(), 1);
}

TEST_F(TweenTiming, TweensAdvanceInCreationOrderWhateverSlotsTheyReuse) {
    std::vector<Tween> early;
    for (int i = 0; i < 3; ++i)
        early.push_back(Float(1, 1));
    // The kills free slots in the middle of the manager's life, so the four tweens below may land
    // in reused slots in some other order.
    for (Tween& t : early)
        t.Kill();
    std::string order;
    for (char c : std::string("abcd")) {
        // Each setter logs its letter when its tween moves, so one frame spells out the order of
        // advance.
        tweens.To([] { return 0.0f; }, [&order, c](float) { order += c; }, 1, 1);
    }
    Frame(0.1f);
    EXPECT_EQ(order, "abcd");
}

} // namespace
} // namespace bb::test
