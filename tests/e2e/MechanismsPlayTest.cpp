#include "RunBinary.h"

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

// The route of the abilities run (New game to the far side of the teleport room, frames of 1/60 s,
// right held from frame 130), then the mechanism rooms. All three abilities fire on their own
// timers there: a clone every 3 s, a teleport every 3 s, growth every 4 s.
// - Level7: the bridge over the spikes carries one character. Walking straight on, the clones
//   appear beyond the bridge or behind the character, never on the bridge with it.
// - Level8: the character waits against the Close area until its clone appears beyond it on the
//   token, then walks left so the clone carries the token into the area; back right, the second
//   token opens the Delay area, which is crossed before it comes back.
// - Level9: a jump collects the bug log over the ledge (the ledge goes with it); the teleport skips
//   the Active plugin on the way, so the character walks back for it.
// The bug logs on the floor of Level2 to Level8 are collected on the way (those up high ask for a
// grown jump); the first, beyond the spikes of Level2, plays its conversation there.
constexpr int kFrames = 4900;
constexpr int kWaitForClone = 145, kCloneCarries = 190; // frames into Level8
constexpr int kJumpForLog = 175, kBack = 420;           // frames into Level9
// The wrong way: stopping before the bridge, the character lets a clone appear on it, stopped by
// the step beyond; walking on, both stand on the bridge and break it.
constexpr int kStopBeforeBridge = 30, kOntoTheBridge = 200; // frames into Level7

void Jump(std::multimap<int, std::string>& events, int frame) {
    events.emplace(frame, "key_down space");
    events.emplace(frame + 12, "key_up space");
}

struct Route {
    std::multimap<int, std::string> start;
    std::vector<e2e::RoomMoves> rooms;
    std::multimap<int, std::string>& In(int level) {
        return rooms[static_cast<std::size_t>(level - 2)].events;
    }
};

Route RouteToTheMechanismRooms() {
    Route route;
    for (int level = 2; level <= 9; ++level)
        route.rooms.push_back({"Level" + std::to_string(level), {}});
    route.start = {{10, "key_down return"}, {12, "key_up return"}, {130, "key_down right"}};
    Jump(route.start, 277);
    Jump(route.In(2), 104);
    Jump(route.In(3), 78);
    Jump(route.In(3), 148);
    route.In(4).emplace(272, "key_up right");
    route.In(4).emplace(502, "key_down right");
    Jump(route.In(5), 280);
    route.In(5).emplace(341, "key_up right");
    route.In(5).emplace(450, "key_down right");
    return route;
}

e2e::RunResult PlayRoute(const fs::path& dir, const Route& route, int frames) {
    WriteText(dir / "play.txt", e2e::PlayScript(route.start, frames, route.rooms));
    const std::string args = "--headless --frames " + std::to_string(frames) + " --dt 0.0166667 --seed 0" +
                             " --input " + (dir / "play.txt").string() + " --data-dir " +
                             (dir / "data").string() + " --log-file " + (dir / "log.txt").string();
    return RunProgram(args, dir);
}

// The text of the log from the line holding `from` to the one holding `to` (or the end).
std::string Between(const std::string& log, const std::string& from, const std::string& to) {
    const auto a = log.find(from);
    if (a == std::string::npos) return {};
    const auto b = log.find(to, a);
    return log.substr(a, b == std::string::npos ? std::string::npos : b - a);
}

