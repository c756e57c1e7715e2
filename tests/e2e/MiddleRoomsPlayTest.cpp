#include "RunBinary.h"

#include <algorithm>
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

// The chapter's middle rooms, continued from a save by Level9's right wall: all three abilities
// learned and passive, both plugins in the HUD's pool, Level9's two bug logs collected. The moves
// of each room are the fragments the chapter's route is put together from (tests/route), so the
// play here checks them as they are kept.
const fs::path kFixture = "tests/e2e/fixtures/middle-rooms";

struct RoomsRun {
    fs::path dir;
    std::string log;
    int exitCode = -1;
};

// Enter on Continue, "x" tapped every 8 frames (it dismisses a conversation line and does
// nothing else), then `moves`: its lines before the first checkpoint play on engine frames, in
// step with the taps; the sections after it are kept as they are.
std::string Script(int frames, const std::string& moves) {
    std::multimap<int, std::string> first = {{10, "key_down return"}, {12, "key_up return"}};
    for (int frame = 20; frame < frames; frame += 8) {
        first.emplace(frame, "key_down x");
        first.emplace(frame + 1, "key_up x");
    }
    const std::size_t sections = std::min(moves.find("wait_log"), moves.size());
    std::istringstream head(moves.substr(0, sections));
    int frame = 0;
    std::string event;
    while (head >> frame && std::getline(head >> std::ws, event))
        first.emplace(frame, event);
    std::string script;
    for (const auto& [at, line] : first)
        script += std::to_string(at) + " " + line + "\n";
    return script + moves.substr(sections);
}

// The save of the fixture, optionally moved: `room` and the respawn position (local to the player
// manager, which stands at (-9, -28)).
void CopyFixture(const fs::path& data, const std::string& room = {}, double x = 0, double y = 0) {
    fs::create_directories(data);
    for (const char* file : {"dataGame.sav", "dataPlayer.sav", "prefs.json"})
        fs::copy_file(kFixture / file, data / file);
    if (room.empty()) return;
    auto game = nlohmann::json::parse(ReadFile(data / "dataGame.sav"));
    game["SaveLevel"] = room;
    game["PlayerPosition"] = {{"x", x}, {"y", y}, {"z", 0.0}};
    WriteText(data / "dataGame.sav", game.dump(2));
}

RoomsRun Play(const std::string& name, int frames, const std::string& moves, const std::string& room = {},
              double x = 0, double y = 0) {
    RoomsRun run;
    run.dir = e2e::TestFolder(name);
    CopyFixture(run.dir / "data", room, x, y);
    WriteText(run.dir / "play.txt", Script(frames, moves));
    const auto r =
        RunProgram("--headless --frames " + std::to_string(frames) + " --dt 0.0166667 --seed 0 --input " +
                       (run.dir / "play.txt").string() + " --data-dir " + (run.dir / "data").string() +
                       " --log-file " + (run.dir / "log.txt").string(),
                   run.dir);
    run.exitCode = r.exitCode;
    run.log = ReadFile(run.dir / "log.txt");
    return run;
}

std::string RoomRoute(const std::string& room) {
    const std::string text = ReadFile(fs::path("tests/route") / (room + ".txt"));
    EXPECT_EQ(text.rfind("wait_log Current level: " + room, text.find("wait_log")), text.find("wait_log"))
        << room << ".txt starts with the room's checkpoint";
    return text;
}

// The lines of `log` holding each of `marks`, in this order.
void ExpectInOrder(const std::string& log, const std::vector<std::string>& marks) {
    std::size_t at = 0;
    for (const std::string& mark : marks) {
        const std::size_t next = log.find(mark, at);
        ASSERT_NE(next, std::string::npos) << "missing after the previous ones: " << mark << "\n" << log;
        at = next + mark.size();
    }
}

std::string After(const std::string& log, const std::string& mark) {
    const auto at = log.find(mark);
    return at == std::string::npos ? std::string() : log.substr(at);
}

// From the fixture, walking right into Level10, then the rooms' own moves until Level13.
std::string MiddleRoute(int startWalking) {
    return std::to_string(startWalking) + " key_down right\n" + RoomRoute("Level10") + RoomRoute("Level11") +
           RoomRoute("Level12") + "wait_log Current level: Level13\n30 key_up right\n";
}

