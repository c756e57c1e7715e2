// The real binary with the host in Java (--host jvm): the phone's menu logs in through the Java
// stand-in and reaches the chapter; a login that fails in Java keeps the menu gated; a VM that
// cannot start says so in one line.

#include "e2e/RunBinary.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {

using e2e::CountOf;
using e2e::ReadFile;

struct PhoneRun {
    std::filesystem::path dir;
    std::string log;
    e2e::RunResult result;

    PhoneRun(const std::string& name, const std::string& hostArgs, const std::string& script, int frames) {
        ::setenv("JAVA_TOOL_OPTIONS", "-Xcheck:jni", 1); // the VM checks every JNI call the game makes
        dir = e2e::TestFolder(name);
        e2e::WriteText(dir / "input.txt", script);
        // Paced at 60 frames a second: the Java host answers on its own clock, half a second later.
        result = e2e::RunProgram("--headless --platform android --host jvm " + hostArgs +
                                     " --fps 60 --frames " + std::to_string(frames) + " --input " +
                                     (dir / "input.txt").string() + " --data-dir " + (dir / "data").string() +
                                     " --log-file " + (dir / "log.txt").string(),
                                 dir);
        log = ReadFile(dir / "log.txt");
    }
};

// The login button, then (once the host has answered) New game, both in the middle of the screen.
const std::string kLoginThenNewGame = "20 touch_down 0 640 360\n22 touch_up 0\n"
                                      "wait_log Host message LoginStatus\n"
                                      "10 touch_down 0 640 360\n12 touch_up 0\n";

TEST(JvmHost, ThePhoneMenuLogsInThroughJavaAndReachesTheChapter) {
    PhoneRun run("jvm-login", "", kLoginThenNewGame, 240);
    ASSERT_EQ(run.result.exitCode, 0) << run.result.err << run.log;
    EXPECT_EQ(CountOf(run.log, "Host message LoginStatus to \"MenuUI\""), 1) << run.log;
    EXPECT_EQ(CountOf(run.log, "Start Game"), 1) << run.log;
    EXPECT_EQ(CountOf(run.log, " W "), 0) << run.log;
    EXPECT_EQ(CountOf(run.log, " E "), 0) << run.log;
    EXPECT_EQ((run.result.out + run.result.err).find("WARNING"), std::string::npos)
        << run.result.out << run.result.err;
}

TEST(JvmHost, ALoginThatFailsInJavaKeepsTheMenuGated) {
    PhoneRun run("jvm-login-fail", "--host-login fail", kLoginThenNewGame, 180);
    ASSERT_EQ(run.result.exitCode, 0) << run.result.err << run.log;
    // The second tap finds the login button still there and asks again; it fails again.
    EXPECT_EQ(CountOf(run.log, "Host message LoginStatus"), 2) << run.log;
    EXPECT_EQ(CountOf(run.log, "Start Game"), 0) << run.log;
}

TEST(JvmHost, AClassPathWithoutTheEnginesPlayerClassStopsTheStartInOneLine) {
    ::unsetenv("JAVA_TOOL_OPTIONS"); // the VM would say it picked them up
    const auto dir = e2e::TestFolder("jvm-bad-classpath");
    const e2e::RunResult r =
        e2e::RunProgram("--headless --host jvm --host-classpath " + (dir / "nothing").string() +
                            " --frames 5 --data-dir " + (dir / "data").string(),
                        dir);
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(
        r.err.find("--host jvm: Java VM: the engine's player class org.bugbound.engine.BugboundPlayer is "
                   "not on the class path"),
        std::string::npos)
        << r.err;
    EXPECT_EQ(CountOf(r.err, "\n"), 1) << r.err;
}

} // namespace
