// The language option in the real window: with English chosen the menu a player sees is in English
// (the window's own frame, measured against the text renderer), and the real Enter key starts a
// game whose texts all have their English.

#include "e2e/TextInk.h"
#include "window/XWindow.h"

#include <chrono>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <thread>

namespace {

using e2e::XWindow;
namespace fs = std::filesystem;

TEST(LanguageWindow, WithEnglishChosenTheMenuIsInEnglishAndANewGameStartsFromIt) {
    if (!XWindow::Available()) GTEST_SKIP() << "needs Xvfb and xdotool (scripts/deps installs them)";
    std::string fontError;
    ASSERT_TRUE(bb::TextRenderer::FontAvailable(&fontError)) << fontError;
    const fs::path dir = e2e::TestFolder("window-language");
    const fs::path log = dir / "log.txt", shot = dir / "menu.png";
    // The frame is written by the window's renderer once the menu is up (about a second in).
    XWindow window(dir, "--data-dir " + (dir / "data").string() + " --log-file " + log.string() +
                            " --verbose --language en --screenshot " + shot.string() +
                            " --screenshot-frame 90");
    ASSERT_TRUE(window.HasWindow()) << e2e::ReadFile(dir / "stderr.txt");
    ASSERT_TRUE(XWindow::WaitForLog(log, "Host stand-in: init"));
    ASSERT_TRUE(XWindow::WaitForLog(log, "Screenshot", 20)) << e2e::ReadFile(log);

    const e2e::Picture menu = e2e::LoadPicture(shot);
    ASSERT_TRUE(menu.error.empty()) << menu.error;
    ASSERT_EQ(menu.width, 1280);
    EXPECT_NEAR(e2e::InkWidth(menu, e2e::kMenuNewGame), e2e::RenderedInkWidth("New game", 30), 2);

    ASSERT_TRUE(window.KeyUntilLogged("Return", log, "Start Game")) << e2e::ReadFile(log);
    EXPECT_EQ(window.Quit(), 0);
    const std::string text = e2e::ReadFile(log);
    EXPECT_EQ(e2e::CountOf(text, "Language: en"), 1);
    EXPECT_EQ(e2e::CountOf(text, "Translation: no en text"), 0) << text;
    EXPECT_EQ(e2e::CountOf(text, "Dialogue: no en group"), 0) << text;
}

// The player's way: the menu's Options button with the arrows and Enter, the language row toggled
// with Enter, Escape back to the menu, which then reads in English; the choice is in options.json.
TEST(LanguageWindow, EnglishChosenOnTheOptionsPageTurnsTheMenuEnglish) {
    if (!XWindow::Available()) GTEST_SKIP() << "needs Xvfb and xdotool (scripts/deps installs them)";
    std::string fontError;
    ASSERT_TRUE(bb::TextRenderer::FontAvailable(&fontError)) << fontError;
    const fs::path dir = e2e::TestFolder("window-language-page");
    const fs::path log = dir / "log.txt", shot = dir / "menu.png";
    // Frame 900 comes 15 s in at the most (frames are paced to 1/60 s): well after the keys.
    XWindow window(dir, "--data-dir " + (dir / "data").string() + " --log-file " + log.string() +
                            " --verbose --screenshot " + shot.string() + " --screenshot-frame 900");
    ASSERT_TRUE(window.HasWindow()) << e2e::ReadFile(dir / "stderr.txt");
    ASSERT_TRUE(XWindow::WaitForLog(log, "Host stand-in: init"));
    const auto pause = [](int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); };
    pause(1500); // the menu takes the keys a little after the host is up
    for (const char* key : {"Down", "Right", "Return"}) { // New game, Settings, Options beside it
        window.Key(key);
        pause(150);
    }
    ASSERT_TRUE(XWindow::WaitForLog(log, "Options shown", 10)) << e2e::ReadFile(log);
    pause(300);
    for (int i = 0; i < 6; ++i) { // from game speed down to the language row
        window.Key("Down");
        pause(120);
    }
    window.Key("Return");
    pause(300);
    window.Key("Escape");
    ASSERT_TRUE(XWindow::WaitForLog(log, "Options hidden", 10)) << e2e::ReadFile(log);
    ASSERT_TRUE(XWindow::WaitForLog(log, "Screenshot", 30)) << e2e::ReadFile(log);
    EXPECT_EQ(window.Quit(), 0);

    const e2e::Picture menu = e2e::LoadPicture(shot);
    ASSERT_TRUE(menu.error.empty()) << menu.error;
    EXPECT_NEAR(e2e::InkWidth(menu, e2e::kMenuNewGame), e2e::RenderedInkWidth("New game", 30), 2);
    const auto options = nlohmann::json::parse(e2e::ReadFile(dir / "data" / "options.json"));
    EXPECT_EQ(options.at("language"), "English");
}

} // namespace
