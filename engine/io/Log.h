#pragma once
// The engine log: a static facade with a message event and two sinks (stderr and a file).
//
// Threads: the main thread is the one that last called SetMainThread(); until a thread does, the
// first thread to log or subscribe becomes it (Reset forgets it). A message logged on any thread
// reaches the sinks at once; subscribers only ever run on the main thread. Messages from other
// threads wait in a queue until the main loop calls DeliverQueued().
//
// Sink line format (file and stderr alike, no timestamps so headless logs are byte-identical):
//     <frame> <L> <first line of the message>
//       <each further line, indented by two spaces>
// with L = I (info), W (warning) or E (error, assert, exception). A single trailing newline of the
// message is dropped and a '\r' before a line break is removed. Errors and exceptions carry the
// stack of the code that logged them (StackTrace), written after the message as lines
//         at <function> (<file>:<line>)

#include <cstdint>
#include <filesystem>
#include <fmt/format.h>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace bb {

// Ordered by severity: a sink's minimum level lets through that level and every later one.
enum class LogLevel { Info, Warning, Error, Assert, Exception };

struct LogMessage {
    LogLevel level = LogLevel::Info;
    std::string text;        // as logged, line breaks included
    std::uint64_t frame = 0; // the engine frame current when it was logged
    std::string stackTrace;  // errors and exceptions: the logging code's stack, a frame a line
};

class Log {
public:
    using Subscriber = std::function<void(const LogMessage&)>;

    // Logs `text` verbatim (braces are not format fields). Any thread.
    static void Write(LogLevel level, std::string_view text);

    // Logs `text` verbatim. Any thread.
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    // Logs `text` verbatim. Any thread.
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    // Logs `text` verbatim. Any thread.
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    // Logs a broken internal assumption. Any thread.
    static void Assert(std::string_view text) { Write(LogLevel::Assert, text); }
    // Logs an exception that was caught and swallowed. Any thread.
    static void Exception(std::string_view text) { Write(LogLevel::Exception, text); }

    // Formats with fmt (format string checked at compile time), then logs. Any thread.
    template <typename... Args> static void Info(fmt::format_string<Args...> f, Args&&... args) {
        Write(LogLevel::Info, fmt::format(f, std::forward<Args>(args)...));
    }
    // Formats with fmt, then logs. Any thread.
    template <typename... Args> static void Warning(fmt::format_string<Args...> f, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(f, std::forward<Args>(args)...));
    }
    // Formats with fmt, then logs. Any thread.
    template <typename... Args> static void Error(fmt::format_string<Args...> f, Args&&... args) {
        Write(LogLevel::Error, fmt::format(f, std::forward<Args>(args)...));
    }
    // Formats with fmt, then logs. Any thread.
    template <typename... Args> static void Assert(fmt::format_string<Args...> f, Args&&... args) {
        Write(LogLevel::Assert, fmt::format(f, std::forward<Args>(args)...));
    }
    // Formats with fmt, then logs. Any thread.
    template <typename... Args> static void Exception(fmt::format_string<Args...> f, Args&&... args) {
        Write(LogLevel::Exception, fmt::format(f, std::forward<Args>(args)...));
    }

    // Adds a subscriber after the existing ones; returns its id. Main thread (elsewhere it logs an
    // assert and returns 0).
    // Subscribers run in the order added. One added while a message is being delivered gets the
    // messages after it. A message logged by a subscriber reaches the sinks at once and the
    // subscribers right after the current message; one logged while handling such a follow-up
    // reaches the sinks only, so a subscriber that logs for every message cannot loop.
    // An exception thrown by a subscriber is caught and written to the sinks.
    static int Subscribe(Subscriber subscriber);
    // Removes a subscriber; it gets nothing more, even from a delivery under way. Unknown ids are
    // ignored. Main thread (elsewhere it logs an assert); safe from inside a subscriber.
    static void Unsubscribe(int id);

    // Makes the calling thread the main thread.
    static void SetMainThread();
    // Delivers the messages other threads logged since the last call, in the order logged. Main
    // thread (a call from elsewhere, or from inside a subscriber, does nothing).
    static void DeliverQueued();
    // Most messages other threads may queue between two DeliverQueued calls; later ones are dropped
    // from delivery (they still reach the sinks) and a warning counts them.
    static constexpr std::size_t kMaxQueued = 1024;

    // The frame stamped on messages from now on; the engine loop calls it at the start of each frame.
    static void SetFrame(std::uint64_t frame);
    static std::uint64_t Frame();

    // Writes lines of level `min` and above to stderr (default Info).
    static void SetStderrLevel(LogLevel min);
    // Turns the stderr sink on or off (default on).
    static void SetStderrEnabled(bool enabled);

    // Starts writing every message to `path`, truncating it, flushing after each line; closes a
    // previously open file first. On failure logs an error (to stderr and subscribers) and returns false.
    static bool OpenFile(const std::filesystem::path& path);
    // Also hands every message's sink lines, of every level, to `observer` (nullptr: none), under the
    // sinks' lock: it must be quick and must not log. For a crash handler's record of the last lines.
    static void SetLineObserver(void (*observer)(std::string_view lines));

    // Stops the file sink; does nothing if none is open.
    static void CloseFile();
    static bool IsFileOpen();

    // Tests: drops subscribers and queued messages, closes the file, forgets the main thread, sets the
    // frame to 0 and restores the stderr defaults. Main thread, not from inside a subscriber.
    static void Reset();

    // The sink letter of a level: I, W or E.
    static char LevelLetter(LogLevel level);
    // `message` as sink lines, each ending in '\n' (see the format at the top of this header).
    static std::string FormatLines(const LogMessage& message);
};

} // namespace bb
