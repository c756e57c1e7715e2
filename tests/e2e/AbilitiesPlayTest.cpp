#include "RunBinary.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

using e2e::CountOf;
using e2e::ReadFile;
using e2e::RunProgram;
using e2e::WriteText;
namespace fs = std::filesystem;

namespace {

// The route from New game to the teleport room's far side, frames of 1/60 s. Enter on New game; "x"
// taps every 8 frames dismiss every conversation. Right is held from frame 130; the moves in each
// later room count from the frame its "Current level" line was logged. The jumps clear the pit of
// Level1, the spikes of Level2, the pit and the spikes of Level3. In Level4 the scale giver
// freezes the character for 3 s; it then stops on the slick floor until the passive scaling (4 s
// after learning) has grown it, and walks across the gap grown. Level5 gives the clone; the
// character jumps the step behind the room's button and waits before the lethal light until the
// passive clone appears 8 units behind it, then walks on: the clone, walking in step but unable to
// jump, stops on the button against the step and holds the light off while the character passes.
// Level6 gives the teleport: the character walks into the wall and the passive teleport (3 s)
// takes it through.
constexpr int kFrames = 2750;
constexpr int kJumpLevel1 = 277;
constexpr int kJumpLevel2 = 104;                            // frames into Level2
constexpr int kJumpPitLevel3 = 78, kJumpSpikesLevel3 = 148; // frames into Level3
constexpr int kWaitForGrowth = 272;                         // frames into Level4
constexpr int kGoGrown = 502;
constexpr int kStepJump = 280;     // frames into Level5: over the step just past the button
constexpr int kWaitForClone = 341; // stopped 3 units before the light
constexpr int kGoWithClone = 450;  // the clone has appeared behind
constexpr int kShot = 2560;        // past the wall: the rings and a clone beside the character
// Still grown from the gap, the character glides to a stop with its centre just past the border of
// Level4 and Level5, its body astride it; it shrinks and grows again while it stands there.
constexpr int kStopOnBorder = 644; // frames into Level4
constexpr int kBorderStand = 600;  // 10 s standing there

// How the character meets the clone room's light: it does not get there, it waits for the clone
// to hold the button, or it walks straight into the light.
enum class AtTheLight { NotReached, WaitForClone, WalkOn };

void Jump(std::multimap<int, std::string>& events, int frame) {
    events.emplace(frame, "key_down space");
    events.emplace(frame + 12, "key_up space");
}

// The route's moves: those from the start of the run, and those of each room it enters.
struct Route {
    std::multimap<int, std::string> start;
    std::vector<e2e::RoomMoves> rooms = {{"Level2", {}}, {"Level3", {}}, {"Level4", {}}, {"Level5", {}}};
    std::multimap<int, std::string>& In(int level) {
        return rooms[static_cast<std::size_t>(level - 2)].events;
    }
    std::string Script(int frames) const { return e2e::PlayScript(start, frames, rooms); }
};

// New game, then right through the first three rooms and into the scale room's gap.
Route RouteToTheScaleRoom(bool waitForGrowth) {
    Route route;
    route.start = {{10, "key_down return"}, {12, "key_up return"}, {130, "key_down right"}};
    Jump(route.start, kJumpLevel1);
    Jump(route.In(2), kJumpLevel2);
    Jump(route.In(3), kJumpPitLevel3);
    Jump(route.In(3), kJumpSpikesLevel3);
    if (waitForGrowth) {
        route.In(4).emplace(kWaitForGrowth, "key_up right");
        route.In(4).emplace(kGoGrown, "key_down right");
    }
    return route;
}

std::string Script(bool waitForGrowth, AtTheLight light) {
    Route route = RouteToTheScaleRoom(waitForGrowth);
    if (light != AtTheLight::NotReached) Jump(route.In(5), kStepJump);
    if (light == AtTheLight::WaitForClone) {
        route.In(5).emplace(kWaitForClone, "key_up right");
        route.In(5).emplace(kGoWithClone, "key_down right");
    }
    return route.Script(kFrames);
}

// `script` without the "x" taps of frames [from, to): a conversation started then stays on screen.
std::string WithoutTaps(const std::string& script, int from, int to) {
    std::istringstream in(script);
    std::string kept;
    for (std::string line; std::getline(in, line);) {
        // The taps are on engine frames, before the first wait_log.
        const int frame = line.starts_with("wait_log") ? 0 : std::stoi(line);
        if (frame >= from && frame < to && line.ends_with(" x")) continue;
        kept += line + "\n";
    }
    return kept;
}

e2e::RunResult RunScript(const fs::path& dir, const std::string& script, int frames) {
    WriteText(dir / "play.txt", script);
    const std::string args = "--headless --frames " + std::to_string(frames) + " --dt 0.0166667 --seed 0" +
                             " --input " + (dir / "play.txt").string() + " --data-dir " +
                             (dir / "data").string() + " --log-file " + (dir / "log.txt").string();
    const std::string shot = frames > kShot ? " --screenshot " + (dir / "abilities.png").string() +
                                                  " --screenshot-frame " + std::to_string(kShot)
                                            : "";
    return RunProgram(args + shot, dir);
}

e2e::RunResult Play(const fs::path& dir, bool waitForGrowth, AtTheLight light, int frames) {
    return RunScript(dir, Script(waitForGrowth, light), frames);
}

// Log lines read "<frame> <level> <text>": the frame of the first line holding `part` (0: none).
int FrameOf(const std::string& log, const std::string& part) {
    const auto at = log.find(part);
    return at == std::string::npos ? 0 : std::atoi(log.c_str() + log.rfind('\n', at) + 1);
}

// How many lines logged in frames [from, to) hold `part`.
int LinesBetween(const std::string& log, const std::string& part, int from, int to) {
    std::istringstream lines(log);
    int n = 0;
    for (std::string line; std::getline(lines, line);) {
        const int frame = std::atoi(line.c_str());
        if (frame >= from && frame < to && line.find(part) != std::string::npos) ++n;
    }
    return n;
}

TEST(AbilitiesPlay, ANewGameLearnsScaleCloneAndTeleportFromTheirGiversAndUsesThemToCrossTheirRooms) {
    const auto dir = e2e::TestFolder("abilities-play");
    const auto r = Play(dir, true, AtTheLight::WaitForClone, kFrames);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::string log = ReadFile(dir / "log.txt");
    EXPECT_EQ(CountOf(log, "Start Game"), 1) << log;
    EXPECT_EQ(CountOf(log, " E "), 0) << log;
    EXPECT_EQ(CountOf(log, " W "), 0) << log;
    EXPECT_EQ(CountOf(log, "SOUND_DIE"), 0)
        << "the grown character bridged the gap and the clone held the light off" << log;
    EXPECT_EQ(CountOf(log, "Enabled Feature: RGBSplitGlitchFeature"), 3) << "one glitch per giver";
    const auto level4 = log.find("Current level: Level4"), level5 = log.find("Current level: Level5"),
               level6 = log.find("Current level: Level6");
    ASSERT_NE(level6, std::string::npos) << log;
    EXPECT_LT(level4, level5);
    EXPECT_LT(level5, level6);
    EXPECT_GT(log.rfind("SOUND_TELEPORT"), level6) << "through the wall of Level6";
    EXPECT_EQ(CountOf(log.substr(level5, level6 - level5), "SOUND_TRAP_OPEN_CLOSE"), 3)
        << "the character pressed the button and stepped off it, then the clone pressed it and held it";

    const auto player = nlohmann::json::parse(ReadFile(dir / "data" / "dataPlayer.sav"));
    EXPECT_EQ(player["Abilities"],
              nlohmann::json::parse(R"([{"type": 3, "status": 0}, {"type": 2, "status": 0},
                                                              {"type": 1, "status": 0}])"))
        << "scale, clone, teleport, each learned passive";
    // Level6's right wall is open: walking on, the character may already be in the next room.
    EXPECT_NE(std::find(player["EnterLevels"].begin(), player["EnterLevels"].end(), "Level6"),
              player["EnterLevels"].end());
    for (int key : {11, 10, 6}) { // GiveAbilityScale, GiveAbilityClone, GiveAbilityTeleport
        EXPECT_NE(std::find(player["Dialogues"].begin(), player["Dialogues"].end(), key),
                  player["Dialogues"].end())
            << key;
    }
    const auto settings = nlohmann::json::parse(ReadFile(dir / "data" / "dataSetting.sav"));
    EXPECT_EQ(settings["BgmIndex"], 2) << "the last giver's music, BGM_GIVE_TELEPORT";
    EXPECT_TRUE(fs::exists(dir / "abilities.png"));
}

TEST(AbilitiesPlay, AGrownCharacterStoppedAstrideTheBorderOfTwoRoomsSwitchesTheRoomOnce) {
    const auto dir = e2e::TestFolder("abilities-border");
    Route route = RouteToTheScaleRoom(true);
    route.In(4).emplace(kStopOnBorder, "key_up right");
    route.In(4).emplace(kStopOnBorder + kBorderStand, "key_down right");
    // The run: to the border (frame 1523 as the route runs today), the stand, 2 s of walking on.
    const int frames = 1523 + kBorderStand + 120;
    const auto r = RunScript(dir, route.Script(frames), frames);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::string log = ReadFile(dir / "log.txt");
    EXPECT_EQ(CountOf(log, " W "), 0) << log;
    const int stop = FrameOf(log, "Current level: Level4") + kStopOnBorder, walkOn = stop + kBorderStand;
    EXPECT_EQ(LinesBetween(log, "Current level", stop, walkOn), 1)
        << "its centre crossed once; the grown body astride the border switches nothing more" << log;
    EXPECT_EQ(CountOf(log, "Current level: Level5"), 1) << log;
    EXPECT_EQ(CountOf(log, "Current level: Level4"), 1) << "never back to the scale room";
    EXPECT_GE(LinesBetween(log, "SOUND_SAVE_POINT", walkOn, frames), 1)
        << "time runs on: walking on reaches the clone room's save point" << log;
    const auto player = nlohmann::json::parse(ReadFile(dir / "data" / "dataPlayer.sav"));
    EXPECT_EQ(player["EnterLevels"].back(), "Level5");
}

TEST(AbilitiesPlay, WithoutWaitingToGrowTheCharacterFallsThroughTheGapOfTheScaleRoom) {
    const auto dir = e2e::TestFolder("abilities-no-growth");
    const auto r = Play(dir, false, AtTheLight::NotReached, 1300);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::string log = ReadFile(dir / "log.txt");
    EXPECT_GE(CountOf(log, "SOUND_DIE"), 1) << log;
    EXPECT_GT(log.find("SOUND_DIE"), log.find("Current level: Level4"));
    EXPECT_NE(log.find("Reset level: Level4"), std::string::npos) << "back at the scale room's save point";
    EXPECT_EQ(CountOf(log, "Current level: Level5"), 0);
}

// Nothing dismisses the scale giver's conversation: the character, free to walk while it is on
// screen, falls through the gap, and the first death's conversation cuts it short at the respawn.
TEST(AbilitiesPlay, DyingDuringTheScaleGiversConversationPlaysItAgainAfterTheFirstDeathsAndRecordsIt) {
    const auto dir = e2e::TestFolder("abilities-die-in-conversation");
    // Engine frames: the giver's conversation starts at about frame 1118.
    constexpr int kQuietFrom = 1041, kQuietTo = 1266, kEnd = 1441;
    const auto r =
        RunScript(dir, WithoutTaps(Script(false, AtTheLight::NotReached), kQuietFrom, kQuietTo), kEnd);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::string log = ReadFile(dir / "log.txt");
    EXPECT_EQ(CountOf(log, " E "), 0) << log;
    const auto level4 = log.find("Current level: Level4");
    const auto giver = log.find("SOUND_DIALOGUE", level4);
    const auto death = log.find("SOUND_DIE", level4);
    const auto respawn = log.find("Reset level: Level4");
    ASSERT_NE(respawn, std::string::npos) << log;
    ASSERT_LT(giver, death) << log;
    EXPECT_EQ(CountOf(log.substr(giver, death - giver), " I Start\n"), 1)
        << "died with the giver's first line on screen" << log;
    EXPECT_EQ(CountOf(log.substr(death), "SOUND_DIALOGUE"), 2)
        << "the first death's conversation at the respawn, then the giver's again" << log;

    const auto player = nlohmann::json::parse(ReadFile(dir / "data" / "dataPlayer.sav"));
    EXPECT_EQ(player["Dialogues"], nlohmann::json::array({1, 2, 5, 3, 11}))
        << "GameStart, FirstSavePoint, FirstGiveBugLog (Level2), FirstDie, then GiveAbilityScale once read";
    EXPECT_EQ(player["Abilities"].size(), 1u);
}

TEST(AbilitiesPlay, WithoutAWaitForTheCloneTheCharacterWalksIntoTheLightOfTheCloneRoom) {
    const auto dir = e2e::TestFolder("abilities-no-clone");
    const auto r = Play(dir, true, AtTheLight::WalkOn, 2000);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::string log = ReadFile(dir / "log.txt");
    const auto level5 = log.find("Current level: Level5");
    ASSERT_NE(level5, std::string::npos) << log;
    EXPECT_EQ(CountOf(log, "SOUND_DIE"), 1) << log;
    EXPECT_GT(log.find("SOUND_DIE"), level5);
    // The character pressed the button and stepped off it: the light was lit again behind it.
    EXPECT_GE(CountOf(log.substr(level5), "SOUND_TRAP_OPEN_CLOSE"), 2) << log;
    EXPECT_NE(log.find("Reset level: Level5"), std::string::npos) << "back at the clone room's save point";
    EXPECT_EQ(CountOf(log, "Current level: Level6"), 0);
}

} // namespace
