// The tween manager as an engine system: where in the frame it advances, and on which clock.
#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace bb {
namespace {

// Notes its Update, LateUpdate and each resume of its routine, in one journal with the tweens'.
class FrameNotes : public Component {
    BB_COMPONENT(FrameNotes)
public:
    // Not owned. It must be set before the engine's next step, because the methods below use it
    // without a null check.
    std::vector<std::string>* journal = nullptr;
    Routine EveryFrame() {
        for (;;) {
            // The wait comes before the note, so starting the routine logs nothing; each entry
            // stands for one resume.
            co_await NextFrame();
            journal->push_back("routine");
        }
    }

protected:
    void Update() override { journal->push_back("Update"); }
    void LateUpdate() override { journal->push_back("LateUpdate"); }
};
BB_REGISTER_COMPONENT(FrameNotes)

class TweenSystem : public ::testing::Test {
protected:
    Engine engine;
    // The engine takes ownership of the manager and this reference only borrows it, so engine has
    // to be declared first.
    TweenManager& tweens = engine.AddSystem(std::make_unique<TweenManager>());
    std::vector<std::string> journal;
};

TEST_F(TweenSystem, TweensAdvanceAfterTheRoutinesResumeAndBeforeLateUpdate) {
    EXPECT_EQ(&TweenManager::Of(engine), &tweens);
    auto* notes = engine.CreateObject("notes")->AddComponent<FrameNotes>();
    notes->journal = &journal;
    notes->StartRoutine(notes->EveryFrame());
    float value = 0;
    // At 10 s long, the tween is still running in the second step, and its setter logs one entry
    // per step.
    tweens.To([&] { return value; },
              [&](float v) {
                  value = v;
                  journal.push_back("tween");
              },
              1, 10);
    engine.Step(0.1);
    // The first step gets the routine and the tween going. Its entries are dropped so that the
    // comparison covers exactly one frame in full swing.
    journal.clear();
    engine.Step(0.1);
    EXPECT_EQ(journal, (std::vector<std::string>{"Update", "routine", "tween", "LateUpdate"}));
}

TEST_F(TweenSystem, GameTimeTweensStandStillAtTimeScaleZeroAndRealTimeOnesGoOn) {
    int game = 0, real = 0;
    tweens.DelayedCall(0.25f, [&] { ++game; });
    tweens.DelayedCall(
        0.25f, [&] { ++real; }, true);
    engine.time().timeScale = 0;
    // Five steps give 0.5 s of real time, enough for the 0.25 s real-time call, while the game
    // clock gains nothing.
    for (int i = 0; i < 5; ++i)
        engine.Step(0.1);
    EXPECT_EQ(game, 0);
    EXPECT_EQ(real, 1);
    engine.time().timeScale = 1;
    // The game-time call still has its whole wait ahead of it: 0.1 and 0.2 s are too early, and
    // the third step passes 0.25 s.
    for (int i = 0; i < 3; ++i)
        engine.Step(0.1);
    EXPECT_EQ(game, 1) << "0.25 s of game time after the pause";
}

} // namespace
} // namespace bb
