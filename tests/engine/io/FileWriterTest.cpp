#include "engine/io/FileWriter.h"

#include "TempFolder.h"
#include "engine/core/Engine.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Log.h"
#include "engine/io/Preferences.h"

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <map>
#include <mutex>
#include <random>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace bb {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using test::ReadText;
using test::TempFolder;

// A disk for the writer thread: it records every write it is asked for, can hold the writer inside
// a write until released, can be slowed down, and fails the files it is told to and every content
// that ends in '!'.
class Disk {
public:
    WriteFunction function() {
        return [this](const fs::path& path, std::string_view bytes) { return Write(path, bytes); };
    }
    void Hold() {
        std::lock_guard lock(m_mutex);
        m_held = true;
    }
    void Release() {
        {
            std::lock_guard lock(m_mutex);
            m_held = false;
        }
        m_changed.notify_all();
    }
    std::size_t started() {
        std::lock_guard lock(m_mutex);
        return m_started;
    }
    // Waits until `count` writes have begun.
    void WaitForStarted(std::size_t count) {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [&] { return m_started >= count; });
    }
    void Fail(const std::string& name, bool fail) {
        std::lock_guard lock(m_mutex);
        m_failing[name] = fail;
    }
    void SetDelay(std::chrono::milliseconds delay) { m_delay = delay; }
    // "name=content" for each write made, in order.
    std::vector<std::string> writes() {
        std::lock_guard lock(m_mutex);
        return m_writes;
    }

private:
    WriteResult Write(const fs::path& path, std::string_view bytes) {
        std::unique_lock lock(m_mutex);
        ++m_started;
        m_changed.notify_all();
        m_changed.wait(lock, [&] { return !m_held; });
        const std::string name = path.filename().string();
        m_writes.push_back(name + "=" + std::string(bytes));
        const bool fail = m_failing[name] || bytes.ends_with('!');
        lock.unlock();
        std::this_thread::sleep_for(m_delay);
        if (fail) return {false, "the disk is full"};
        return WriteFileAtomic(path, bytes);
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_held = false;
    std::size_t m_started = 0;
    std::map<std::string, bool> m_failing;
    std::vector<std::string> m_writes;
    std::chrono::milliseconds m_delay{0};
};

struct Logged {
    std::uint64_t frame;
    LogLevel level;
    std::string text;
    bool operator==(const Logged&) const = default;
};

class FileWriterTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::Reset();
        Log::SetStderrEnabled(false);
        Log::SetMainThread();
        Log::Subscribe([this](const LogMessage& m) {
            logged.push_back({frame, m.level, m.text});
            onMainThread = onMainThread && std::this_thread::get_id() == mainThread;
        });
    }
    void TearDown() override { Log::Reset(); }

    FileWriterConfig Config(std::uint64_t lag = 30, bool deterministic = false) {
        return {disk.function(), lag, deterministic};
    }
    void BeginFrame(FileWriter& writer, std::uint64_t f) {
        frame = f;
        writer.BeginFrame(f);
    }

    // The log of a fixed sequence of frames and requests; the disk takes `delay` per write, or with
    // `holdUntil` holds the writer until that frame.
    std::vector<Logged> RunScript(std::chrono::milliseconds delay, bool deterministic,
                                  std::uint64_t holdUntil = 0) {
        disk.SetDelay(delay);
        if (holdUntil > 0) disk.Hold();
        logged.clear();
        const std::size_t startedBefore = disk.started();
        {
            FileWriter writer({disk.function(), 5, deterministic});
            for (std::uint64_t f = 1; f <= 40; ++f) {
                frame = f;
                if (f == holdUntil) disk.Release();
                writer.BeginFrame(f);
                if (f == 2 || f == 3 || f == 4 || f == 20 || f == 21) {
                    writer.Write(temp / "a", std::to_string(f) + (f == 3 || f == 4 ? "!" : ""));
                    writer.Write(temp / "b", std::to_string(f));
                }
                // A held disk holds a=2 itself: the writer thread, however late it starts, has it
                // before a=3 comes (otherwise a=3 would replace it while waiting).
                if (f == 2 && holdUntil > 0) disk.WaitForStarted(startedBefore + 1);
            }
            frame = 99;
        }
        return logged;
    }

    TempFolder temp;
    Disk disk;
    std::vector<Logged> logged;
    std::uint64_t frame = 0;
    std::thread::id mainThread = std::this_thread::get_id();
    bool onMainThread = true;
};

