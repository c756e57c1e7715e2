#include "TweenFixture.h"
#include "engine/core/Object.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace bb::test {
namespace {

class SequenceTest : public TweenTest {
protected:
    // A linear tween of `x` (a second float) to `end`.
    Tween X(float end, float duration) {
        return tweens.To([this] { return x; }, [this](float v) { x = v; }, end, duration)
            .SetEase(Ease::Linear);
    }
    Tween V(float end, float duration) { return Float(end, duration).SetEase(Ease::Linear); }
    std::function<void()> Mark(char c) {
        return [this, c] { log += c; };
    }

    float x = 0;
    std::string log;
};

TEST_F(SequenceTest, DurationCoversAppendsJoinsInsertsAndIntervals) {
    Sequence s = tweens.CreateSequence();
    EXPECT_EQ(s.Duration(), 0);
    s.Append(V(1, 1)); // 0..1
    EXPECT_EQ(s.Duration(), 1);
    s.AppendInterval(0.5f);            // ..1.5
    s.Append(V(2, 1).SetDelay(0.25f)); // 1.5..2.75, its delay included
    EXPECT_FLOAT_EQ(s.Duration(), 2.75f);
    s.Join(X(1, 2)); // 1.5..3.5
    EXPECT_FLOAT_EQ(s.Duration(), 3.5f);
    s.Insert(0.5f, X(3, 0.5f)); // inside: no growth
    EXPECT_FLOAT_EQ(s.Duration(), 3.5f);
    s.Insert(4, V(0, 0.5f).SetLoops(2)); // 4..5
    EXPECT_FLOAT_EQ(s.Duration(), 5);
    s.PrependInterval(1);
    EXPECT_FLOAT_EQ(s.Duration(), 6);
    s.InsertCallback(7, [] {});
    EXPECT_FLOAT_EQ(s.Duration(), 7);
    s.SetLoops(3);
    EXPECT_FLOAT_EQ(s.Duration(), 7);
    EXPECT_FLOAT_EQ(s.Duration(true), 21);
    EXPECT_TRUE(std::isinf(s.SetLoops(-1).Duration(true)));
}

TEST_F(SequenceTest, ChainedTweensStartWhereThePreviousEnded) {
    Sequence s = tweens.CreateSequence();
    s.Append(V(10, 1)).Append(V(20, 1)).Join(X(5, 0.5f));
    value = 4; // read by the first tween when the sequence starts, not before
    Frame(0.5f);
    EXPECT_NEAR(value, 7, 1e-5f);
    Frame(0.75f); // 0.25 into the second
    EXPECT_NEAR(value, 12.5f, 1e-5f);
    EXPECT_NEAR(x, 2.5f, 1e-5f);
    Frame(0.75f);
    EXPECT_EQ(value, 20);
    EXPECT_EQ(x, 5);
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(SequenceTest, ATweenEndsBeforeTheNextReadsItsStartWhateverTheFloatRounding) {
    // 0.3 + 0.1 - 0.3 is a little under 0.1 in float.
    float readAtStart = -1;
    Sequence s = tweens.CreateSequence();
    s.AppendInterval(0.3f).Append(V(10, 0.1f).OnComplete(Mark('a')));
    s.Append(tweens.To(
        [&] {
            log += 'b';
            readAtStart = value;
            return value;
        },
        [&](float v) { value = v; }, 20, 1));
    Frame(0.9f);
    EXPECT_EQ(log, "ab");
    EXPECT_EQ(readAtStart, 10);
}

TEST_F(SequenceTest, ABigFrameRunsEveryCallbackInTimeOrderAndEndsEveryTween) {
    Sequence s = tweens.CreateSequence();
    std::vector<float> seenAtB;
    s.Append(V(1, 1).OnComplete(Mark('1')));
    s.AppendCallback([this, &seenAtB] {
        seenAtB.push_back(value);
        log += 'B';
    });
    s.Append(V(2, 1).OnComplete(Mark('2')));
    s.Join(X(3, 0.5f).OnComplete(Mark('x')));
    s.InsertCallback(0.25f, Mark('a'));
    s.InsertCallback(1.75f, Mark('c'));
    s.AppendCallback(Mark('E'));
    s.OnComplete(Mark('!'));
    Frame(100);
    EXPECT_EQ(log, "a1Bxc2E!");
    ASSERT_EQ(seenAtB.size(), 1u);
    EXPECT_EQ(seenAtB[0], 1); // the first tween had ended when the callback ran
    EXPECT_EQ(value, 2);
    EXPECT_EQ(x, 3);
}

TEST_F(SequenceTest, EventsInsideLoopingAndNestedTweensKeepTimeOrderOnABigFrame) {
    // Items listed before the tweens whose inner events come earlier in time.
    Sequence inner = tweens.CreateSequence();
    inner.InsertCallback(0.5f, Mark('i')).AppendInterval(0.5f);
    Sequence s = tweens.CreateSequence();
    s.InsertCallback(0.75f, Mark('c'));
    s.InsertCallback(0.6f, Mark('o'));
    s.Insert(0, X(1, 0.5f).SetLoops(2).OnStepComplete(Mark('s')));
    s.Insert(0, inner);
    s.InsertCallback(0, Mark('0'));
    Frame(10);
    EXPECT_EQ(log, "0siocs");
}

TEST_F(SequenceTest, CallbacksAtTheStartRunOnTheFirstFrameAndIntervalsWait) {
    Sequence s = tweens.CreateSequence();
    s.AppendCallback(Mark('s')).AppendInterval(1).AppendCallback(Mark('e'));
    tweens.Advance(0, 0);
    EXPECT_EQ(log, "s");
    Frame(0.9f);
    EXPECT_EQ(log, "s");
    Frame(0.2f);
    EXPECT_EQ(log, "se");

    // On a big first frame a callback at 0 still runs before a later one listed first.
    log.clear();
    tweens.CreateSequence().InsertCallback(0.1f, Mark('b')).InsertCallback(0, Mark('a'));
    Frame(1);
    EXPECT_EQ(log, "ab");
}

TEST_F(SequenceTest, RestartLoopsRewindAndReplay) {
    Sequence s = tweens.CreateSequence();
    int steps = 0;
    s.Append(V(10, 1)).Append(X(4, 1)).AppendCallback(Mark('c')).SetLoops(2).OnStepComplete([&] { ++steps; });
    Frame(1.5f);
    EXPECT_EQ(value, 10);
    EXPECT_NEAR(x, 2, 1e-5f);
    EXPECT_EQ(reads, 1);
    Frame(1); // second pass: both put back, the first half way again
    EXPECT_NEAR(value, 5, 1e-5f);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(log, "c");
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(reads, 1); // start values are kept across passes
    Frame(2);
    EXPECT_EQ(value, 10);
    EXPECT_EQ(x, 4);
    EXPECT_EQ(log, "cc");
    EXPECT_EQ(steps, 2);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, YoyoPlaysTheTimelineBackwards) {
    Sequence s = tweens.CreateSequence();
    s.Append(V(10, 1)).Append(V(20, 1)).InsertCallback(0.5f, Mark('m')).SetLoops(2, LoopType::Yoyo);
    Frame(2);
    EXPECT_EQ(value, 20);
    Frame(0.5f); // back through the second tween
    EXPECT_NEAR(value, 15, 1e-5f);
    Frame(1); // back to 0.5 s
    EXPECT_NEAR(value, 5, 1e-5f);
    EXPECT_EQ(log, "mm"); // passed forwards, then backwards
    Frame(1);
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, NestedSequencePlaysInsideItsSlot) {
    Sequence inner = tweens.CreateSequence();
    inner.Append(X(2, 0.5f)).AppendCallback(Mark('i'));
    Sequence outer = tweens.CreateSequence();
    outer.Append(V(1, 1)).Append(inner).AppendCallback(Mark('o'));
    EXPECT_EQ(outer.Duration(), 1.5f);
    Frame(1.25f);
    EXPECT_NEAR(x, 1, 1e-5f);
    Frame(0.5f);
    EXPECT_EQ(log, "io");
    EXPECT_EQ(x, 2);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(SequenceTest, ATweenInsideIsDrivenByTheSequenceOnly) {
    Tween inside = V(10, 1);
    Sequence s = tweens.CreateSequence();
    s.AppendInterval(1).Append(inside);
    Frame(0.5f);
    EXPECT_EQ(value, 0); // it waits for its slot rather than playing on its own
    EXPECT_EQ(reads, 0);
    Frame(1);
    EXPECT_NEAR(value, 5, 1e-5f);
    // A tween that has already moved can no longer be added.
    Tween loose = X(1, 1);
    Frame(0.1f);
    Sequence late = tweens.CreateSequence().Append(loose);
    EXPECT_EQ(late.Duration(), 0);
}

TEST_F(SequenceTest, RestartRewindsLatestFirstAndCompletingATweenInsideTakesItOut) {
    Sequence s = tweens.CreateSequence();
    s.Append(V(10, 1)).Append(V(20, 1));
    Frame(1.5f);
    ASSERT_NEAR(value, 15, 1e-5f);
    s.Restart();
    EXPECT_EQ(value, 0); // the first tween's start, not the second's
    Frame(1.5f);
    EXPECT_NEAR(value, 15, 1e-5f);

    Tween inside = X(4, 1).OnComplete(Mark('c'));
    Sequence t = tweens.CreateSequence();
    t.Append(inside).AppendCallback(Mark('e'));
    Frame(0.25f);
    inside.Kill(true);
    EXPECT_EQ(x, 4);
    EXPECT_EQ(log, "c");
    EXPECT_FALSE(inside.IsActive());
    EXPECT_TRUE(t.IsActive());
    Frame(1);
    EXPECT_EQ(log, "ce");
}

TEST_F(SequenceTest, KillAndTargetDeath) {
    auto owner = std::make_unique<Object>();
    Sequence s = tweens.CreateSequence();
    s.Append(V(10, 1)).AppendCallback(Mark('c')).SetTarget(owner->handle()).OnComplete(Mark('!'));
    Frame(0.5f);
    owner.reset();
    Frame(1);
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(log, "");
    EXPECT_NEAR(value, 5, 1e-5f);
    EXPECT_EQ(tweens.ActiveCount(), 0);

    // A tween inside whose own target dies drops out; the sequence plays on.
    auto piece = std::make_unique<Object>();
    Sequence t = tweens.CreateSequence();
    t.Append(X(10, 1).SetTarget(piece->handle())).AppendCallback(Mark('d'));
    Frame(0.5f);
    piece.reset();
    Frame(1);
    EXPECT_NEAR(x, 5, 1e-5f);
    EXPECT_EQ(log, "d");

    // Kill(true) plays what is left at once.
    Sequence u = tweens.CreateSequence();
    u.Append(X(1, 1)).AppendCallback(Mark('k')).Append(V(-1, 1)).OnComplete(Mark('!'));
    Frame(0.5f);
    u.Kill(true);
    EXPECT_EQ(log, "dk!");
    EXPECT_EQ(x, 1);
    EXPECT_EQ(value, -1);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

} // namespace
} // namespace bb::test
