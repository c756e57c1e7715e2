/*
 * Formats each message into text lines, writes them to the sinks under one mutex, then hands the
 * message to the subscribers. On the main thread both steps happen inside Write; other threads
 * leave the message in a bounded queue that DeliverQueued empties later. The mutex covers the
 * sinks and the queue, while the subscriber list and delivery flags have no lock and rely on the
 * main thread alone touching them. The mutex must be released before subscribers run, because a
 * subscriber that logs takes it again.
 */
#include "engine/io/Log.h"

#include "engine/diagnostics/StackTrace.h"
#include "engine/io/internal/SystemError.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace bb {

namespace {

struct SubscriberEntry {
    int id = 0;
    Log::Subscriber callback;
    // Cleared instead of erasing the entry while a delivery is walking the list by index.
    bool alive = true;
};

struct LogState {
    // Guards the sinks, the queue and the main thread id; never held while a subscriber runs.
    std::mutex mutex;
    bool stderrEnabled = true;
    LogLevel stderrLevel = LogLevel::Info;
    std::FILE* file = nullptr;
    std::string filePath;
    void (*lineObserver)(std::string_view) = nullptr;
    std::vector<LogMessage> queued;
    std::size_t droppedFromQueue = 0;
    std::thread::id mainThread;
    // Atomic so that messages can be stamped without the mutex; the number orders no other data,
    // so relaxed access is enough.
    std::atomic<std::uint64_t> frame{0};

    // Main thread only. Entries are shared so that a subscriber added mid-delivery, which may grow
    // the vector, cannot pull the running callback from under its own feet.
    std::vector<std::shared_ptr<SubscriberEntry>> subscribers;
    // Reset leaves this alone, so an id handed out before it does not match a later subscriber.
    int nextId = 1;
    bool delivering = false;
    bool inFollowUp = false;
    bool hasDead = false;
    std::deque<LogMessage> followUps;
};

// Never destroyed: code running in static destructors may still log.
LogState& State() {
    static LogState* state = new LogState;
    return *state;
}

// Lock held. Claims the main thread for the caller if nobody has yet.
bool IsMainThreadLocked(LogState& s) {
    const std::thread::id self = std::this_thread::get_id();
    if (s.mainThread == std::thread::id{}) s.mainThread = self;
    return s.mainThread == self;
}

bool IsMainThread(LogState& s) {
    std::lock_guard lock(s.mutex);
    return IsMainThreadLocked(s);
}

// Lock held.
void WriteSinksLocked(LogState& s, LogLevel level, const std::string& lines) {
    // Runs ahead of the level check and with the mutex held; the mutex is not recursive, so an
    // observer must not log.
    if (s.lineObserver != nullptr) s.lineObserver(lines);
    if (s.stderrEnabled && level >= s.stderrLevel) {
        std::fwrite(lines.data(), 1, lines.size(), stderr);
        std::fflush(stderr);
    }
    if (s.file == nullptr) return;
    // Flushed per line so a crash keeps everything logged before it; not fsynced, which would cost
    // milliseconds per line.
    if (std::fwrite(lines.data(), 1, lines.size(), s.file) == lines.size() && std::fflush(s.file) == 0)
        return;
    // Saved first because fclose may overwrite errno.
    const int error = errno;
    std::fclose(s.file);
    // Clearing the pointer makes this a one-time report: later messages skip the file until
    // OpenFile succeeds again.
    s.file = nullptr;
    const LogMessage failure{
        LogLevel::Error,
        fmt::format("Log file {} closed: write failed: {}", s.filePath, internal::ErrnoText(error)),
        s.frame.load(std::memory_order_relaxed),
        {}};
    const std::string failureLines = Log::FormatLines(failure);
    // Written directly, whatever the stderr settings, since Log::Error would try to lock the mutex
    // this thread already holds.
    std::fwrite(failureLines.data(), 1, failureLines.size(), stderr);
}

// Reports a throwing subscriber to the sinks without delivering to subscribers, so the failing
// callback is not fed its own error.
void WriteSinks(LogState& s, LogLevel level, const std::string& text) {
    const LogMessage message{level, text, s.frame.load(std::memory_order_relaxed), {}};
    std::lock_guard lock(s.mutex);
    WriteSinksLocked(s, level, Log::FormatLines(message));
}

void DeliverToAll(LogState& s, const LogMessage& message) {
    // Fixed up front so that a subscriber added during the loop misses this message: with two
    // entries, if the first adds a third, only indexes 0 and 1 run. The second bound ends the loop
    // if the list shrinks.
    const std::size_t count = s.subscribers.size();
    for (std::size_t i = 0; i < count && i < s.subscribers.size(); ++i) {
        const std::shared_ptr<SubscriberEntry> entry = s.subscribers[i];
        if (!entry->alive) continue;
        try {
            entry->callback(message);
        } catch (const std::exception& e) {
            WriteSinks(s, LogLevel::Exception,
                       fmt::format("Log subscriber {} threw: {}", entry->id, e.what()));
        } catch (...) {
            WriteSinks(s, LogLevel::Exception, fmt::format("Log subscriber {} threw", entry->id));
        }
    }
}

// Main thread.
void Deliver(LogState& s, LogMessage message) {
    // A call made from inside a subscriber lands here. If handling A logs B, B is queued; if
    // handling B logs C, C goes no further, having already reached the sinks. The follow-up loop
    // below therefore gains no entries while it runs and must end.
    if (s.delivering) {
        if (!s.inFollowUp) s.followUps.push_back(std::move(message));
        return;
    }
    if (s.subscribers.empty()) return;
    s.delivering = true;
    DeliverToAll(s, message);
    s.inFollowUp = true;
    while (!s.followUps.empty()) {
        const LogMessage followUp = std::move(s.followUps.front());
        s.followUps.pop_front();
        DeliverToAll(s, followUp);
    }
    s.inFollowUp = false;
    s.delivering = false;
    if (s.hasDead) {
        std::erase_if(s.subscribers, [](const auto& entry) { return !entry->alive; });
        s.hasDead = false;
    }
}

} // namespace

