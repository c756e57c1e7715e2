/*
 * Runs the built game with different command lines and judges it by its exit code, its error
 * output and the files it leaves behind. Headless supplies the options most tests share and keeps
 * the save data and log inside the test's own folder; each test appends what it is about. The
 * tests cover run length, logging, input scripts, repeatability, frame statistics and refused
 * input. A bad option or input script must exit with 2, a start scene that cannot be loaded with
 * 1. The last test runs the scene checker instead of the game.
 */
#include "RunBinary.h"

#include <gtest/gtest.h>
#include <sstream>
#include <vector>

using e2e::ReadFile;
using e2e::RunProgram;
using e2e::WriteText;

namespace {

// The time step is fixed, and the data and log paths depend only on `dir`, so runs in different
// folders do not share saves or logs.
std::string Headless(const std::filesystem::path& dir) {
    return "--headless --dt 0.02 --data-dir " + (dir / "data").string() + " --log-file " +
           (dir / "log.txt").string();
}

TEST(CommandLine, HeadlessRunStopsAfterItsFramesAndLogsWithFrameNumbers) {
    const auto dir = e2e::TestFolder("frames");
    const auto r = RunProgram(Headless(dir) + " --frames 5", dir);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    const std::string log = ReadFile(dir / "log.txt");
    // A log line begins with its frame number and a level letter: the start is logged at frame 0
    // and the stop at frame 5.
    EXPECT_NE(log.find("0 I Bugbound starting (headless)\n"), std::string::npos) << log;
    EXPECT_NE(log.find("5 I Stopped after 5 frames\n"), std::string::npos) << log;
}

TEST(CommandLine, TheTerminalShowsWarningsAndErrorsUnlessVerbose) {
    const auto dir = e2e::TestFolder("verbose");
    auto r = RunProgram(Headless(dir) + " --frames 5", dir);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err.find(" I "), std::string::npos) << r.err;
    // The same run must have put the line in the log file, which shows that it was held back from
    // the terminal and not simply missing.
    EXPECT_NE(ReadFile(dir / "log.txt").find("0 I Bugbound starting"), std::string::npos);

    r = RunProgram(Headless(dir) + " --frames 5 --verbose", dir);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find("0 I Bugbound starting (headless)\n"), std::string::npos) << r.err;
}

TEST(CommandLine, AQuitEventInTheScriptEndsTheRunThatFrame) {
    const auto dir = e2e::TestFolder("quit");
    // Covers both places for a comment, a line of its own and the end of an event. The quit at
    // frame 4 comes long before the limit of 100, so only the script can have ended the run.
    WriteText(dir / "input.txt", "# press and quit\n2 key_down space\n3 key_up space  # let go\n4 quit\n");
    const auto r = RunProgram(Headless(dir) + " --frames 100 --input " + (dir / "input.txt").string() +
                                  " --record " + (dir / "rec.txt").string(),
                              dir);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(ReadFile(dir / "log.txt").find("4 I Stopped after 4 frames"), std::string::npos);
    const std::string recorded = ReadFile(dir / "rec.txt");
    // The three events must follow each other directly, so the recording may not carry over the
    // comment after key_up.
    EXPECT_NE(recorded.find("2 key_down space\n3 key_up space\n4 quit\n"), std::string::npos) << recorded;
}

TEST(CommandLine, SameCommandTwiceGivesTheSameLog) {
    const auto a = e2e::TestFolder("det-a"), b = e2e::TestFolder("det-b");
    // Both runs read this one script. The logs are compared whole, so a line that printed the
    // run's folder or the time of day would break the test.
    WriteText(a / "input.txt", "1 key_down d\n30 key_up d\n");
    ASSERT_EQ(
        RunProgram(Headless(a) + " --frames 60 --seed 7 --input " + (a / "input.txt").string(), a).exitCode,
        0);
    ASSERT_EQ(
        RunProgram(Headless(b) + " --frames 60 --seed 7 --input " + (a / "input.txt").string(), b).exitCode,
        0);
    EXPECT_EQ(ReadFile(a / "log.txt"), ReadFile(b / "log.txt"));
}

TEST(CommandLine, AnotherRunOfTheSameNewGameGivesTheSameLogAndTheSameSaveFiles) {
    // New game, the opening conversation tapped through (its end saves the player), then the
    // character runs right for a while.
    std::string script = "10 key_down return\n12 key_up return\n";
    // Taps start at frames 20, 26 and so on up to 188, each released one frame later. The last
    // release is at 189, before the right key goes down at 200.
    for (int frame = 20; frame < 190; frame += 6)
        script += std::to_string(frame) + " key_down x\n" + std::to_string(frame + 1) + " key_up x\n";
    script += "200 key_down right\n";
    std::vector<std::filesystem::path> runs = {e2e::TestFolder("det-save-a"), e2e::TestFolder("det-save-b")};
    for (const auto& dir : runs) {
        WriteText(dir / "input.txt", script);
        ASSERT_EQ(
            RunProgram(Headless(dir) + " --frames 330 --seed 3 --input " + (dir / "input.txt").string(), dir)
                .exitCode,
            0);
    }
    EXPECT_EQ(ReadFile(runs[0] / "log.txt"), ReadFile(runs[1] / "log.txt"));
    for (const char* name : {"dataPlayer.sav", "prefs.json"}) {
        const std::string saved = ReadFile(runs[0] / "data" / name);
        // Two empty results would compare equal below, so the file must first be shown to have
        // content.
        EXPECT_FALSE(saved.empty()) << name;
        EXPECT_EQ(saved, ReadFile(runs[1] / "data" / name)) << name;
    }
}

