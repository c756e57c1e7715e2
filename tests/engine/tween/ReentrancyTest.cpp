#include "TweenFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace bb::test {
namespace {

using Reentrancy = TweenTest;

TEST_F(Reentrancy, ACallbackKillsATweenThatWouldMoveLaterInTheFrame) {
    float later = 0;
    Tween victim;
    Float(1, 0.5f).OnComplete([&] { victim.Kill(); });
    victim = tweens.To([&] { return later; }, [&](float v) { later = v; }, 10, 1).SetEase(Ease::Linear);
    Frame(0.25f);
    EXPECT_NEAR(later, 2.5f, 1e-5f);
    Frame(0.5f); // the first completes and kills the victim before its turn
    EXPECT_NEAR(later, 2.5f, 1e-5f);
    EXPECT_FALSE(victim.IsActive());
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(Reentrancy, ATweenMayCompleteOrKillItselfFromItsOwnCallbacks) {
    int completes = 0, updates = 0;
    Tween self;
    self = Float(10, 1).SetEase(Ease::Linear).OnUpdate([&] {
        ++updates;
        self.Kill(true); // completes from inside its own update
        self.Kill(true); // and a second time is nothing
    });
    self.OnComplete([&] {
        ++completes;
        self.Kill();
    });
    Frame(0.1f);
    EXPECT_EQ(value, 10);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(updates, 1); // a running callback is not entered again
    EXPECT_FALSE(self.IsActive());
    Frame(1);
    EXPECT_EQ(completes, 1);
}

TEST_F(Reentrancy, ACallbackMayReplaceItselfWhileRunning) {
    std::string log;
    Tween t;
    // The capture lives on the heap and is read after the replacement.
    t = Float(1, 1).OnUpdate([&, tag = std::string("a tag too long for any small buffer")] {
        t.OnUpdate([&log] { log += 'b'; });
        log += tag[0];
    });
    Frame(0.1f);
    Frame(0.1f);
    EXPECT_EQ(log, "ab");
}

TEST_F(Reentrancy, CallbacksCanMakeManyTweensWhileRunning) {
    // Enough new tweens to need fresh storage while the callback that makes them still runs.
    std::vector<float> values(2000, 0.0f);
    int made = 0;
    Float(1, 0.1f).OnComplete([&] {
        for (float& v : values) {
            tweens.To([&v] { return v; }, [&v](float n) { v = n; }, 1, 1);
            ++made;
        }
        EXPECT_EQ(made, 2000); // the captures of this callback are still intact
    });
    Frame(0.2f);
    EXPECT_EQ(made, 2000);
    EXPECT_EQ(values[0], 0); // not moved in the frame that made them
    EXPECT_EQ(tweens.ActiveCount(), 2000);
    Frame(2);
    EXPECT_EQ(values[1999], 1);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(Reentrancy, KillAllFromInsideACallbackAndCreateAfterwards) {
    Tween replacement;
    Float(1, 1);
    Float(2, 1).OnUpdate([&] {
        tweens.KillAll();
        replacement = Float(5, 1).SetEase(Ease::Linear);
    });
    Float(3, 1);
    Frame(0.5f);
    EXPECT_EQ(tweens.ActiveCount(), 1);
    ASSERT_TRUE(replacement.IsActive());
    Frame(1);
    EXPECT_EQ(value, 5);
}

TEST_F(Reentrancy, SequenceCallbacksMayKillTheirSequenceOrBuildNewOnes) {
    std::string log;
    Sequence s = tweens.CreateSequence();
    Sequence next;
    s.AppendCallback([&] { log += 'a'; })
        .AppendInterval(1)
        .AppendCallback([&] {
            log += 'b';
            s.Kill();
            next = tweens.CreateSequence();
            next.Append(Float(7, 0.5f)).AppendCallback([&] { log += 'n'; });
        })
        .AppendCallback([&] { log += 'X'; })
        .OnComplete([&] { log += 'X'; });
    Frame(5);
    EXPECT_EQ(log, "ab");
    EXPECT_TRUE(next.IsActive());
    Frame(5);
    EXPECT_EQ(log, "abn");
    EXPECT_EQ(value, 7);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

} // namespace
} // namespace bb::test