void Log::Write(LogLevel level, std::string_view text) {
    LogState& s = State();
    LogMessage message{level, std::string(text), s.frame.load(std::memory_order_relaxed), {}};
    if (level == LogLevel::Error || level == LogLevel::Exception) message.stackTrace = StackTrace::Capture();
    const std::string lines = FormatLines(message);
    {
        std::lock_guard lock(s.mutex);
        WriteSinksLocked(s, level, lines);
        // Checked under the same lock as the write, so the queue keeps messages in the order the
        // sinks got them.
        if (!IsMainThreadLocked(s)) {
            if (s.queued.size() < kMaxQueued) {
                s.queued.push_back(std::move(message));
            } else {
                ++s.droppedFromQueue;
            }
            return;
        }
    }
    Deliver(s, std::move(message));
}

int Log::Subscribe(Subscriber subscriber) {
    LogState& s = State();
    if (!IsMainThread(s)) {
        Assert("Log::Subscribe called off the main thread; ignored");
        return 0;
    }
    auto entry = std::make_shared<SubscriberEntry>();
    entry->id = s.nextId++;
    entry->callback = std::move(subscriber);
    s.subscribers.push_back(entry);
    return entry->id;
}

void Log::Unsubscribe(int id) {
    LogState& s = State();
    if (!IsMainThread(s)) {
        Assert("Log::Unsubscribe called off the main thread; ignored");
        return;
    }
    const auto it = std::find_if(s.subscribers.begin(), s.subscribers.end(),
                                 [id](const auto& entry) { return entry->id == id && entry->alive; });
    if (it == s.subscribers.end()) return;
    // Erasing during a delivery would shift the entries: with indexes 0, 1 and 2, removing 0 while
    // it runs moves 1 into its place, and the loop goes on at 1, skipping that subscriber.
    if (s.delivering) {
        (*it)->alive = false;
        s.hasDead = true;
    } else {
        s.subscribers.erase(it);
    }
}

void Log::SetMainThread() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.mainThread = std::this_thread::get_id();
}

