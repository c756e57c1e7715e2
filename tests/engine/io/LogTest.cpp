/*
 * Drives the static Log through its sinks and its subscribers and compares the exact text and
 * order of what arrives. A message goes to the file, stderr and line observer at once on whatever
 * thread logs it, while subscribers hear it only on the main thread, so messages from other
 * threads wait for DeliverQueued. Since the state belongs to the process and not to an object, the
 * fixture resets it around each test and then claims the main thread.
 */
#include "engine/io/Log.h"

#include "TempFolder.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace bb {
namespace {

using test::ReadText;
using test::TempFolder;
using test::WriteText;

// `text` without the stack trace lines of errors and exceptions (StackTraceTest looks at those).
std::string WithoutTraces(const std::string& text) {
    // Copies line by line, keeping each newline, and leaves out those that begin with four spaces
    // and "at ". Continuation lines of a message are indented by two spaces and so stay in.
    std::string out;
    std::size_t at = 0;
    while (at < text.size()) {
        // A last line without a newline makes find return npos, and the minimum then ends it at
        // the last character. In "a\nb" the second line starts at 2, end becomes 2, and "b" is
        // copied.
        const std::size_t end = std::min(text.find('\n', at), text.size() - 1);
        if (text.compare(at, 7, "    at ") != 0) out += text.substr(at, end - at + 1);
        at = end + 1;
    }
    return out;
}

// The recorder and the temporary folder live here, so subscribers made by Record hold a pointer to
// the fixture and must be gone before it is destroyed.
class LogTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::Reset();
        Log::SetStderrEnabled(false);
        // Has to follow Reset, which forgets the main thread; otherwise the first thread to log
        // would take that role.
        Log::SetMainThread();
    }
    // Drops subscribers that refer to the fixture or to locals of the test, and closes the file
    // before the folder goes away.
    void TearDown() override { Log::Reset(); }

    // Subscribes a recorder that appends "<tag>:<text>" for each message.
    int Record(const std::string& tag) {
        // The tag is captured by value because the subscriber outlives this call. The returned id
        // is what Unsubscribe takes.
        return Log::Subscribe([this, tag](const LogMessage& m) { seen.push_back(tag + ":" + m.text); });
    }

    TempFolder temp;
    std::vector<std::string> seen;
};

TEST_F(LogTest, FileLinesCarryFrameLetterAndMessage) {
    const auto file = temp / "run.log";
    ASSERT_TRUE(Log::OpenFile(file));
    struct Case {
        std::uint64_t frame;
        void (*write)();
    };
    // The rows cover the largest 64-bit frame number, braces without arguments, which are not
    // treated as a format, and line breaks. In row 7 "\r\n" counts as one break, the empty line in
    // the middle is kept as two spaces, and the break at the end adds no line.
    const Case cases[] = {
        {0, [] { Log::Info("info"); }},
        {1, [] { Log::Warning("warning"); }},
        {2, [] { Log::Error("error"); }},
        {3, [] { Log::Assert("assert"); }},
        {18446744073709551615ull, [] { Log::Exception("exception"); }},
        {5, [] { Log::Info("braces {} stay as written"); }},
        {6, [] { Log::Warning("{} of {}", 2, "three"); }},
        {7, [] { Log::Error("first\nsecond\r\n\nlast\n"); }},
        {8, [] { Log::Info(""); }},
    };
    for (const Case& c : cases) {
        Log::SetFrame(c.frame);
        c.write();
    }
    // Flushed per line: readable before the file is closed.
    EXPECT_EQ(WithoutTraces(ReadText(file)), "0 I info\n"
                                             "1 W warning\n"
                                             "2 E error\n"
                                             "3 E assert\n"
                                             "18446744073709551615 E exception\n"
                                             "5 I braces {} stay as written\n"
                                             "6 W 2 of three\n"
                                             "7 E first\n"
                                             "  second\n"
                                             "  \n"
                                             "  last\n"
                                             "8 I \n");
    Log::CloseFile();
    Log::Info("after close");
    EXPECT_EQ(ReadText(file).find("after close"), std::string::npos);
}

