// A phone emulated in the real window: the mouse is the one finger that drives the touch controls.

#include "window/XWindow.h"

#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <thread>

namespace {

using e2e::XWindow;

void Pause(int milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

// Taps the top middle of the screen, away from every control, until the log has started `lines`
// conversation lines in all, then a few more times to finish the last one.
void TapThroughConversation(XWindow& window, const std::filesystem::path& log, int lines) {
    for (int i = 0; i < 150 && e2e::CountOf(e2e::ReadFile(log), " I Start\n") < lines; ++i) {
        window.Click(640, 60);
        Pause(100);
    }
    for (int i = 0; i < 4; ++i) {
        window.Click(640, 60);
        Pause(150);
    }
}

TEST(PhoneWindow, TheMouseAsAFingerWalksWithTheStickAndJumpsWithTheButton) {
    if (!XWindow::Available()) GTEST_SKIP() << "needs Xvfb and xdotool (scripts/deps installs them)";
    const auto dir = e2e::TestFolder("window-phone");
    const auto log = dir / "log.txt";
    XWindow window(dir, "--platform iphone --size 1280x720 --data-dir " + (dir / "data").string() +
                            " --log-file " + log.string());
    ASSERT_TRUE(window.HasWindow()) << e2e::ReadFile(dir / "stderr.txt");
    ASSERT_TRUE(XWindow::WaitForLog(log, "Host stand-in: init")) << e2e::ReadFile(log);

    // A phone shows only Login until the host answers; then New game stands in the same place.
    window.Click(640, 360);
    ASSERT_TRUE(XWindow::WaitForLog(log, "Host stand-in: login (succeeds", 10)) << e2e::ReadFile(log);
    Pause(1000);
    window.Click(640, 360);
    ASSERT_TRUE(XWindow::WaitForLog(log, "Start Game", 10)) << e2e::ReadFile(log);
    Pause(1000);
    TapThroughConversation(window, log, 6); // the opening conversation
    EXPECT_TRUE(XWindow::WaitForLog(log, "(640.00, 660.00)", 5)) << "a tap reached the controls\n"
                                                                 << e2e::ReadFile(log);

    // Down in the stick's part of the screen (the left 28 %), dragged right and held: the
    // character walks to the room's save point.
    window.MoveTo(200, 400);
    window.MouseDown();
    Pause(150);
    for (int x = 210; x <= 280; x += 10) {
        window.MoveTo(x, 400);
        Pause(30);
    }
    EXPECT_TRUE(XWindow::WaitForLog(log, ", 320.00)", 5)) << e2e::ReadFile(log);
    EXPECT_TRUE(XWindow::WaitForLog(log, "SOUND_SAVE_POINT", 10)) << "walked with the stick\n"
                                                                  << e2e::ReadFile(log);
    window.MouseUp();
    TapThroughConversation(window, log, 9); // the first save point's three lines

    // The jump button, at the right, a third of the way up.
    window.Click(1087, 413);
    EXPECT_TRUE(XWindow::WaitForLog(log, "SOUND_JUMP", 10)) << e2e::ReadFile(log);
    EXPECT_EQ(e2e::CountOf(e2e::ReadFile(log), " E "), 0) << e2e::ReadFile(log);

    EXPECT_EQ(window.Quit(), 0) << e2e::ReadFile(log);
}

} // namespace
