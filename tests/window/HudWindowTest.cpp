// The HUD and the settings panel in the real window, with real keys and mouse: a save with two
// abilities and both plugins, an icon dragged onto an ability button, the volume set from the
// in-play settings panel and kept over a relaunch.

#include "window/XWindow.h"

#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>

namespace {

using e2e::XWindow;
namespace fs = std::filesystem;

// Window pixels (top-left origin) of a point of the 1920x1080 reference canvas given from the
// screen centre (y up), on a 1280x720 window (canvas scale 2/3).
constexpr int X(float fromCentre) {
    return static_cast<int>(640 + fromCentre * 2.0f / 3.0f);
}
constexpr int Y(float fromCentreUp) {
    return static_cast<int>(360 - fromCentreUp * 2.0f / 3.0f);
}

void WriteFile(const fs::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary) << text;
}

std::string Coordinate(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return std::string(text) == "-0.00" ? "0.00" : text;
}

// The save keys of the chapter's plugin pickups by kind ("Active", "Restraining"): the object's name
// and its world position (the sum of its and its parents' positions; the rooms neither turn nor scale).
std::map<std::string, std::string> PluginKeys() {
    const auto scene = nlohmann::json::parse(e2e::ReadFile("assets/scenes/Chapter1.json"));
    std::map<std::string, const nlohmann::json*> byId;
    for (const auto& o : scene.at("objects"))
        byId[o.at("id").get<std::string>()] = &o;
    std::map<std::string, std::string> keys;
    for (const auto& o : scene.at("objects")) {
        for (const auto& c : o.value("components", nlohmann::json::array())) {
            if (c.value("type", "") != "AbilityPlugin") continue;
            float x = 0, y = 0, z = 0;
            for (const nlohmann::json* at = &o; at != nullptr;) {
                const auto p = at->value("position", std::vector<float>{0, 0, 0});
                x += p[0], y += p[1], z += p.size() > 2 ? p[2] : 0;
                const auto parent = byId.find(at->value("parent", ""));
                at = parent != byId.end() ? parent->second : nullptr;
            }
            keys[c.value("pluginType", "Active")] = o.value("name", o.at("id").get<std::string>()) + "(" +
                                                    Coordinate(x) + ", " + Coordinate(y) + ", " +
                                                    Coordinate(z) + ")";
        }
    }
    return keys;
}

// A continued game in Level1 with the teleport and clone abilities and both plugins collected under
// `plugins`' save keys (by kind).
void WriteSave(const fs::path& data, std::map<std::string, std::string> plugins = {}) {
    if (!plugins.count("Active")) plugins["Active"] = "AbilityPlugin(0.00, 0.00, 0.00)";
    if (!plugins.count("Restraining")) plugins["Restraining"] = "AbilityPlugin(1.00, 0.00, 0.00)";
    fs::create_directories(data);
    WriteFile(data / "prefs.json", "{\n  \"BugFirst\": 1\n}\n");
    WriteFile(data / "dataGame.sav", R"json({
  "SaveChapter": 0,
  "SaveLevel": "Level1",
  "PlayerPosition": {
    "x": 0.0,
    "y": 0.0,
    "z": 0.0
  },
  "Traps": null
}
)json");
    std::string player = R"json({
  "Dialogues": [
    1
  ],
  "BossDie": false,
  "BugLogCount": 3,
  "DieCount": 0,
  "EnterLevels": [
    "Level1"
  ],
  "Traps": null,
  "Abilities": [
    {
      "type": 1,
      "status": 0
    },
    {
      "type": 2,
      "status": 0
    }
  ],
  "Plugins": {
    "ACTIVE_KEY": {
      "type": 0,
      "status": 1
    },
    "RESTRAINING_KEY": {
      "type": 1,
      "status": 1
    }
  }
}
)json";
    player.replace(player.find("ACTIVE_KEY"), 10, plugins["Active"]);
    player.replace(player.find("RESTRAINING_KEY"), 15, plugins["Restraining"]);
    WriteFile(data / "dataPlayer.sav", player);
    WriteFile(data / "dataSetting.sav", "{\n  \"Music\": 1.0,\n  \"Sound\": 1.0,\n  \"BgmIndex\": 0\n}\n");
}

std::string Args(const fs::path& dir, const char* log) {
    return "--data-dir " + (dir / "data").string() + " --log-file " + (dir / log).string() + " --verbose";
}

