// The Options page in the real window with real keys: from play, Escape opens the settings panel,
// the arrows and Enter reach the Options page and jump's keyboard cell, W is pressed as the new key,
// Escape twice goes back to play, and W jumps.

#include "window/XWindow.h"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using e2e::XWindow;
namespace fs = std::filesystem;

void WriteFile(const fs::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary) << text;
}

// A continued game in Level1 with the opening conversation heard.
void WriteSave(const fs::path& data) {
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
    WriteFile(data / "dataPlayer.sav", R"json({
  "Dialogues": [
    1
  ],
  "BossDie": false,
  "BugLogCount": 0,
  "DieCount": 0,
  "EnterLevels": [
    "Level1"
  ],
  "Traps": null,
  "Abilities": null,
  "Plugins": null
}
)json");
    WriteFile(data / "dataSetting.sav", "{\n  \"Music\": 1.0,\n  \"Sound\": 1.0,\n  \"BgmIndex\": 0\n}\n");
}

void Pause(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

TEST(OptionsWindow, JumpReboundToWFromTheKeyboardJumpsWithW) {
    if (!XWindow::Available()) GTEST_SKIP() << "needs Xvfb and xdotool (scripts/deps installs them)";
    const fs::path dir = e2e::TestFolder("window-options-rebind");
    WriteSave(dir / "data");
    const fs::path log = dir / "log.txt";
    XWindow window(dir,
                   "--data-dir " + (dir / "data").string() + " --log-file " + log.string() + " --verbose");
    ASSERT_TRUE(window.HasWindow()) << e2e::ReadFile(dir / "stderr.txt");
    ASSERT_TRUE(XWindow::WaitForLog(log, "Host stand-in: init")) << e2e::ReadFile(log);
    ASSERT_TRUE(window.KeyUntilLogged("Return", log, "Start Game")) << e2e::ReadFile(log); // Continue
    Pause(1000);
    window.Key("w");
    Pause(300);
    EXPECT_EQ(e2e::CountOf(e2e::ReadFile(log), "SOUND_JUMP"), 0) << "W does nothing by default";

    window.Key("Escape"); // the settings panel, Continue focused
    Pause(600);
    window.Key("Up"); // its Options button
    window.Key("Return");
    ASSERT_TRUE(XWindow::WaitForLog(log, "Options shown", 10)) << e2e::ReadFile(log);
    Pause(300);
    // Game speed is focused; right to walk left's key, down twice to jump's.
    for (const char* key : {"Right", "Down", "Down", "Return"}) {
        window.Key(key);
        Pause(120);
    }
    window.Key("w");
    ASSERT_TRUE(XWindow::WaitForLog(log, "Rebound Jump to key:w", 10)) << e2e::ReadFile(log);
    window.Key("Escape"); // leaves the page
    ASSERT_TRUE(XWindow::WaitForLog(log, "Options hidden", 10)) << e2e::ReadFile(log);
    Pause(200);
    window.Key("Escape"); // leaves the settings panel
    Pause(600);

    const int jumps = e2e::CountOf(e2e::ReadFile(log), "SOUND_JUMP");
    window.Key("w");
    EXPECT_TRUE(XWindow::WaitForLog(log, "SOUND_JUMP", 10, jumps + 1)) << e2e::ReadFile(log);
    Pause(800);
    const int afterW = e2e::CountOf(e2e::ReadFile(log), "SOUND_JUMP");
    window.Key("space");
    Pause(800);
    EXPECT_EQ(e2e::CountOf(e2e::ReadFile(log), "SOUND_JUMP"), afterW) << "Space no longer jumps";
    EXPECT_EQ(window.Quit(), 0) << e2e::ReadFile(log);

    const auto options = nlohmann::json::parse(e2e::ReadFile(dir / "data" / "options.json"));
    EXPECT_EQ(options.at("bindings").at("Jump"), (nlohmann::json{"key:w", "pad:a"}));
}

} // namespace