TEST_F(LogTest, OpenFileTruncatesAndReportsFailure) {
    const auto file = temp / "run.log";
    WriteText(file, "previous run\n");
    ASSERT_TRUE(Log::OpenFile(file));
    // The old text is gone as soon as the file is opened, before anything is logged.
    EXPECT_EQ(ReadText(file), "");

    std::vector<LogMessage> errors;
    Log::Subscribe([&](const LogMessage& m) { errors.push_back(m); });
    const auto blocker = temp / "plain-file";
    WriteText(blocker, "x");
    // A plain file stands where a folder is needed, so opening fails with ENOTDIR. The log opened
    // earlier is closed as well, and the error still reaches subscribers.
    EXPECT_FALSE(Log::OpenFile(blocker / "run.log"));
    EXPECT_FALSE(Log::IsFileOpen());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].level, LogLevel::Error);
    EXPECT_NE(errors[0].text.find((blocker / "run.log").string()), std::string::npos) << errors[0].text;
    EXPECT_NE(errors[0].text.find(std::strerror(ENOTDIR)), std::string::npos) << errors[0].text;
}

TEST_F(LogTest, StderrUsesTheSameLinesAboveItsLevel) {
    Log::SetStderrEnabled(true);
    Log::SetStderrLevel(LogLevel::Warning);
    Log::SetFrame(7);
    ::testing::internal::CaptureStderr();
    Log::Info("hidden");
    Log::Warning("shown");
    Log::Exception("two\nlines");
    // Switched off before the next line, so even an error, which is above the level, stays out of
    // the captured text.
    Log::SetStderrEnabled(false);
    Log::Error("silenced");
    EXPECT_EQ(WithoutTraces(::testing::internal::GetCapturedStderr()), "7 W shown\n7 E two\n  lines\n");
}

TEST_F(LogTest, SubscribersRunInOrderAndMayChangeTheListDuringDelivery) {
    // Both ids are declared ahead of the first subscriber, which captures them by reference and
    // reads or sets them only when message 3 arrives.
    int c = 0;
    int e = 0;
    Log::Subscribe([&](const LogMessage& m) {
        seen.push_back("A:" + m.text);
        if (m.text == "3") Log::Unsubscribe(c);
        if (m.text == "3") e = Record("E");
    });
    // Declared before the call so that the lambda can refer to it; the id is assigned by the time
    // the first message runs the lambda.
    int b = 0;
    b = Log::Subscribe([&](const LogMessage& m) {
        seen.push_back("B:" + m.text);
        Log::Unsubscribe(b);
    });
    c = Record("C");
    for (const char* text : {"1", "2", "3", "4"})
        Log::Info(text);
    // B leaves after its first message; C is dropped mid-delivery of 3 and misses it; E, added
    // during 3, starts with 4.
    EXPECT_EQ(seen, (std::vector<std::string>{"A:1", "B:1", "C:1", "A:2", "C:2", "A:3", "A:4", "E:4"}));
    EXPECT_NE(e, 0);
    // An id that was never handed out is ignored.
    Log::Unsubscribe(12345);
}

TEST_F(LogTest, MessageLoggedBySubscriberFollowsAndCannotLoop) {
    const auto file = temp / "run.log";
    ASSERT_TRUE(Log::OpenFile(file));
    // A logs again on each delivery. The echo of x waits until B has had x and is then delivered
    // to both; the echo of that echo is written to the file but delivered to nobody, which ends
    // the chain.
    Log::Subscribe([&](const LogMessage& m) {
        seen.push_back("A:" + m.text);
        Log::Info("echo " + m.text); // would never end if every echo were delivered
    });
    Record("B");
    Log::Info("x");
    EXPECT_EQ(seen, (std::vector<std::string>{"A:x", "B:x", "A:echo x", "B:echo x"}));
    EXPECT_EQ(ReadText(file), "0 I x\n0 I echo x\n0 I echo echo x\n");

    seen.clear();
    // The limit counts from each outer message, so a new one gets its echo delivered again.
    Log::Info("y");
    EXPECT_EQ(seen, (std::vector<std::string>{"A:y", "B:y", "A:echo y", "B:echo y"}));
}

TEST_F(LogTest, ThrowingSubscriberIsReportedAndOthersStillRun) {
    const auto file = temp / "run.log";
    ASSERT_TRUE(Log::OpenFile(file));
    // Subscribed first, so B can get the message only if delivery carries on after the exception.
    // The report is a log line of its own with the subscriber's id, and it is not delivered to B.
    const int thrower = Log::Subscribe([](const LogMessage&) { throw std::runtime_error("bad"); });
    Record("B");
    Log::Info("x");
    EXPECT_EQ(seen, std::vector<std::string>{"B:x"});
    EXPECT_EQ(ReadText(file), "0 I x\n0 E Log subscriber " + std::to_string(thrower) + " threw: bad\n");
}

