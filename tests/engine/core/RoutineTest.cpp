/*
 * Drives coroutine routines on a component through engine frames and checks when they suspend,
 * resume and end. The host component records lines around its waits, the fixture steps an engine
 * by a set delta, and the tests compare the recorded order and the scheduler's count. StartRoutine
 * runs a body up to its first wait; later progress comes from stepping the engine.
 */
#include "engine/core/Engine.h"
#include "engine/core/internal/RoutineScheduler.h"

#include <gtest/gtest.h>

using namespace bb;

namespace {

class Host : public Component {
    BB_COMPONENT(Host)
public:
    std::vector<std::string> steps;

    Routine Waits(float seconds) {
        steps.push_back("begin");
        co_await Wait(seconds);
        steps.push_back("after wait");
    }
    Routine Child() {
        steps.push_back("child begin");
        co_await NextFrame();
        steps.push_back("child end");
    }
    Routine Parent() {
        steps.push_back("parent begin");
        co_await Child();
        steps.push_back("parent after child");
        co_await Child();
        steps.push_back("parent end");
    }
    Routine Immediate() {
        steps.push_back("immediate");
        co_return;
    }
    Routine Realtime(float seconds) {
        co_await WaitRealtime(seconds);
        steps.push_back("real");
    }
    Routine StopsItself() {
        steps.push_back("before stop");
        // The running body is not cut off here: it goes on to the co_await below, and the stop
        // shows in that this wait does not resume.
        StopAllRoutines();
        co_await NextFrame();
        steps.push_back("never");
    }
    // Taken by value, so the coroutine frame holds its own AsyncOperation across the suspension.
    // Copies must share their completion, because the test completes the one it kept.
    Routine AwaitOperation(AsyncOperation op) {
        co_await op;
        steps.push_back("operation done");
    }
};
BB_REGISTER_COMPONENT(Host)

class RoutineFixture : public ::testing::Test {
protected:
    Engine engine;
    Host* host = engine.CreateObject("host")->AddComponent<Host>();
    void Frames(int n, double dt = 0.1) {
        for (int i = 0; i < n; ++i)
            engine.Step(dt);
    }
};

TEST_F(RoutineFixture, StartRunsToTheFirstWaitBeforeReturning) {
    // With frames of 0.1 s, two reach 0.2 and leave the 0.25 s wait pending; the third reaches 0.3
    // and resumes it. The id is non-zero because the routine is still waiting; zero is the answer
    // for one that ended at once or was refused.
    RoutineId id = host->StartRoutine(host->Waits(0.25f));
    EXPECT_NE(id, 0u);
    EXPECT_EQ(host->steps, (std::vector<std::string>{"begin"}));
    Frames(2); // 0.2 s
    EXPECT_EQ(host->steps.size(), 1u);
    Frames(1); // 0.3 s
    EXPECT_EQ(host->steps.back(), "after wait");
    EXPECT_EQ(engine.routines().Count(), 0u);
}

TEST_F(RoutineFixture, AZeroWaitStillWaitsForTheNextFrame) {
    host->StartRoutine(host->Waits(0));
    EXPECT_EQ(host->steps.size(), 1u);
    Frames(1);
    EXPECT_EQ(host->steps.back(), "after wait");
}

TEST_F(RoutineFixture, FinishingAtOnceReturnsZero) {
    EXPECT_EQ(host->StartRoutine(host->Immediate()), 0u);
    EXPECT_EQ(host->steps, (std::vector<std::string>{"immediate"}));
}

TEST_F(RoutineFixture, NestedRoutinesRunToTheirEndInOrder) {
    host->StartRoutine(host->Parent());
    EXPECT_EQ(host->steps, (std::vector<std::string>{"parent begin", "child begin"}));
    Frames(1);
    // The parent resumes in the same frame in which the child ends, starts the second child and
    // stops at that child's own NextFrame, which takes another frame.
    EXPECT_EQ(host->steps, (std::vector<std::string>{"parent begin", "child begin", "child end",
                                                     "parent after child", "child begin"}));
    Frames(1);
    EXPECT_EQ(host->steps.back(), "parent end");
}

TEST_F(RoutineFixture, GameWaitsStallAtTimeScaleZeroButRealWaitsGoOn) {
    host->StartRoutine(host->Waits(0.1f));
    host->StartRoutine(host->Realtime(0.1f));
    Time::SetTimeScale(0);
    Frames(3);
    EXPECT_EQ(host->steps, (std::vector<std::string>{"begin", "real"}));
    // The frozen frames added 0.3 s of real time and no game time, so the whole 0.1 s is still to
    // run and one normal frame covers it.
    Time::SetTimeScale(1);
    Frames(1);
    EXPECT_EQ(host->steps.back(), "after wait");
}

TEST_F(RoutineFixture, TheSpeedMultiplierSlowsGameTimeOnTopOfTheTimeScaleAndOutlivesItsChanges) {
    Time::SetSpeedMultiplier(0.5f);
    Time::SetTimeScale(0); // a frozen moment, then the game's scale back to 1
    Frames(1);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0);
    Time::SetTimeScale(1);
    EXPECT_FLOAT_EQ(Time::speedMultiplier(), 0.5f) << "the game's scale changes leave the multiplier";
    host->StartRoutine(host->Waits(0.12f));
    host->StartRoutine(host->Realtime(0.12f));
    // At multiplier 0.5 a 0.1 s frame gives 0.05 s of game time. The real wait of 0.12 s ends on
    // frame two (0.2), the game wait on frame three (0.05, 0.10, 0.15).
    Frames(1);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.1f);
    Frames(1);
    EXPECT_EQ(host->steps, (std::vector<std::string>{"begin", "real"})) << "real time keeps its pace";
    Frames(1);
    EXPECT_EQ(host->steps.back(), "after wait") << "a game-time wait takes twice the real time";
    Time::SetSpeedMultiplier(-1);
    EXPECT_FLOAT_EQ(Time::speedMultiplier(), 0);
    Time::SetSpeedMultiplier(1);
}

