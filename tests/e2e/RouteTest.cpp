// The whole-chapter replay: scripts/route plays the fragments of tests/route/ in the order of
// tests/route/order, from New game to the ending and back to the menu.

#include "RunBinary.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

using e2e::CountOf;
using e2e::ReadFile;
namespace fs = std::filesystem;

namespace {

// What the order file says: the rooms the route enters by walking, in order, and the bug logs a
// bridge adds for rooms it cannot play yet.
struct Order {
    std::vector<std::string> rooms;
    int bridgedBugLogs = 0;
};

Order ReadOrder() {
    Order order;
    std::ifstream in("tests/route/order");
    bool afterBridge = false;
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line.substr(0, line.find('#')));
        std::string first, second;
        if (!(words >> first)) continue;
        if (first == "bridge" && words >> second) {
            const auto edit = nlohmann::json::parse(ReadFile("tests/route/" + second + ".json"));
            order.bridgedBugLogs += edit.value("addBugLogs", 0);
            afterBridge = true;
            continue;
        }
        // Level1 is entered by the new game; the first room after a bridge by the continued game.
        if (first.starts_with("Level") && first != "Level1" && !afterBridge) order.rooms.push_back(first);
        afterBridge = false;
    }
    return order;
}

bool Has(const nlohmann::json& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

TEST(Route, TheWholeChapterPlaysFromNewGameToTheEndingAndTheMenuWithEveryBugLogAbilityAndDialogue) {
    const auto top = e2e::TestFolder("route"), dir = top / "run";
    const std::string command = "scripts/route play --out " + dir.string() + " --binary " + BUGBOUND_BINARY +
                                " >" + (top / "route.txt").string() + " 2>&1";
    const int status = std::system(command.c_str());
    const std::string log = ReadFile(dir / "log.txt");
    ASSERT_EQ(status, 0) << ReadFile(top / "route.txt");
    EXPECT_EQ(CountOf(log, " E "), 0) << log;
    EXPECT_EQ(CountOf(log, " W "), 0) << log;
    EXPECT_EQ(CountOf(log, "Input script: the run ended before"), 0) << log;

    const Order order = ReadOrder();
    ASSERT_GE(order.rooms.size(), 9u) << "Level2 to Level9, Level14 at least";
    std::size_t at = 0;
    for (const std::string& room : order.rooms) {
        SCOPED_TRACE(room);
        const std::size_t next = log.find("Current level: " + room + "\n", at);
        ASSERT_NE(next, std::string::npos) << log;
        at = next;
    }
    // The boss's defeat, the death beyond the barrier that ends the game, the menu again.
    const std::size_t lastPhase = log.find("Boss phase: Phase5", at);
    ASSERT_NE(lastPhase, std::string::npos) << log;
    const std::size_t end = log.find("SOUND_DIE", lastPhase);
    ASSERT_NE(end, std::string::npos) << log;
    EXPECT_NE(log.find("Host stand-in: init", end), std::string::npos) << "back to the menu\n" << log;

    const auto player = nlohmann::json::parse(ReadFile(dir / "data" / "dataPlayer.sav"));
    EXPECT_EQ(player["BugLogCount"], 17) << player.dump(1);
    int collected = 0;
    for (const auto& [key, trap] : player["Traps"].items())
        collected += key.starts_with("BugLog(") && trap["status"] == true ? 1 : 0;
    EXPECT_EQ(collected + order.bridgedBugLogs, 17) << "every bug log the route passes, collected";
    ASSERT_EQ(player["Plugins"].size(), 2u) << player.dump(1);
    std::vector<int> plugins;
    for (const auto& [key, plugin] : player["Plugins"].items())
        plugins.push_back(plugin["type"]);
    std::sort(plugins.begin(), plugins.end());
    EXPECT_EQ(plugins, (std::vector<int>{0, 1})) << "the Active and the Restraining plugin";
    std::vector<int> abilities;
    for (const auto& ability : player["Abilities"])
        abilities.push_back(ability["type"]);
    std::sort(abilities.begin(), abilities.end());
    EXPECT_EQ(abilities, (std::vector<int>{1, 2, 3})) << "teleport, clone and scale";
    EXPECT_EQ(player["BossDie"], true);
    // Every conversation the game starts; FirstTeleportPoint (4) has no caller.
    for (int key = 1; key <= 14; ++key) {
        if (key == 4) continue;
        EXPECT_TRUE(Has(player["Dialogues"], key)) << "dialogue " << key << ": " << player.dump(1);
    }
}

} // namespace

// Level2's moves left out: the character runs into its spikes again and again, and the route
// reports where it went astray: the game names the checkpoint awaited, the frames and the room,
// the route tool the fragments around it.
TEST(Route, AReplayThatGoesAstrayNamesTheCheckpointTheFramesTheRoomAndTheFragments) {
    const auto top = e2e::TestFolder("route-astray"), dir = top / "run";
    e2e::WriteText(top / "order", "start\nLevel1\nLevel3 # Level2 left out\n");
    const std::string command = "scripts/route play --frames 1500 --order " + (top / "order").string() +
                                " --out " + dir.string() + " --binary " + BUGBOUND_BINARY + " >" +
                                (top / "route.txt").string() + " 2>&1";
    EXPECT_NE(std::system(command.c_str()), 0);
    const std::string log = ReadFile(dir / "log.txt"), said = ReadFile(top / "route.txt");
    const auto at = log.find("Input script: the run ended before its checkpoint 2 of 2 was logged: ");
    ASSERT_NE(at, std::string::npos) << log;
    const std::string line = log.substr(at, log.find('\n', at) - at);
    const int started = std::atoi(log.c_str() + log.rfind('\n', log.find("Start Game")) + 1);
    EXPECT_NE(line.find("wait_log \\x43urrent level: Level3; checkpoint 1 was reached on frame " +
                        std::to_string(started) + " and the run ended on frame 1500, in Level2"),
              std::string::npos)
        << line;
    EXPECT_EQ(CountOf(log, "Current level: Level3"), 0) << "the line does not read as the checkpoint";
    EXPECT_NE(said.find("the moves of Level1 went astray: Level3.txt waits for its checkpoint 2"),
              std::string::npos)
        << said;
}