TEST(MiddleRoomsPlay, TheRoomRoutesCrossLevel10To12IntoLevel13WithTheFiveBugLogsAndEveryMechanismSwitched) {
    const RoomsRun run = Play("middle-rooms", 3200, MiddleRoute(30));
    ASSERT_EQ(run.exitCode, 0);
    const std::string& log = run.log;
    EXPECT_EQ(CountOf(log, " E "), 0) << log;
    EXPECT_EQ(CountOf(log, " W "), 0) << log;
    EXPECT_EQ(CountOf(log, "Reset level"), 0) << "the player never died\n" << log;
    ExpectInOrder(log,
                  {"Current level: Level10", "Lights switched: Level10/ControlButton (Close)",
                   "Current level: Level11", "Plugin dropped on hud-scale", "Plugin dropped on hud-teleport",
                   "Current level: Level12", "Lights switched: Level12/ControlButton (Twins)",
                   "Lights switched: Level12/ControlButton (Delay)", "Current level: Level11",
                   "Current level: Level10", "Current level: Level13"});
    EXPECT_EQ(CountOf(After(log, "Plugin dropped on hud-scale"), "Scale: grown"), 0)
        << "the restrained scale ability never fired again";
    EXPECT_EQ(CountOf(log, "Input script: the run ended before"), 0);

    const auto player = nlohmann::json::parse(ReadFile(run.dir / "data" / "dataPlayer.sav"));
    // The fixture's two from Level9 and these rooms' five (a bug log placed later in Level9 by
    // its right wall would be counted too).
    EXPECT_EQ(player["BugLogCount"], player["Traps"].size()) << player.dump();
    EXPECT_GE(player["BugLogCount"], 7) << player.dump();
    for (const char* key : {"BugLog(193.33, -27.20, 0.00)",    // Level10, over the shaft
                            "BugLog(190.00, -38.07, 0.00)",    // Level11, in the third pass
                            "BugLog(200.00, -35.40, 0.00)",    // Level11, on ledge A of the climb
                            "BugLog(219.00, -40.07, 0.00)",    // Level12, under the Twins curtain
                            "BugLog(220.00, -35.40, 0.00)"}) { // Level12, on the ledge
        EXPECT_EQ(player["Traps"][key]["status"], true) << key;
    }
    for (const char* room : {"Level10", "Level11", "Level12", "Level13"}) {
        EXPECT_NE(std::find(player["EnterLevels"].begin(), player["EnterLevels"].end(), room),
                  player["EnterLevels"].end())
            << room;
    }
    // Level12's save point, on the way back, stored the buttons that keep their state.
    const auto game = nlohmann::json::parse(ReadFile(run.dir / "data" / "dataGame.sav"));
    EXPECT_EQ(game["Traps"]["ControlButton(195.00, -28.00, 0.00)"]["status"], true)
        << "Level10's Close button";
    EXPECT_EQ(game["Traps"]["ControlButton(216.33, -40.67, 0.00)"]["status"], true) << "Level12's Twins pair";
}

// The routes wait on the mechanisms, not on the abilities' timers: entering Level10 at any moment
// of the three cooldowns, they still get through.
TEST(MiddleRoomsPlay, TheRoomRoutesHoldWhateverPhaseTheAbilitiesTimersHaveOnEntry) {
    for (int start : {75, 120, 165}) {
        SCOPED_TRACE(start);
        const RoomsRun run = Play("middle-rooms-phase-" + std::to_string(start), 3400, MiddleRoute(start));
        ASSERT_EQ(run.exitCode, 0);
        EXPECT_EQ(CountOf(run.log, "Reset level"), 0) << run.log;
        EXPECT_NE(run.log.find("Current level: Level13"), std::string::npos) << run.log;
    }
}

// Without a plugin on the scale ability, its growth comes back inside the tunnel (longer than
// the growth's pause) and the grown character touches the ceiling: Level11's walk through the
// passes, with the HUD left alone.
TEST(MiddleRoomsPlay, TheTunnelKillsACharacterWhoseScaleAbilityIsLeftOnItsTimer) {
    const std::string moves = "30 key_down right\n" + RoomRoute("Level10") +
                              "wait_log Current level: Level11\n1 key_up left\n"
                              "wait_log Scale: back to size\n110 key_down left\n270 key_up left\n"
                              "270 key_down right\n440 key_up right\n440 key_down left\n";
    const RoomsRun run = Play("middle-rooms-tunnel", 1500, moves);
    ASSERT_EQ(run.exitCode, 0);
    const std::string inTunnel = After(run.log, "Scale: back to size");
    const auto grown = inTunnel.find("Scale: grown");
    ASSERT_NE(grown, std::string::npos) << run.log;
    const auto died = inTunnel.find("Reset level: Level11", grown);
    EXPECT_NE(died, std::string::npos) << "grown under the spikes\n" << run.log;
    EXPECT_NE(inTunnel.find("SOUND_DIE", grown), std::string::npos);
}

// The Twins pair needs two characters at once: with the clone restrained, the character presses
// one button, then the other, and the curtain stays lit.
TEST(MiddleRoomsPlay, TheTwinsPairDoesNotOpenForTheCharacterAlone) {
    // At Level12's entry; the Restraining plugin onto the clone button (Tab, next icon, lift, on
    // to the clone slot, drop), then, once a clone made before is gone, right over both buttons
    // into the curtain.
    const std::string moves = "60 key_down tab\n61 key_up tab\n70 key_down right\n71 key_up right\n"
                              "80 key_down return\n81 key_up return\n90 key_down right\n91 key_up right\n"
                              "100 key_down return\n101 key_up return\n300 key_down right\n";
    const RoomsRun run = Play("middle-rooms-twins-alone", 700, moves, "Level12", 213.6667, -12.6667);
    ASSERT_EQ(run.exitCode, 0);
    const std::string& log = run.log;
    ASSERT_NE(log.find("Plugin dropped on hud-clone"), std::string::npos) << log;
    EXPECT_NE(log.find("Lights back: Level12/ControlButton (Twins)"), std::string::npos)
        << "the first button, pressed alone, released when the character stepped off\n"
        << log;
    EXPECT_EQ(CountOf(log, "Lights switched: Level12"), 0) << log;
    EXPECT_NE(log.find("Reset level: Level12"), std::string::npos) << "the curtain stayed lit\n" << log;
    const auto game = nlohmann::json::parse(ReadFile(run.dir / "data" / "dataGame.sav"));
    EXPECT_FALSE(game["Traps"].contains("ControlButton(216.33, -40.67, 0.00)")) << game.dump();
    EXPECT_FALSE(game["Traps"].contains("ControlButton(208.33, -40.67, 0.00)")) << game.dump();
}

} // namespace
