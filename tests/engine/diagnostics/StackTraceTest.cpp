// Stack traces: symbolized, innermost first, with source-tree paths and no addresses; carried by
// errors and exceptions into the log's subscribers and sink lines.

#include "engine/diagnostics/StackTrace.h"

#include "engine/io/Log.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace bb {
namespace {

// Splits text at newlines. A final newline adds no empty line, an empty text gives no lines, and a
// blank line in the middle is kept, so "a\n\nb\n" gives three entries.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = text.find('\n', at);
        // For a last line without a newline, end is npos and end - at is a huge count, which
        // substr cuts to the rest of the text.
        lines.push_back(text.substr(at, end - at));
        at = end == std::string::npos ? text.size() : end + 1;
    }
    return lines;
}

// Kept out of line so that it has a frame of its own, which the test below expects as the
// innermost one.
__attribute__((noinline)) std::string CaptureHere() {
    std::string trace = StackTrace::Capture();
    asm volatile("" ::: "memory"); // not a tail call: this frame stays on the stack
    return trace;
}

TEST(StackTrace, NamesTheCallersInnermostFirstWithSourcePathsDownToMain) {
    const std::vector<std::string> lines = Lines(CaptureHere());
    ASSERT_GE(lines.size(), 3u);
    EXPECT_NE(lines[0].find("CaptureHere"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find(" (tests/engine/diagnostics/StackTraceTest.cpp:"), std::string::npos) << lines[0];
    const auto test = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("NamesTheCallersInnermostFirst") != std::string::npos;
    });
    // If the name is missing, find_if gives end(), whose index is at least 3 after the ASSERT
    // above, so this check fails then too.
    EXPECT_LE(test - lines.begin(), 2) << lines[1];
    // rfind with position 0 matches only at the start of the line, so "main" further along would
    // not count.
    EXPECT_EQ(lines.back().rfind("main", 0), 0u) << lines.back();
    EXPECT_LE(lines.size(), static_cast<std::size_t>(StackTrace::kMaxFrames));
    for (const std::string& line : lines)
        EXPECT_EQ(line.find("0x"), std::string::npos) << line; // no addresses: the same text every run
    // Both captures stand on one source line, so the line number of the calling frame cannot make
    // them differ.
    EXPECT_EQ(CaptureHere(), CaptureHere());
}

TEST(StackTrace, WritesToADescriptorIndented) {
    StackTrace::Prepare();
    int pipe[2];
    ASSERT_EQ(::pipe(pipe), 0);
    // Nothing reads the pipe until this returns, so the trace has to fit in the pipe's buffer.
    // Closing the write end afterwards lets the read loop below see the end of the data.
    StackTrace::WriteTo(pipe[1]);
    ::close(pipe[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = ::read(pipe[0], buffer, sizeof(buffer))) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    ::close(pipe[0]);
    const std::vector<std::string> lines = Lines(text);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_NE(lines[0].find("WritesToADescriptorIndented"), std::string::npos) << lines[0];
    for (const std::string& line : lines)
        EXPECT_EQ(line.rfind("  ", 0), 0u) << line;
}

TEST(StackTrace, ErrorsAndExceptionsCarryTheLoggingCodesStack) {
    Log::Reset();
    Log::SetStderrEnabled(false);
    std::vector<LogMessage> heard;
    Log::Subscribe([&heard](const LogMessage& m) { heard.push_back(m); });
    Log::Info("info");
    Log::Warning("warning");
    Log::Assert("assert");
    Log::Error("error {}", 1);
    Log::Exception("exception");
    ASSERT_EQ(heard.size(), 5u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(heard[i].stackTrace, "") << heard[i].text;
    for (int i = 3; i < 5; ++i) {
        const std::vector<std::string> lines = Lines(heard[i].stackTrace);
        ASSERT_FALSE(lines.empty()) << heard[i].text;
        // The log's own frames are left out: the trace starts in the code that logged.
        EXPECT_NE(lines[0].find("ErrorsAndExceptionsCarryTheLoggingCodesStack"), std::string::npos)
            << lines[0];
    }
    // heard[3] is the error, which gives one message line and then one "    at " line for each
    // frame of its trace.
    const std::string sink = Log::FormatLines(heard[3]);
    const std::vector<std::string> lines = Lines(sink);
    EXPECT_EQ(lines[0], "0 E error 1");
    ASSERT_EQ(lines.size(), Lines(heard[3].stackTrace).size() + 1);
    EXPECT_EQ(lines[1], "    at " + Lines(heard[3].stackTrace)[0]);
    Log::Reset();
}

} // namespace
} // namespace bb
