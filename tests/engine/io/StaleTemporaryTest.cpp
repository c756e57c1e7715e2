// The temporaries a killed run left beside its files are tidied; nothing else is touched.

#include "TempFolder.h"
#include "engine/io/AtomicFile.h"

#include <gtest/gtest.h>
#include <set>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The pid of a process that has ended.
pid_t EndedProcess() {
    // The child leaves through _exit, so it runs none of the exit handlers and flushes none of the
    // buffers it shares with the test process.
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    // Reaped by waitpid, the pid names no process any more; an unreaped zombie would still count
    // as existing.
    return child;
}

TEST(StaleTemporaries, OnlyTheTemporariesOfEndedProcessesAreRemoved) {
    bb::test::TempFolder folder;
    const std::string dead = std::to_string(EndedProcess());
    // The parent outlives this test, so its pid stands for another running process.
    const std::string alive = std::to_string(::getppid());
    const std::string self = std::to_string(::getpid());
    // Each temporary here misses one condition: a live pid, a counter that is not a number, or no
    // ".pid-counter" part.
    const std::set<std::string> kept = {"dataGame.sav",
                                        "prefs.json",
                                        "dataGame.sav." + alive + "-0.tmp",
                                        "dataGame.sav." + self + "-3.tmp",
                                        "dataGame.sav." + dead + "-x.tmp",
                                        "notes-" + dead + ".tmp",
                                        "dataGame.sav.corrupt-1"};
    for (const std::string& name : kept)
        bb::WriteFileAtomic(folder / name, "kept");
    // One-digit and two-digit counters both count, which makes the two removals expected below.
    bb::WriteFileAtomic(folder / ("dataGame.sav." + dead + "-0.tmp"), "stale");
    bb::WriteFileAtomic(folder / ("prefs.json." + dead + "-12.tmp"), "stale");
    EXPECT_EQ(bb::RemoveStaleTemporaries(folder.path()), 2u);
    std::set<std::string> left;
    for (const auto& entry : fs::directory_iterator(folder.path()))
        left.insert(entry.path().filename().string());
    EXPECT_EQ(left, kept);
    // A missing folder yields 0 instead of an exception.
    EXPECT_EQ(bb::RemoveStaleTemporaries(folder / "no-such-folder"), 0u);
}

} // namespace