TEST_F(LogTest, OtherThreadMessagesWaitForDeliverQueued) {
    const auto file = temp / "run.log";
    ASSERT_TRUE(Log::OpenFile(file));
    std::vector<std::thread::id> threads;
    std::vector<std::uint64_t> frames;
    Log::Subscribe([&](const LogMessage& m) {
        seen.push_back(m.text);
        threads.push_back(std::this_thread::get_id());
        frames.push_back(m.frame);
    });
    Log::SetFrame(3);
    std::thread([] {
        Log::Warning("from audio");
        Log::DeliverQueued(); // not the main thread: does nothing
    }).join();
    // join has returned, so the message is surely logged, yet nothing was delivered: the
    // DeliverQueued call on the other thread did not count.
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(ReadText(file), "3 W from audio\n"); // the sink does not wait

    Log::SetFrame(4);
    Log::Info("main");
    // Logging on the main thread delivers that message alone and does not empty the queue, so the
    // older one arrives after it.
    EXPECT_EQ(seen, std::vector<std::string>{"main"});
    Log::DeliverQueued();
    EXPECT_EQ(seen, (std::vector<std::string>{"main", "from audio"}));
    EXPECT_EQ(threads[1], std::this_thread::get_id());
    // The frame is taken when the message is logged, 3, and not when it is delivered, by which
    // time it is 4.
    EXPECT_EQ(frames[1], 3u);
    Log::DeliverQueued();
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(LogTest, FullQueueDropsDeliveryAndCountsIt) {
    std::vector<LogMessage> got;
    Log::Subscribe([&](const LogMessage& m) { got.push_back(m); });
    std::thread([] {
        // Five more than the queue holds. The oldest kMaxQueued are kept, the last five are
        // dropped, and one warning with their number follows at the end, hence the expected size
        // of kMaxQueued + 1.
        for (std::size_t i = 0; i < Log::kMaxQueued + 5; ++i)
            Log::Info("n{}", i);
    }).join();
    Log::DeliverQueued();
    ASSERT_EQ(got.size(), Log::kMaxQueued + 1);
    EXPECT_EQ(got.front().text, "n0");
    EXPECT_EQ(got[Log::kMaxQueued - 1].text, fmt::format("n{}", Log::kMaxQueued - 1));
    EXPECT_EQ(got.back().level, LogLevel::Warning);
    EXPECT_EQ(got.back().text.rfind("5 log messages", 0), 0u) << got.back().text;
}

TEST_F(LogTest, FirstThreadToLogBecomesMainUntilSetMainThread) {
    Log::Reset();
    Log::SetStderrEnabled(false);
    std::thread([] { Log::Info("claims the main thread"); }).join();
    // The finished thread still counts as main, so a subscription from here is refused with 0,
    // which is never a usable id in these tests.
    EXPECT_EQ(Log::Subscribe([](const LogMessage&) {}), 0);
    Log::SetMainThread();
    EXPECT_NE(Record("A"), 0);
    Log::Info("here");
    EXPECT_EQ(seen, std::vector<std::string>{"A:here"});
}

// A global because the observer passed below is a lambda without captures.
std::string g_observed;

TEST_F(LogTest, TheLineObserverSeesEverySinkLineOfEveryLevel) {
    // The observer gets the Info line even so: neither this level nor the disabled stderr filters
    // what it sees.
    Log::SetStderrLevel(LogLevel::Error);
    Log::SetLineObserver([](std::string_view lines) { g_observed += lines; });
    Log::SetFrame(3);
    Log::Info("one");
    std::thread([] { Log::Warning("two\nlines"); }).join(); // reaches the sinks at once
    EXPECT_EQ(g_observed, "3 I one\n3 W two\n  lines\n");
    Log::Reset();
    Log::Info("after reset");
    EXPECT_EQ(g_observed.find("after reset"), std::string::npos);
    // Leaves the global empty, so repeating the test in one process starts from the same state.
    g_observed.clear();
}

TEST_F(LogTest, ResetRestoresDefaults) {
    ASSERT_TRUE(Log::OpenFile(temp / "run.log"));
    Record("A");
    Log::SetFrame(9);
    Log::SetStderrLevel(LogLevel::Error);
    // Leaves a message waiting in the queue, so that Reset has one to discard.
    std::thread([] { Log::Info("queued"); }).join();

    Log::Reset();
    EXPECT_FALSE(Log::IsFileOpen());
    EXPECT_EQ(Log::Frame(), 0u);
    ::testing::internal::CaptureStderr();
    // Shows three defaults in one line: stderr is on, Info passes its level, and the frame is 0.
    Log::Info("plain");
    Log::DeliverQueued();
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "0 I plain\n");
    EXPECT_TRUE(seen.empty());
}

} // namespace
} // namespace bb
