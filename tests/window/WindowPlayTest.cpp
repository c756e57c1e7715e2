// The real window under its own X server: it opens, takes real keys, and closes cleanly.

#include "window/XWindow.h"

#include <gtest/gtest.h>

namespace {

using e2e::XWindow;

TEST(Window, OpensTakesKeysAndQuitsCleanlyOnClose) {
    if (!XWindow::Available()) GTEST_SKIP() << "needs Xvfb and xdotool (scripts/deps installs them)";
    const auto dir = e2e::TestFolder("window-basic");
    const auto log = dir / "log.txt";
    XWindow window(dir,
                   "--data-dir " + (dir / "data").string() + " --log-file " + log.string() + " --verbose");
    ASSERT_TRUE(window.HasWindow()) << e2e::ReadFile(dir / "stderr.txt");
    ASSERT_TRUE(XWindow::WaitForLog(log, "Host stand-in: init")) << e2e::ReadFile(log);

    // Real keys reach the menu: with no save, Enter on the first button starts a new game.
    EXPECT_TRUE(window.KeyUntilLogged("Return", log, "Start Game")) << e2e::ReadFile(log);
    EXPECT_TRUE(XWindow::WaitForLog(log, "SOUND_UI_CLICK", 1)) << e2e::ReadFile(log);

    EXPECT_EQ(window.Quit(), 0) << e2e::ReadFile(log);
}

} // namespace