// ---- order -------------------------------------------------------------------------------------

TEST_F(FileWriterTest, TheNewestContentReplacesTheWaitingOneUnlessDeterministicAndOrderIsKept) {
    struct Case {
        bool deterministic;
        std::vector<std::string> writes;
        std::uint64_t replaced;
    };
    const Case cases[] = {{false, {"a=1", "a=3", "b=2"}, 2}, {true, {"a=1", "a=2", "b=1", "a=3", "b=2"}, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.deterministic);
        Disk disk;
        FileWriter writer({disk.function(), 30, c.deterministic});
        disk.Hold();
        writer.Write(temp / "a", "1");
        disk.WaitForStarted(1); // the thread is inside the write of a=1
        writer.Write(temp / "a", "2");
        writer.Write(temp / "b", "1");
        writer.Write(temp / "a", "3");
        writer.Write(temp / "b", "2");
        disk.Release();
        writer.Flush();
        EXPECT_EQ(disk.writes(), c.writes);
        EXPECT_EQ(ReadText(temp / "a"), "3");
        EXPECT_EQ(ReadText(temp / "b"), "2");
        EXPECT_EQ(writer.stats().requested, 5u);
        EXPECT_EQ(writer.stats().replaced, c.replaced);
    }
}

TEST_F(FileWriterTest, UnderAFloodOfRequestsNoFileEverGetsAnOlderContentAfterANewerOne) {
    FileWriter writer(Config());
    const char* names[] = {"a", "b", "c"};
    for (int version = 1; version <= 3000; ++version) {
        writer.Write(temp / names[version % 3], std::to_string(version));
        if (version % 500 == 0) std::this_thread::sleep_for(1ms); // let some through
    }
    writer.Flush();
    std::map<std::string, int> last;
    for (const std::string& write : disk.writes()) {
        const std::string name = write.substr(0, 1);
        const int version = std::stoi(write.substr(2));
        EXPECT_GT(version, last[name]) << write;
        last[name] = version;
    }
    EXPECT_EQ(ReadText(temp / "a"), "3000");
    EXPECT_EQ(ReadText(temp / "b"), "2998");
    EXPECT_EQ(ReadText(temp / "c"), "2999");
    EXPECT_LT(disk.writes().size(), 3000u) << "waiting requests were replaced";
}

// ---- skipping ----------------------------------------------------------------------------------

TEST_F(FileWriterTest, ContentEqualToTheFilesLastWrittenContentIsSkipped) {
    struct Step {
        const char* file;
        const char* content;
        bool failing;
        bool written;
    };
    const Step steps[] = {
        {"a", "x", false, true}, {"a", "x", false, false}, // unchanged
        {"b", "x", false, true},                           // the same bytes for another file
        {"a", "y", false, true}, {"a", "x", false, true},  // back to an older content: written
        {"a", "z", true, true},  {"a", "z", true, true},   // a failed write is tried again
        {"a", "x", false, true},                           // after a failure the file is unknown
    };
    FileWriter writer(Config());
    std::size_t writes = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(fmt::format("{}={}", s.file, s.content));
        disk.Fail(s.file, s.failing);
        writer.Write(temp / s.file, s.content);
        writer.Flush();
        if (s.written) ++writes;
        EXPECT_EQ(disk.writes().size(), writes);
    }
    EXPECT_EQ(writer.stats().skipped, 1u);
    EXPECT_EQ(ReadText(temp / "a"), "x");
}

