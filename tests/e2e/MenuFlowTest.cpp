#include "RunBinary.h"

#include <gtest/gtest.h>
#include <regex>

using e2e::CountOf;
using e2e::ReadFile;
using e2e::RunProgram;
using e2e::WriteText;
namespace fs = std::filesystem;

namespace {

// Drives the menu from the keyboard: each run plays `script` in the same data folder.
struct MenuRun {
    fs::path dir;
    explicit MenuRun(const std::string& name) : dir(e2e::TestFolder(name)) {}

    std::string Play(const std::string& script, int frames = 90) {
        WriteText(dir / "input.txt", script);
        const auto r = RunProgram("--headless --dt 0.02 --frames " + std::to_string(frames) + " --data-dir " +
                                      (dir / "data").string() + " --log-file " + (dir / "log.txt").string() +
                                      " --input " + (dir / "input.txt").string(),
                                  dir);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return ReadFile(dir / "log.txt");
    }
};

// The frame of the first log line containing `text`, or -1.
int FrameOf(const std::string& log, const std::string& text) {
    const std::regex line("(\\d+) [IWE] ([^\\n]*)");
    for (auto it = std::sregex_iterator(log.begin(), log.end(), line); it != std::sregex_iterator(); ++it) {
        if ((*it)[2].str().find(text) != std::string::npos) return std::stoi((*it)[1].str());
    }
    return -1;
}

TEST(MenuFlow, NewGameStartsAtOnceTheFirstTimeThenContinueIsOfferedAndNewGameAsks) {
    MenuRun run("menu-flow");
    // Fresh folder: the focus is on New game (Continue is hidden); Enter starts at once.
    std::string log = run.Play("10 key_down return\n11 key_up return\n");
    EXPECT_EQ(FrameOf(log, "Start Game"), 10) << log;
    EXPECT_EQ(FrameOf(log, " E "), -1) << log;
    const std::string prefs = ReadFile(run.dir / "data" / "prefs.json");
    EXPECT_NE(prefs.find("\"BugFirst\": 1"), std::string::npos) << prefs;

    // Second launch: Continue is offered and has the focus; Enter continues without a click sound.
    log = run.Play("10 key_down return\n11 key_up return\n");
    EXPECT_EQ(FrameOf(log, "Start Game"), 10) << log;
    EXPECT_EQ(FrameOf(log, "SOUND_UI_CLICK"), -1) << log;

    // Third launch: down to New game, Enter asks; Enter on the dialog's OK resets after the pop-out.
    WriteText(run.dir / "data" / "dataPlayer.sav", "{\"DieCount\": 5}");
    log = run.Play("10 key_down down\n11 key_up down\n20 key_down return\n21 key_up return\n"
                   "50 key_down return\n51 key_up return\n");
    EXPECT_EQ(FrameOf(log, "SOUND_UI_CLICK"), 20) << log;
    const int start = FrameOf(log, "Start Game");
    EXPECT_GT(start, 50) << "the reset waits for the confirmation\n" << log;
    EXPECT_LT(start, 70) << log;
    EXPECT_FALSE(fs::exists(run.dir / "data" / "dataPlayer.sav")) << "the progress was cleared";
}

TEST(MenuFlow, TheQuitPopupKeepsTheKeysFromTheMenuBehindIt) {
    MenuRun run("menu-modal");
    // Down past Settings to Exit, Enter opens the quit popup; Right and Enter must answer the popup (cancel),
    // never reach New game behind it.
    const std::string log =
        run.Play("10 key_down down\n11 key_up down\n14 key_down down\n15 key_up down\n"
                 "20 key_down return\n21 key_up return\n"
                 "40 key_down right\n41 key_up right\n50 key_down return\n51 key_up return\n",
                 120);
    EXPECT_EQ(FrameOf(log, "Start Game"), -1) << log;
    EXPECT_EQ(CountOf(log, "SOUND_UI_CLICK"), 2) << "Exit, then the popup's cancel\n" << log;
    EXPECT_NE(log.find("Stopped after 120 frames"), std::string::npos) << "cancel does not quit\n" << log;
}

} // namespace