TEST_F(RoutineFixture, DeactivatingOrDestroyingTheOwnerEndsItsRoutines) {
    host->StartRoutine(host->Waits(0.1f));
    host->object().SetActive(false);
    host->object().SetActive(true); // coming back does not revive them
    EXPECT_EQ(engine.routines().Count(), 0u);
    Frames(2);
    EXPECT_EQ(host->steps, (std::vector<std::string>{"begin"}));

    host->StartRoutine(host->Waits(0.1f));
    engine.Destroy(&host->object());
    Frames(2);
    EXPECT_EQ(engine.routines().Count(), 0u);
}

TEST_F(RoutineFixture, StoppingFromInsideTakesEffectAtTheNextWait) {
    host->StartRoutine(host->StopsItself());
    Frames(2);
    EXPECT_EQ(host->steps, (std::vector<std::string>{"before stop"}));
    EXPECT_EQ(engine.routines().Count(), 0u);
}

TEST_F(RoutineFixture, StopByIdLeavesTheOthers) {
    RoutineId a = host->StartRoutine(host->Waits(0.1f));
    host->StartRoutine(host->Realtime(0.1f));
    host->StopRoutine(a);
    Frames(2);
    EXPECT_EQ(host->steps, (std::vector<std::string>{"begin", "real"}));
}

TEST_F(RoutineFixture, InactiveObjectsCannotStartRoutines) {
    host->object().SetActive(false);
    EXPECT_EQ(host->StartRoutine(host->Waits(0.1f)), 0u);
    // No step at all shows that calling Waits merely creates the coroutine; its body runs from
    // StartRoutine, which refuses an inactive owner.
    EXPECT_TRUE(host->steps.empty());
}

TEST_F(RoutineFixture, AwaitingAnOperationResumesTheFrameAfterItCompletes) {
    AsyncOperation op;
    host->StartRoutine(host->AwaitOperation(op));
    Frames(2);
    EXPECT_TRUE(host->steps.empty());
    op.Complete();
    Frames(1);
    EXPECT_EQ(host->steps, (std::vector<std::string>{"operation done"}));
}

} // namespace
