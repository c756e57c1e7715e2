// The speedrun timer in the game as it runs: New game, the rooms, the menu, a relaunch and Continue.
#include "game/options/SpeedrunTimer.h"

#include "game/level/CurrLevel.h"
#include "game/level/LevelManager.h"
#include "game/options/GameOptions.h"
#include "game/ui/HudFixture.h"
#include "game/ui/SettingUI.h"

namespace {

// Reads the run from the options themselves, the same data that the file keeps, and counts the
// change reports in `changes`, which tells when the timer wants its time kept.
class SpeedrunTimerTest : public gametest::HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        // The listener captures this object, so TearDown removes it before the fixture goes; left
        // in place, it would be called on a destroyed test.
        m_listener = game::AddOptionsListener([this] { ++changes; });
    }
    void TearDown() override {
        game::RemoveOptionsListener(m_listener);
        HudFixture::TearDown();
    }
    void NewGame() {
        Load();
        menu()->StartClick(); // no game saved yet: a new one at once
        Step(5);
        ASSERT_TRUE(InChapter());
    }
    static bool InChapter() {
        // Both are asked because the manager may be absent, or be there without any levels loaded.
        const game::LevelManager* levels = game::LevelManager::Instance();
        return levels != nullptr && levels->levels() != nullptr;
    }
    // The character walks into `room`: it stands in the room's trigger, which makes the room current.
    void Enter(const char* room) {
        auto* trigger = engine->Find(room)->GetComponentInChildren<game::CurrLevel>();
        ASSERT_NE(trigger, nullptr) << room;
        game::PlayerManager::Instance()->player->transform().SetPosition(trigger->transform().position());
        // Called directly, so the room is entered at once with no frame in between. That is why a
        // test may expect the split to equal the run's time exactly.
        game::LevelManager::Instance()->ToCurrLevel(*trigger);
    }
    // The menu once it is loaded (a few frames after the chapter went), or null.
    game::MenuUI* Menu() {
        // Looks before it steps, so a menu already loaded costs no frame, and gives up after 100
        // frames.
        for (int i = 0; i < 100; ++i) {
            auto menus = engine->FindObjectsOfType<game::MenuUI>();
            if (!menus.empty()) return menus.front();
            Step();
        }
        return nullptr;
    }
    static game::GameOptions& options() { return game::Options(); }
    static double Run() { return game::Options().runSeconds; }
    static double Split(const char* name) {
        const auto& splits = game::Options().runSplits;
        auto it = splits.find(name);
        // Times are never below zero, so -1 stands for no split, and the tests ask for that with
        // "less than 0".
        return it != splits.end() ? it->second : -1;
    }
    static double Best(const char* name) {
        const auto& best = game::Options().bestTimes;
        auto it = best.find(name);
        return it != best.end() ? it->second : -1;
    }
    int changes = 0;

private:
    int m_listener = 0;
};

TEST_F(SpeedrunTimerTest, ANewRunSplitsAtEachRoomsFirstEntryKeepsTheBestTimesAndStopsAtTheEnding) {
    // The leftovers are chosen to tell the rules apart: the 99 seconds and Level5's split must go.
    // A best of 1000 s is sure to be beaten, and one of 0.01 s cannot be.
    options().runSeconds = 99; // an earlier run, and its bests
    options().runSplits = {{"Level5", 12}};
    options().bestTimes = {{"Level2", 1000}, {"Level3", 0.01}};
    NewGame();
    // NewGame runs five frames after the click, about 0.1 s, so 0.2 leaves a little room.
    EXPECT_LT(Run(), 0.2) << "New game starts a fresh run";
    // Only Level1 is left, so Level5's split from the earlier run is gone.
    EXPECT_EQ(options().runSplits.size(), 1u);
    EXPECT_LT(Split("Level1"), 0.2) << "the start room, entered at the start";

    double before = Run();
    int told = changes;
    Step(50);
    EXPECT_NEAR(Run() - before, 1.0, 1e-6) << "real time, 50 frames of 0.02 s";
    EXPECT_EQ(changes, told) << "the options are not reported changed every frame";

    Enter("Level2");
    EXPECT_DOUBLE_EQ(Split("Level2"), Run());
    EXPECT_DOUBLE_EQ(Best("Level2"), Run()) << "better than the best so far";
    EXPECT_EQ(changes, told + 1) << "a split is a moment to keep";
    // Half a second passes between entries, so a split taken at the wrong one would have a visibly
    // different time.
    Step(25);
    Enter("Level3");
    const double level3 = Run();
    EXPECT_DOUBLE_EQ(Split("Level3"), level3);
    EXPECT_DOUBLE_EQ(Best("Level3"), 0.01) << "a slower split keeps the best";
    const double level2 = Split("Level2");
    Step(25);
    Enter("Level2");
    EXPECT_DOUBLE_EQ(Split("Level2"), level2) << "only the first entry splits";

    options().showTimer = true;
    Step();
    ASSERT_TRUE(Shown("hud-timer"));
    const std::string shown = Object("hud-timer-text")->GetComponent<bb::Text>()->text;
    // Searching backwards from position 0 finds a match only at the very start, so the text must
    // begin with the run's time.
    EXPECT_EQ(shown.rfind(game::SpeedrunTimer::Format(Run()), 0), 0u) << shown;
    // The last split shown is Level3's although the character is back in Level2, because going
    // back made no split.
    EXPECT_NE(shown.find("Level3 " + game::SpeedrunTimer::Format(level3)), std::string::npos) << shown;

    // The end is kept as a split and a best time of its own, under the name "Total".
    game::SpeedrunTimer::FinishRun();
    const double total = Run();
    EXPECT_DOUBLE_EQ(Split("Total"), total);
    EXPECT_DOUBLE_EQ(Best("Total"), total);
    Step(50);
    // After the ending, neither 50 frames, which would add 1.0 s, nor a new room may change the
    // run.
    Enter("Level4");
    EXPECT_DOUBLE_EQ(Run(), total) << "the run stopped at its ending";
    EXPECT_LT(Split("Level4"), 0) << "and takes no more splits";

    options().showTimer = false;
    Step();
    EXPECT_FALSE(Shown("hud-timer"));
}