TEST_F(FileWriterTest, ARememberedContentIsSkippedUnlessAWriteOfTheFileWaits) {
    FileWriter writer(Config());
    writer.Remember(temp / "a", "read");
    writer.Write(temp / "a", "read"); // written back unchanged
    writer.Flush();
    EXPECT_TRUE(disk.writes().empty());
    writer.Write(temp / "a", "changed");
    writer.Flush();
    EXPECT_EQ(disk.writes().size(), 1u);

    // A file with a write under way holds neither content for sure: the remembered one is dropped.
    disk.Hold();
    writer.Write(temp / "b", "new");
    disk.WaitForStarted(2);
    writer.Remember(temp / "b", "old");
    disk.Release();
    writer.Flush();
    writer.Write(temp / "b", "old");
    writer.Flush();
    EXPECT_EQ(disk.writes().size(), 3u);
    EXPECT_EQ(ReadText(temp / "b"), "old");
    EXPECT_EQ(writer.stats().skipped, 1u);
}

// ---- forgetting --------------------------------------------------------------------------------

TEST_F(FileWriterTest, ForgetFinishesTheWriteUnderWayDropsTheWaitingOneAndTheLastContent) {
    FileWriter writer(Config());
    disk.Hold();
    writer.Write(temp / "a", "1");
    disk.WaitForStarted(1);
    writer.Write(temp / "a", "2");
    writer.Write(temp / "b", "1");
    std::thread release([this] {
        std::this_thread::sleep_for(30ms);
        disk.Release();
    });
    writer.Forget(temp / "a"); // waits for a=1
    release.join();
    EXPECT_EQ(ReadText(temp / "a"), "1");
    fs::remove(temp / "a"); // what New game does next
    writer.Flush();
    EXPECT_FALSE(fs::exists(temp / "a")) << "the dropped a=2 never brings it back";
    EXPECT_EQ(disk.writes(), (std::vector<std::string>{"a=1", "b=1"}));

    writer.Write(temp / "a", "1"); // equal to the forgotten content: written all the same
    writer.Flush();
    EXPECT_EQ(ReadText(temp / "a"), "1");
    writer.Forget(temp / "never-written"); // nothing to do
}

// ---- reports -----------------------------------------------------------------------------------

TEST_F(FileWriterTest, AFailureIsLoggedOnTheMainThreadAtItsReportFrameOrAtAFlushOfItsFile) {
    FileWriter writer(Config(10, true));
    const std::string error = fmt::format("Cannot save {}: the disk is full", (temp / "a").string());
    BeginFrame(writer, 1);
    writer.Write(temp / "a", "1!");
    writer.Write(temp / "b", "1");
    for (std::uint64_t f = 2; f <= 10; ++f)
        BeginFrame(writer, f);
    std::this_thread::sleep_for(5ms); // long done, but not reported before its frame
    EXPECT_TRUE(logged.empty());
    BeginFrame(writer, 11);
    EXPECT_EQ(logged, (std::vector<Logged>{{11, LogLevel::Error, error}}));
    EXPECT_EQ(ReadText(temp / "b"), "1");

    writer.Write(temp / "a", "2!");
    writer.Write(temp / "b", "2!");
    writer.Flush(temp / "a"); // a's report at once, b's at its frame
    EXPECT_EQ(logged.size(), 2u);
    EXPECT_EQ(logged.back().text, error);
    writer.Flush();
    EXPECT_EQ(logged.size(), 3u);
    EXPECT_NE(logged.back().text.find((temp / "b").string()), std::string::npos);
    EXPECT_FALSE(fs::exists(temp / "a")) << "a failed write leaves the old state";
    EXPECT_EQ(ReadText(temp / "b"), "1");
    EXPECT_TRUE(onMainThread);
}

