#include "RunBinary.h"

#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>

using e2e::CountOf;
using e2e::ReadFile;
using e2e::RunProgram;
using e2e::WriteText;
namespace fs = std::filesystem;

namespace {

constexpr int kFrames = 640;
constexpr int kRun = 130;   // the opening conversation is over by then
constexpr int kDeath = 117; // frames into Level2, just after its spikes: let go of the key

TEST(ChapterPlay, ANewGameRunsIntoLevel2SavesDiesOnTheHazardAndRespawnsAtTheSavePoint) {
    const auto dir = e2e::TestFolder("chapter-play");
    // Enter on New game; "x" taps every 8 frames dismiss the conversations (the opening one, the first
    // save point's and the first death's) and do nothing else. Run right once the opening
    // conversation is over, jump the spike pit of Level1, cross into Level2, touch its save point and
    // run on into its spikes. Frames are 1/60 s.
    std::multimap<int, std::string> events = {{10, "key_down return"},
                                              {12, "key_up return"},
                                              {kRun, "key_down right"},
                                              {kRun + 147, "key_down space"},
                                              {kRun + 159, "key_up space"}};
    WriteText(dir / "play.txt",
              e2e::PlayScript(std::move(events), kFrames, {{"Level2", {{kDeath, "key_up right"}}}}));
    const std::string args = "--headless --frames " + std::to_string(kFrames) + " --dt 0.0166667 --seed 0" +
                             " --input " + (dir / "play.txt").string() + " --data-dir " +
                             (dir / "data").string() + " --log-file " + (dir / "log.txt").string() +
                             " --screenshot " + (dir / "level1.png").string() + " --screenshot-frame " +
                             std::to_string(kRun + 70);
    const auto r = RunProgram(args, dir);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::string log = ReadFile(dir / "log.txt");
    EXPECT_EQ(CountOf(log, "Start Game"), 1) << log;
    EXPECT_EQ(CountOf(log, "Current level: Level2"), 1) << log;
    EXPECT_EQ(CountOf(log, " E "), 0) << log;
    EXPECT_EQ(CountOf(log, " W "), 0) << log;
    ASSERT_EQ(CountOf(log, "SOUND_DIE"), 1) << log;
    EXPECT_LT(log.find("Current level: Level2"), log.find("SOUND_DIE"));
    EXPECT_NE(log.find("Reset level: Level2"), std::string::npos) << "respawned in the saved room";
    EXPECT_GT(log.rfind("SOUND_SAVE_POINT"), log.find("Reset level: Level2"))
        << "back on the save point after the transition";
    EXPECT_EQ(CountOf(log, "SOUND_SAVE_POINT"), 3)
        << "Level1's, Level2's and the respawn's: the conversations' freezes touch nothing again\n"
        << log;

    const auto player = nlohmann::json::parse(ReadFile(dir / "data" / "dataPlayer.sav"));
    EXPECT_EQ(player["EnterLevels"], nlohmann::json::array({"Level1", "Level2"}));
    EXPECT_EQ(player["DieCount"], 1);
    EXPECT_EQ(player["Dialogues"], nlohmann::json::array({1, 2, 3})) << "GameStart, FirstSavePoint, FirstDie";
    const auto world = nlohmann::json::parse(ReadFile(dir / "data" / "dataGame.sav"));
    EXPECT_EQ(world["SaveLevel"], "Level2");
    EXPECT_EQ(world["Traps"]["SavePoint(15.00, -28.00, 0.00)"]["status"], true) << world.dump(1);
    EXPECT_FLOAT_EQ(world["PlayerPosition"]["x"].get<float>(), 24.0f) << "local to the player manager";
    EXPECT_TRUE(fs::exists(dir / "level1.png"));
}

} // namespace