TEST(CommandLine, FrameStatsHaveALinePerFrameAndASummaryAndAnFpsCapPacesAHeadlessRun) {
    const auto dir = e2e::TestFolder("frame-stats");
    const auto r = RunProgram(
        Headless(dir) + " --frames 12 --fps 50 --frame-stats " + (dir / "stats.txt").string(), dir);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::istringstream in(ReadFile(dir / "stats.txt"));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    ASSERT_EQ(lines.size(), 14u);
    EXPECT_EQ(lines[0].rfind("# frame\tinterval\twork\tpresent\twrites\tsleep", 0), 0u) << lines[0];
    EXPECT_EQ(lines[13].rfind("# frames 12  work mean ", 0), 0u) << lines[13];
    double intervals = 0;
    // Frame 1 is left out of the mean; frames 2 to 12 give the 11 intervals that the sum is
    // divided by.
    for (int frame = 2; frame <= 12; ++frame) {
        std::istringstream fields(lines[frame]);
        int number = 0;
        double interval = 0;
        fields >> number >> interval;
        EXPECT_EQ(number, frame);
        intervals += interval;
    }
    // Intervals are in microseconds: 50 fps means 20000 each. The mean may be 10 percent shorter,
    // or up to twice as long on a slow machine.
    EXPECT_GT(intervals / 11, 18000.0) << "about 20 ms a frame at 50 fps";
    EXPECT_LT(intervals / 11, 40000.0);
}

// `args` is appended to --headless, and `mentions` is the text the error line must contain.
struct BadArgs {
    const char* args;
    const char* mentions;
};

TEST(CommandLine, BadOptionsExitWithTwoAndOneLineNamingThem) {
    const BadArgs cases[] = {
        {"--bogus", "--bogus"},
        {"--frames x", "--frames"},
        {"--frames -3", "--frames"},
        {"--dt 0", "--dt"},
        {"--dt fast", "--dt"},
        {"--seed many", "--seed"},
        {"--input /nonexistent/input.txt", "--input"},
        {"--fps -1", "--fps"},
        {"--fps 5000", "--fps"},
        {"--frame-stats /nonexistent/stats.txt", "--frame-stats"},
        {"--record-leg", "--record-leg"},
        {"--record-leg --record /tmp/unused-leg.txt --input tests/route/start.txt", "--record-leg"},
    };
    for (const BadArgs& c : cases) {
        SCOPED_TRACE(c.args);
        const auto dir = e2e::TestFolder("badopt");
        const auto r = RunProgram(std::string("--headless ") + c.args, dir);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_NE(r.err.find(c.mentions), std::string::npos) << r.err;
        // Exactly one newline means a single message, with no usage text or follow-up errors after
        // it.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
}

TEST(CommandLine, AnInputScriptWithABadLineIsRejectedBeforeTheRun) {
    const auto dir = e2e::TestFolder("badscript");
    WriteText(dir / "input.txt", "1 key_down space\n\n3 key_dwn space\n");
    const auto r = RunProgram(Headless(dir) + " --frames 5 --input " + (dir / "input.txt").string(), dir);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("line 3"), std::string::npos) << r.err;
    // No start message in the log shows that the script is refused before the game starts up.
    EXPECT_EQ(ReadFile(dir / "log.txt").find("Bugbound starting"), std::string::npos);
}

// Builds a minimal assets folder whose only fault is a component type that does not exist. The
// options themselves are valid, so the exit code is 1 and not 2.
TEST(CommandLine, ABrokenStartSceneIsReportedAndExitsNonZero) {
    const auto dir = e2e::TestFolder("badscene");
    std::filesystem::create_directories(dir / "assets" / "scenes");
    WriteText(dir / "assets" / "project.json", R"({"layers": ["Default"]})");
    WriteText(dir / "assets" / "scenes" / "Persistent.json",
              R"({"objects": [{"id": "x", "components": [{"type": "Nope"}]}]})");
    const auto r = RunProgram(Headless(dir) + " --frames 5 --assets " + (dir / "assets").string(), dir);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(ReadFile(dir / "log.txt").find("object \"x\", component Nope: unknown component type"),
              std::string::npos);
}

TEST(SceneCheck, TheShippedAssetsLoadCleanly) {
    const auto dir = e2e::TestFolder("scenecheck");
    const auto r = RunProgram("", dir, BUGBOUND_SCENECHECK);
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_NE(r.out.find("0 problem(s)"), std::string::npos) << r.out;
}

} // namespace