// Continue from the menu (its first button with a save) and wait for the chapter.
bool ContinueGame(XWindow& window, const fs::path& log) {
    if (!XWindow::WaitForLog(log, "Host stand-in: init")) return false;
    if (!window.KeyUntilLogged("Return", log, "Start Game")) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(800)); // the chapter comes up
    return true;
}

TEST(HudWindow, TheMusicSetInPlayIsKeptOverARelaunch) {
    if (!XWindow::Available()) GTEST_SKIP() << "needs Xvfb and xdotool (scripts/deps installs them)";
    const fs::path dir = e2e::TestFolder("window-hud-settings");
    WriteSave(dir / "data");
    {
        XWindow window(dir, Args(dir, "log1.txt"));
        const fs::path log = dir / "log1.txt";
        ASSERT_TRUE(window.HasWindow()) << e2e::ReadFile(dir / "stderr.txt");
        ASSERT_TRUE(ContinueGame(window, log)) << e2e::ReadFile(log);
        window.Key("Escape");
        ASSERT_TRUE(XWindow::WaitForLog(log, "SOUND_UI_CLICK", 10)) << e2e::ReadFile(log);
        std::this_thread::sleep_for(std::chrono::milliseconds(600)); // the pop-in
        // The music slider's handle sits at its right end (volume 1); drag it past the left end.
        window.Drag(X(60 + 205), Y(70), X(60 - 260), Y(70));
        ASSERT_TRUE(XWindow::WaitForLog(log, "MusicVolume 0\n", 10)) << e2e::ReadFile(log);
        window.Click(X(-150), Y(-240 + 70)); // Continue
        ASSERT_TRUE(XWindow::WaitForLog(log, "SOUND_UI_CLICK", 10, 2)) << e2e::ReadFile(log);
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        EXPECT_EQ(window.Quit(), 0) << e2e::ReadFile(log);
    }
    const auto saved = nlohmann::json::parse(e2e::ReadFile(dir / "data" / "dataSetting.sav"));
    EXPECT_EQ(saved.at("Music").get<double>(), 0.0);

    XWindow again(dir, Args(dir, "log2.txt"));
    const fs::path log = dir / "log2.txt";
    ASSERT_TRUE(ContinueGame(again, log)) << e2e::ReadFile(log);
    again.Key("Escape"); // the panel shows the kept volume on its slider
    EXPECT_TRUE(XWindow::WaitForLog(log, "MusicVolume 0\n", 10)) << e2e::ReadFile(log);
    EXPECT_EQ(again.Quit(), 0) << e2e::ReadFile(log);
}

// The teleport's attempts log the landing point in viewport coordinates: "(x, y, z)".
int TeleportAttempts(const fs::path& log) {
    return e2e::CountOf(e2e::ReadFile(log), " I (");
}

TEST(HudWindow, TheActiveIconDraggedOntoTeleportPutsItOnF) {
    if (!XWindow::Available()) GTEST_SKIP() << "needs Xvfb and xdotool (scripts/deps installs them)";
    const std::map<std::string, std::string> plugins = PluginKeys();
    if (plugins.size() < 2)
        GTEST_SKIP() << "the chapter has no pickups of both plugins to restore the saved ones";
    const fs::path dir = e2e::TestFolder("window-hud-drag");
    WriteSave(dir / "data", plugins);
    XWindow window(dir, Args(dir, "log.txt"));
    const fs::path log = dir / "log.txt";
    ASSERT_TRUE(window.HasWindow()) << e2e::ReadFile(dir / "stderr.txt");
    ASSERT_TRUE(ContinueGame(window, log)) << e2e::ReadFile(log);

    // The pool's Active icon (right edge, below the buttons) onto the teleport button (top right).
    window.Drag(X(868), Y(-53), X(868), Y(344));
    ASSERT_TRUE(XWindow::WaitForLog(log, "Plugin dropped on hud-teleport", 10)) << e2e::ReadFile(log);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const int before = TeleportAttempts(log);
    std::this_thread::sleep_for(std::chrono::milliseconds(4000)); // longer than its 3 s cooldown
    EXPECT_EQ(TeleportAttempts(log), before) << "an Active teleport no longer fires by itself";
    // F until it fires: its cooldown runs on game time, which a slow machine (a sanitizer build, a
    // software renderer) stretches; once it fired, the cooldown keeps a second press from firing.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(40);
    while (TeleportAttempts(log) == before && std::chrono::steady_clock::now() < end) {
        window.Key("f");
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
    }
    EXPECT_EQ(TeleportAttempts(log), before + 1) << e2e::ReadFile(log);
    EXPECT_EQ(window.Quit(), 0) << e2e::ReadFile(log);
}

} // namespace