void Log::DeliverQueued() {
    LogState& s = State();
    std::vector<LogMessage> messages;
    std::size_t dropped = 0;
    {
        std::lock_guard lock(s.mutex);
        // The thread test comes first, so other threads do not read the unguarded delivering flag
        // here.
        if (!IsMainThreadLocked(s) || s.delivering) return;
        // Takes the whole queue in one step; messages queued while the subscribers run wait for
        // the next call.
        messages.swap(s.queued);
        std::swap(dropped, s.droppedFromQueue);
    }
    for (LogMessage& message : messages)
        Deliver(s, std::move(message));
    // With 1030 messages logged on other threads since the last call, 1024 are delivered and this
    // reports 6.
    if (dropped > 0) Warning("{} log messages from other threads were not delivered (queue full)", dropped);
}

void Log::SetFrame(std::uint64_t frame) {
    State().frame.store(frame, std::memory_order_relaxed);
}

std::uint64_t Log::Frame() {
    return State().frame.load(std::memory_order_relaxed);
}

void Log::SetStderrLevel(LogLevel min) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.stderrLevel = min;
}

void Log::SetStderrEnabled(bool enabled) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.stderrEnabled = enabled;
}

bool Log::OpenFile(const std::filesystem::path& path) {
    LogState& s = State();
    int error = 0;
    {
        std::lock_guard lock(s.mutex);
        if (s.file != nullptr) std::fclose(s.file);
        // The 'e' asks for close-on-exec, so programs started by this process do not inherit the
        // log file.
        s.file = std::fopen(path.c_str(), "wbe");
        if (s.file != nullptr) {
            s.filePath = path.string();
            return true;
        }
        // Kept while still fresh; the error is logged after the block because Write locks the
        // mutex itself.
        error = errno;
        s.filePath.clear();
    }
    Error("Cannot open the log file {}: {}", path.string(), internal::ErrnoText(error));
    return false;
}

void Log::SetLineObserver(void (*observer)(std::string_view lines)) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.lineObserver = observer;
}

void Log::CloseFile() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file != nullptr) std::fclose(s.file);
    s.file = nullptr;
    s.filePath.clear();
}

bool Log::IsFileOpen() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    return s.file != nullptr;
}

void Log::Reset() {
    LogState& s = State();
    {
        std::lock_guard lock(s.mutex);
        if (s.file != nullptr) std::fclose(s.file);
        s.file = nullptr;
        s.filePath.clear();
        s.lineObserver = nullptr;
        s.stderrEnabled = true;
        s.stderrLevel = LogLevel::Info;
        s.queued.clear();
        s.droppedFromQueue = 0;
        s.mainThread = std::thread::id{};
        s.frame.store(0, std::memory_order_relaxed);
    }
    s.subscribers.clear();
    s.followUps.clear();
    s.delivering = false;
    s.inFollowUp = false;
    s.hasDead = false;
}

char Log::LevelLetter(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return 'I';
    case LogLevel::Warning:
        return 'W';
    case LogLevel::Error:
    case LogLevel::Assert:
    case LogLevel::Exception:
        return 'E';
    }
    return 'E';
}

std::string Log::FormatLines(const LogMessage& message) {
    std::string_view text = message.text;
    if (!text.empty() && text.back() == '\n') text.remove_suffix(1);
    std::string out = fmt::format("{} {} ", message.frame, LevelLetter(message.level));
    out.reserve(out.size() + text.size() + 2);
    // Runs at least once, so an empty message still yields a line. Frame 7, Warning, "a\r\nb"
    // becomes "7 W a" and then "  b".
    for (;;) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        out += line;
        out += '\n';
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
        out += "  ";
    }
    std::string_view trace = message.stackTrace;
    // A trace ending in a line break leaves nothing to read after its last frame, so no blank "at"
    // line follows.
    while (!trace.empty()) {
        const std::size_t end = trace.find('\n');
        out += "    at ";
        out += trace.substr(0, end);
        out += '\n';
        if (end == std::string_view::npos) break;
        trace.remove_prefix(end + 1);
    }
    return out;
}

} // namespace bb
