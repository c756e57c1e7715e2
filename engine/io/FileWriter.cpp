/*
 * Saves whole files on a background thread and brings the outcomes back to the main thread for
 * logging. Write queues the bytes under their file, the file's key in m_ready and a Request in
 * m_requests; Run takes keys in order, writes without the lock and marks the matching Request
 * resolved. BeginFrame and Flush then report resolved requests through Report. The queues and
 * flags are shared under m_mutex, with m_work waking the thread and m_done waking the main thread.
 */
#include "engine/io/FileWriter.h"

#include "engine/io/Log.h"

#include <chrono>
#include <exception>
#include <fmt/format.h>
#include <vector>

namespace bb {

namespace fs = std::filesystem;

namespace {

// Adds the time from construction to destruction to `total`.
class MainThreadTimer {
public:
    explicit MainThreadTimer(double& total) : m_total(total), m_start(std::chrono::steady_clock::now()) {}
    ~MainThreadTimer() {
        m_total += std::chrono::duration<double>(std::chrono::steady_clock::now() - m_start).count();
    }
    MainThreadTimer(const MainThreadTimer&) = delete;
    MainThreadTimer& operator=(const MainThreadTimer&) = delete;

private:
    double& m_total;
    std::chrono::steady_clock::time_point m_start;
};

// Turns an exception into a failed result, because one that escaped the thread's function would
// end the program.
WriteResult CallWrite(const WriteFunction& write, const fs::path& path, std::string_view bytes) {
    try {
        return write ? write(path, bytes) : WriteFileAtomic(path, bytes);
    } catch (const std::exception& e) {
        return {false, fmt::format("cannot write {}: {}", path.string(), e.what())};
    } catch (...) {
        return {false, fmt::format("cannot write {}", path.string())};
    }
}

} // namespace

FileWriter::FileWriter(FileWriterConfig config) : m_config(std::move(config)) {}

FileWriter::~FileWriter() {
    // Needs the thread still running, so it comes before m_stopping is set.
    Flush();
    {
        // Setting the flag under the lock keeps the thread from missing the wake-up between
        // testing its condition and going to sleep.
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_work.notify_all();
    if (m_thread.joinable()) m_thread.join();
}

// ---- requests ----------------------------------------------------------------------------------

void FileWriter::Write(const fs::path& path, std::string bytes) {
    MainThreadTimer timer(m_mainSeconds);
    std::unique_lock lock(m_mutex);
    const std::string key = path.string();
    File& file = m_files[key];
    ++m_stats.requested;
    // Comparing is right only when idle: with A on disk and B still waiting, a new request for A
    // must be queued, or B would be the final content.
    if (Idle(file) && file.lastWritten == bytes) {
        ++m_stats.skipped; // nothing to write and nothing to report
        return;
    }
    if (!m_thread.joinable()) StartThread();
    const std::uint64_t sequence = ++m_sequence;
    if (!m_config.deterministic && !file.waiting.empty()) {
        // The older content is never written; its place in the order is the newer one's.
        Job& job = file.waiting.back();
        // The replaced request leaves the report queue and the new one joins its end with the
        // current frame. With a lag of 30, content asked for in frame 10 and replaced in frame 12
        // is reported from frame 42.
        std::erase_if(m_requests, [&](const Request& r) { return r.sequence == job.sequence; });
        job = {sequence, std::move(bytes)};
        ++m_stats.replaced;
    } else {
        file.waiting.push_back({sequence, std::move(bytes)});
        // One key per waiting job, so a file queued twice in deterministic mode appears twice.
        m_ready.push_back(key);
    }
    m_requests.push_back(Request{sequence, m_frame, key, false, {}});
    lock.unlock();
    m_work.notify_one();
}

void FileWriter::Remember(const fs::path& path, std::string bytes) {
    std::lock_guard lock(m_mutex);
    File& file = m_files[path.string()];
    if (Idle(file)) file.lastWritten = std::move(bytes);
}

void FileWriter::Flush() {
    MainThreadTimer timer(m_mainSeconds);
    std::unique_lock lock(m_mutex);
    m_done.wait(lock, [this] {
        for (const auto& [path, file] : m_files) {
            if (!Idle(file)) return false;
        }
        return true;
    });
    ReportLocked(
        lock, [](const Request&) { return true; }, false);
}

void FileWriter::Flush(const fs::path& path) {
    MainThreadTimer timer(m_mainSeconds);
    const std::string key = path.string();
    std::unique_lock lock(m_mutex);
    const auto it = m_files.find(key);
    if (it == m_files.end()) return;
    // The iterator stays valid while the lock is released, as entries are never erased from
    // m_files.
    m_done.wait(lock, [&] { return Idle(it->second); });
    // Only this file's reports are due now; the others keep their frames.
    std::vector<Request> mine;
    std::erase_if(m_requests, [&](Request& r) {
        if (r.path != key) return false;
        mine.push_back(std::move(r));
        return true;
    });
    lock.unlock();
    for (const Request& r : mine)
        Report(r);
}

void FileWriter::Forget(const fs::path& path) {
    MainThreadTimer timer(m_mainSeconds);
    const std::string key = path.string();
    std::unique_lock lock(m_mutex);
    const auto it = m_files.find(key);
    if (it == m_files.end()) return;
    File& file = it->second;
    m_stats.replaced += file.waiting.size();
    file.waiting.clear();
    // Must go together with the waiting jobs: Run takes the front job of each key it finds here
    // without checking for an empty queue.
    std::erase(m_ready, key);
    m_done.wait(lock, [&] { return !file.busy; });
    // Cleared only after the wait, since a write under way sets it when it succeeds.
    file.lastWritten.reset();
    std::erase_if(m_requests, [&](const Request& r) { return r.path == key; });
}

void FileWriter::BeginFrame(std::uint64_t frame) {
    m_frame = frame;
    std::unique_lock lock(m_mutex);
    // Requests are in frame order, so the front one tells whether anything is due.
    if (m_requests.empty() || m_requests.front().frame + m_config.reportLagFrames > frame) return;
    MainThreadTimer timer(m_mainSeconds);
    const std::uint64_t lag = m_config.reportLagFrames;
    ReportLocked(
        lock, [frame, lag](const Request& r) { return r.frame + lag <= frame; }, m_config.deterministic);
}

FileWriterStats FileWriter::stats() const {
    std::lock_guard lock(m_mutex);
    return m_stats;
}

// ---- reports -----------------------------------------------------------------------------------

template <class Due> void FileWriter::ReportLocked(std::unique_lock<std::mutex>& lock, Due due, bool wait) {
    while (!m_requests.empty() && due(m_requests.front())) {
        if (!m_requests.front().resolved) {
            if (!wait) break;
            // Only the main thread removes requests, so the front one stays the same during this
            // wait.
            m_done.wait(lock, [this] { return m_requests.front().resolved; });
        }
        const Request request = std::move(m_requests.front());
        m_requests.pop_front();
        // Unlocked: a log subscriber may save a file in turn.
        lock.unlock();
        Report(request);
        lock.lock();
    }
}

void FileWriter::Report(const Request& request) {
    if (!request.result.ok) Log::Error("Cannot save {}: {}", request.path, request.result.error);
}

// ---- the writer thread -------------------------------------------------------------------------

void FileWriter::StartThread() {
    m_thread = std::thread([this] { Run(); });
}

void FileWriter::Run() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_work.wait(lock, [this] { return m_stopping || !m_ready.empty(); });
        // A stop request alone does not end the loop; keys still queued are worked through first.
        if (m_ready.empty()) return; // stopping, and nothing left
        const std::string key = std::move(m_ready.front());
        m_ready.pop_front();
        // Map nodes do not move, so this reference holds while the lock is released and other
        // files are added.
        File& file = m_files[key];
        Job job = std::move(file.waiting.front());
        file.waiting.pop_front();
        // Being busy makes the file non-idle, which keeps the main thread off lastWritten while it
        // is used below without the lock.
        file.busy = true;
        lock.unlock();

        // Checked again here because an earlier job may have written the same bytes since this one
        // was queued: A queued twice is written once and skipped once.
        const bool same = file.lastWritten == job.bytes;
        WriteResult result{true, {}};
        if (!same) {
            result = CallWrite(m_config.write, key, job.bytes);
            // After a failure the file may hold either content (a failed folder sync leaves the new one).
            if (result.ok) {
                file.lastWritten = std::move(job.bytes);
            } else {
                file.lastWritten.reset();
            }
        }

        lock.lock();
        file.busy = false;
        ++(same ? m_stats.skipped : m_stats.written);
        if (!result.ok) ++m_stats.failed;
        for (Request& r : m_requests) {
            // Matched by sequence, as one path can have several requests outstanding.
            if (r.sequence != job.sequence) continue;
            r.resolved = true;
            r.result = std::move(result);
            break;
        }
        m_done.notify_all();
    }
}

} // namespace bb
