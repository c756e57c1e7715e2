// A fatal signal leaves crash-<time>.log in the data folder (the signal, the last log lines, the
// stack) and the save files as they were; the process still ends by that signal.

#include "RunBinary.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <thread>
#include <vector>

// POSIX leaves it to the program to declare this. Start hands it to posix_spawn, so the child
// inherits this process's environment.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// Starts the binary with `args` and returns its process id (0 on failure).
pid_t Start(const std::vector<std::string>& args, const fs::path& folder) {
    // These strings own the text that `argv` points into, so the vector must stay unchanged until
    // the spawn is done.
    std::vector<std::string> all{BUGBOUND_BINARY};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : all)
        argv.push_back(a.data());
    // The argument list has to end with a null pointer.
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // Descriptor 2 is the child's error output; the test reads this file for the crash notice.
    posix_spawn_file_actions_addopen(&files, 2, (folder / "stderr.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    pid_t pid = 0;
    // The SDL variables must be set before this call, which passes the environment on. posix_spawn
    // returns its error number directly, and 0 means success.
    const int error = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    return error == 0 ? pid : 0;
}

// Waits until `file` holds `text`, for at most 30 seconds.
bool WaitFor(const fs::path& file, const std::string& text) {
    // 3000 rounds of 10 ms make the 30 seconds.
    for (int i = 0; i < 3000; ++i) {
        if (e2e::ReadFile(file).find(text) != std::string::npos) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

// Starts the game directly because the test needs its process id to send the signal and its raw
// wait status afterwards.
TEST(CrashLog, AFatalSignalWritesACrashLogAndLeavesTheSavesIntact) {
    const fs::path fixtures = fs::path(BUGBOUND_SOURCE_DIR) / "tests/game/persistence/fixtures";
    const char* saves[] = {"dataGame.sav", "dataPlayer.sav", "dataSetting.sav"};
    for (int signal : {SIGSEGV, SIGABRT}) {
        SCOPED_TRACE(signal);
        const fs::path dir = e2e::TestFolder("crash-" + std::to_string(signal));
        const fs::path data = dir / "data";
        fs::create_directories(data);
        for (const char* save : saves)
            fs::copy_file(fixtures / save, data / save);
        // The huge frame count keeps the run from ending by itself before the signal arrives.
        const pid_t pid = Start({"--headless", "--dt", "0.0166667", "--frames", "1000000", "--data-dir",
                                 data.string(), "--log-file", (dir / "log.txt").string()},
                                dir);
        ASSERT_NE(pid, 0);
        // The result is only checked after waitpid: an assertion here would leave the test early
        // with the child still running.
        const bool up = WaitFor(dir / "log.txt", "Host stand-in: init");
        ::kill(pid, signal);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(up) << e2e::ReadFile(dir / "stderr.txt");
        // True only if a signal ended the process; a crash handler that finished with a normal
        // exit would fail here.
        ASSERT_TRUE(WIFSIGNALED(status));
        EXPECT_EQ(WTERMSIG(status), signal); // ended as the signal would end it

        std::vector<fs::path> crashes;
        // The file name contains the time, so it is found by its prefix.
        for (const auto& entry : fs::directory_iterator(data)) {
            if (entry.path().filename().string().rfind("crash-", 0) == 0) crashes.push_back(entry.path());
        }
        ASSERT_EQ(crashes.size(), 1u);
        EXPECT_EQ(crashes[0].extension(), ".log");
        const std::string report = e2e::ReadFile(crashes[0]);
        EXPECT_EQ(report.rfind("Bugbound crashed: ", 0), 0u) << report;
        EXPECT_NE(report.find(signal == SIGSEGV ? "SIGSEGV" : "SIGABRT"), std::string::npos) << report;
        const std::size_t lines = report.find("Last log lines:\n"), stack = report.find("\nStack:\n  ");
        ASSERT_NE(lines, std::string::npos) << report;
        ASSERT_NE(stack, std::string::npos) << report;
        // The search starts at the heading, so the line must appear after it.
        EXPECT_NE(report.find(" I Load GameData Done\n", lines), std::string::npos) << report;
        // A missing line fails too, since npos is larger than any offset.
        EXPECT_LT(report.find("Host stand-in: init"), stack);
        EXPECT_NE(e2e::ReadFile(dir / "stderr.txt").find("crashed; see " + crashes[0].string()),
                  std::string::npos);
        // The saves must still equal the fixtures byte for byte.
        for (const char* save : saves)
            EXPECT_EQ(e2e::ReadFile(data / save), e2e::ReadFile(fixtures / save)) << save;
    }
}

} // namespace