TEST(MechanismsPlay, ANewGameCrossesThePlateOpensBothAreasAndCollectsTheBugLogsAndPlugins) {
    const auto dir = e2e::TestFolder("mechanisms-play");
    Route route = RouteToTheMechanismRooms();
    route.In(8).emplace(kWaitForClone, "key_up right");
    route.In(8).emplace(kWaitForClone, "key_down left");
    route.In(8).emplace(kCloneCarries, "key_up left");
    route.In(8).emplace(kCloneCarries, "key_down right");
    Jump(route.In(9), kJumpForLog);
    route.In(9).emplace(kBack, "key_up right");
    route.In(9).emplace(kBack, "key_down left");
    const auto r = PlayRoute(dir, route, kFrames);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::string log = ReadFile(dir / "log.txt");
    EXPECT_EQ(CountOf(log, " E "), 0) << log;
    EXPECT_EQ(CountOf(log, " W "), 0) << log;
    EXPECT_EQ(CountOf(log, "Reset level"), 0) << "the player never died" << log;

    const std::string level7 = Between(log, "Current level: Level7", "Current level: Level8");
    EXPECT_GE(CountOf(level7, "Pressure"), 1) << "the bridge was stepped on" << level7;
    EXPECT_NE(level7.find("Half"), std::string::npos) << "and carried one character";
    const std::string level8 = Between(log, "Current level: Level8", "Current level: Level9");
    EXPECT_GE(CountOf(level8, "SOUND_GIVE"), 4) << "two tokens taken and both spent at their areas" << level8;
    EXPECT_NE(log.find("Current level: Level9"), std::string::npos);

    // The world as the save point of Level9 stored it: the Close area opened for good, the Delay
    // area back; every mechanism has its record.
    const auto game = nlohmann::json::parse(ReadFile(dir / "data" / "dataGame.sav"));
    EXPECT_EQ(game["SaveLevel"], "Level9");
    const auto& traps = game["Traps"];
    EXPECT_EQ(traps["ProhibitedArea(148.67, -23.33, 0.00)"]["status"], false) << traps.dump();
    EXPECT_EQ(traps["ProhibitedArea(157.33, -23.33, 0.00)"]["status"], true) << traps.dump();

    const auto player = nlohmann::json::parse(ReadFile(dir / "data" / "dataPlayer.sav"));
    // Level2 to Level8 hold three on the floor of this route, Level9 two.
    EXPECT_EQ(player["BugLogCount"], 5) << player.dump();
    EXPECT_EQ(player["Traps"].size(), 5u) << "every bug log recorded collected";
    for (const char* key : {"BugLog(165.67, -27.40, 0.00)", "BugLog(173.67, -26.10, 0.00)"})
        EXPECT_EQ(player["Traps"][key]["status"], true) << "Level9's " << key;
    const auto& plugins = player["Plugins"];
    ASSERT_EQ(plugins.size(), 2u) << player.dump();
    EXPECT_EQ(plugins["AbilityPlugin(169.67, -27.40, 0.00)"]["type"], 0) << "the Active plugin";
    EXPECT_EQ(plugins["AbilityPlugin(169.67, -27.40, 0.00)"]["status"], 1) << "Spare";
    EXPECT_EQ(plugins["AbilityPlugin(177.67, -27.40, 0.00)"]["type"], 1) << "the Restraining plugin";
    // Level9's right wall is open: walking on for the plugin the teleport skipped, the character
    // may look into Level10 before it turns back.
    EXPECT_NE(std::find(player["EnterLevels"].begin(), player["EnterLevels"].end(), "Level9"),
              player["EnterLevels"].end());
    for (int key : {5, 7, 8}) { // FirstGiveBugLog, GivePluginActive, GivePluginRestraining
        EXPECT_NE(std::find(player["Dialogues"].begin(), player["Dialogues"].end(), key),
                  player["Dialogues"].end())
            << key;
    }
}

TEST(MechanismsPlay, BringingTheCloneOntoTheBridgeBreaksItAndBothFallOntoTheSpikes) {
    const auto dir = e2e::TestFolder("mechanisms-wrong-way");
    Route route = RouteToTheMechanismRooms();
    route.In(7).emplace(kStopBeforeBridge, "key_up right");
    route.In(7).emplace(kOntoTheBridge, "key_down right");
    const int frames = 2950;
    const auto r = PlayRoute(dir, route, frames);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::string log = ReadFile(dir / "log.txt");
    const std::string level7 = Between(log, "Current level: Level7", "Reset level");
    const auto broke = level7.find("NoMore");
    ASSERT_NE(broke, std::string::npos) << "two characters on the bridge break it" << log;
    EXPECT_EQ(CountOf(level7.substr(broke), "SOUND_DIE"), 2) << "the player and its clone fell" << log;
    EXPECT_NE(log.find("Reset level: Level7"), std::string::npos) << "back at the room's save point" << log;
    EXPECT_EQ(CountOf(log, "Current level: Level8"), 0);
}

} // namespace