TEST_F(FileWriterTest, DeterministicReportsComeAtTheSameFramesHoweverSlowTheDisk) {
    const std::string error = fmt::format("Cannot save {}: the disk is full", (temp / "a").string());
    const std::vector<Logged> fast = RunScript(0ms, true);
    EXPECT_EQ(fast, (std::vector<Logged>{{8, LogLevel::Error, error}, {9, LogLevel::Error, error}}));
    EXPECT_EQ(RunScript(15ms, true), fast);
    EXPECT_EQ(ReadText(temp / "a"), "21");

    // Otherwise the frames follow the disk. Here the disk is held on a=2 until a=20 has replaced the
    // failing contents, which are never written: no report is left.
    EXPECT_TRUE(RunScript(0ms, false, 30).empty());
    EXPECT_EQ(ReadText(temp / "a"), "21");
}

// ---- the engine --------------------------------------------------------------------------------

TEST_F(FileWriterTest, TheEngineWaitsForItsWritesAtQuitAndPreferencesGoThroughIt) {
    disk.SetDelay(40ms);
    DataFolder::SetOverride(temp.path());
    Preferences::Reset();
    {
        EngineConfig config;
        config.files = Config();
        Engine engine(config);
        engine.Step(0.02);
        engine.files().Write(temp / "save", "kept");
        Preferences::SetInt("volume", 3);
        EXPECT_FALSE(fs::exists(temp / "save")) << "the frame did not wait";
        engine.Quit();
        EXPECT_EQ(ReadText(temp / "save"), "kept");
        EXPECT_EQ(ReadText(temp / "prefs.json"), "{\n  \"volume\": 3\n}\n");

        Preferences::SetInt("volume", 4);
        Preferences::Load(); // a read waits for the queued write of its file
        EXPECT_EQ(Preferences::GetInt("volume"), 4);
        engine.files().Write(temp / "late", "also kept");
    }
    EXPECT_EQ(ReadText(temp / "late"), "also kept") << "and when it is destroyed";
    Preferences::SetInt("volume", 5); // no engine: written on the spot
    EXPECT_EQ(ReadText(temp / "prefs.json"), "{\n  \"volume\": 5\n}\n");
    Preferences::Reset();
    DataFolder::Reset();
}

// ---- a kill ------------------------------------------------------------------------------------

// Version `n` of a file: large enough that a torn write would show.
std::string Version(int n) {
    std::string text = fmt::format("version {}\n", n);
    for (int line = 0; line < 2000; ++line)
        text += fmt::format("{:08x} {}\n", line * 2654435761u + static_cast<unsigned>(n), n);
    return text + "end\n";
}

// Keeps three files' writes queued until killed; says "r" on `ready` once each exists.
[[noreturn]] void WriteUntilKilled(const fs::path& folder, int ready) {
    FileWriter writer({{}, 30, false});
    for (int file = 0; file < 3; ++file)
        writer.Write(folder / fmt::format("save{}", file), Version(0));
    writer.Flush();
    if (::write(ready, "r", 1) != 1) ::_exit(2);
    for (int n = 1;; ++n) {
        writer.Write(folder / fmt::format("save{}", n % 3), Version(n));
        if (n % 64 == 0) std::this_thread::sleep_for(100us); // requests still outpace the disk
    }
}

TEST_F(FileWriterTest, AProcessKilledWithWritesQueuedLeavesEveryFileWholeInItsOldOrNewVersion) {
    std::mt19937 random(12345);
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        TempFolder folder;
        int pipeEnds[2];
        ASSERT_EQ(::pipe(pipeEnds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeEnds[0]);
            WriteUntilKilled(folder.path(), pipeEnds[1]);
        }
        ::close(pipeEnds[1]);
        char said = 0;
        ASSERT_EQ(::read(pipeEnds[0], &said, 1), 1);
        ::close(pipeEnds[0]);
        std::this_thread::sleep_for(std::chrono::milliseconds(5 + random() % 60));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));

        for (int file = 0; file < 3; ++file) {
            const std::string text = ReadText(folder / fmt::format("save{}", file));
            int n = -1;
            ASSERT_EQ(std::sscanf(text.c_str(), "version %d", &n), 1) << "file " << file;
            EXPECT_EQ(n % 3, n == 0 ? 0 : file);
            EXPECT_EQ(text, Version(n)) << "file " << file << " is torn";
        }
    }
}

} // namespace
} // namespace bb