TEST_F(SpeedrunTimerTest, TheRunPausesInTheMenuAndContinueAfterARelaunchGoesOnWithItsTime) {
    NewGame();
    Step(50);
    Enter("Level2");
    Step(10);
    const int told = changes;
    hud->settingUI->BackMenuClick();
    // Leaving takes several frames; the limit of 100 turns a chapter that never unloads into a
    // failure instead of an endless loop.
    for (int i = 0; i < 100 && InChapter(); ++i)
        Step();
    ASSERT_FALSE(InChapter());
    Step();
    EXPECT_GT(changes, told) << "leaving for the menu is a moment to keep the time";
    const double paused = Run();
    // A timer still running would gain 2.0 s here.
    Step(100);
    EXPECT_DOUBLE_EQ(Run(), paused) << "paused in the menu";

    // A relaunch: a new process reads back what the options file kept.
    const game::GameOptions kept = options();
    engine.reset();
    options() = {};
    options() = kept;
    Load();
    Step(20);
    EXPECT_DOUBLE_EQ(Run(), paused) << "the menu again";
    ASSERT_NE(Menu(), nullptr);
    Menu()->ContinueClick();
    for (int i = 0; i < 100 && !InChapter(); ++i)
        Step();
    ASSERT_TRUE(InChapter());
    const double resumed = Run();
    EXPECT_GE(resumed, paused);
    // Loading the chapter must not count as play: at most about five frames of 0.02 s may have
    // been added.
    EXPECT_LT(resumed, paused + 0.1) << "Continue goes on with the run's time";
    Step(50);
    EXPECT_NEAR(Run() - resumed, 1.0, 1e-6);
    EXPECT_DOUBLE_EQ(Split("Level2"), kept.runSplits.at("Level2")) << "the run's splits are kept";

    // Kept here, since the new game below clears the splits while the best times have to outlast
    // it.
    const double bestLevel2 = Best("Level2");
    hud->settingUI->BackMenuClick();
    for (int i = 0; i < 100 && InChapter(); ++i)
        Step();
    ASSERT_NE(Menu(), nullptr);
    Menu()->StartClick(); // a saved game: New game asks first
    // Confirms the question; without it the old game would stay and no new run would begin.
    ui->dialogUI->OkClick();
    for (int i = 0; i < 100 && !InChapter(); ++i)
        Step();
    EXPECT_LT(Run(), 0.2) << "New game starts a fresh run";
    EXPECT_LT(Split("Level2"), 0);
    EXPECT_DOUBLE_EQ(Best("Level2"), bestLevel2) << "the best times stay";
}

// A run that had an assist on, even for a moment, is timed and split as any other but sets no
// best time, and the HUD timer says so; the next New game without assists sets them again.
TEST_F(SpeedrunTimerTest, ARunWithAnAssistOnForAMomentSetsNoBestTimeAndTheTimerSaysSo) {
    options().showTimer = true;
    NewGame();
    Step(10);
    EXPECT_FALSE(Shown("hud-timer-assisted"));

    options().gameSpeed = 0.5f;
    const int told = changes;
    // The first of these frames marks the run and the other two find it marked, so the count goes
    // up by one and not by three.
    Step(3);
    // Turning the assist off does not take the mark away; the mark lasts until a new run starts.
    options().gameSpeed = 1.0f;
    EXPECT_TRUE(options().runAssisted);
    EXPECT_EQ(changes, told + 1) << "the mark is kept at once, once";
    Step(10);
    Enter("Level2");
    EXPECT_GT(Split("Level2"), 0) << "still split";
    // No best time existed for Level2, so -1 is still returned.
    EXPECT_LT(Best("Level2"), 0) << "but no best time, though the assist is off again";
    game::SpeedrunTimer::FinishRun();
    EXPECT_LT(Best("Total"), 0);
    Step();
    EXPECT_TRUE(Shown("hud-timer-assisted")) << "the timer says the run was assisted";

    // From here the timer is called directly, with no frames and no room change, to look at the
    // mark alone.
    game::SpeedrunTimer::StartNewRun();
    EXPECT_FALSE(options().runAssisted) << "a new run with every assist off";
    game::SpeedrunTimer::EnterRoom("Level2");
    // Hardly any time has passed, so the best may be exactly 0; at least 0 is enough to tell it
    // from the -1 of a missing one.
    EXPECT_GE(Best("Level2"), 0);
    options().invincible = true;
    game::SpeedrunTimer::StartNewRun();
    // The mark is there before any frame has run, so the start itself looks at the assists.
    EXPECT_TRUE(options().runAssisted) << "a new run begun with an assist on";
    options().invincible = false;
}

} // namespace
