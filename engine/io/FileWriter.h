#pragma once
// FileWriter: makes durable whole-file writes on one background thread, so that a save never
// stalls a frame. The engine owns one (Engine::files()); save files and prefs go through it.
//
// - One queue per file, written in the order the requests came; an older content of a file is never
//   written after a newer one. Unless deterministic, a request replaces the file's request still
//   waiting, so a busy disk writes only the newest content.
// - Each write is WriteFileAtomic's: after a kill at any moment a file holds its old or its new
//   complete content. A kill loses only the requests still waiting.
// - A request whose bytes equal what this writer last wrote to that file, or what it was told the
//   file held when read (Remember), is skipped.
// - A failed write logs an error naming the file and the reason, on the main thread only. Reports
//   are due at the start of frame N + reportLagFrames for a request made in frame N (or at a flush
//   of its file, if sooner). Deterministic, a due report waits for its write and every request is
//   written (none replaced), so a run with a fixed frame time logs the same lines at the same frames
//   however fast the disk and the thread are; otherwise a report waits until its write is done, and
//   a replaced request has none of its own.
//
// Every public function is for the main thread (the one that made the writer).

#include "engine/io/FileWriterConfig.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace bb {

struct FileWriterStats {
    std::uint64_t requested = 0; // calls to Write
    std::uint64_t written = 0;   // writes made, failed ones included
    std::uint64_t skipped = 0;   // requests whose bytes equalled the file's last written content
    std::uint64_t replaced = 0;  // requests dropped for a newer one of the same file, or by Forget
    std::uint64_t failed = 0;    // writes that failed
};

class FileWriter {
public:
    explicit FileWriter(FileWriterConfig config = {});
    // Flushes (reporting every outcome) and stops the thread.
    ~FileWriter();
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    // Queues `bytes` to replace the file at `path`; returns at once. Bytes equal to the file's last
    // written or remembered content are skipped at once, with no thread started for them.
    void Write(const std::filesystem::path& path, std::string bytes);
    // `path` was just read and holds `bytes` (flush it before the read): an unchanged file written
    // back, as the options are at every quit, is then skipped. Ignored while a write of it waits.
    void Remember(const std::filesystem::path& path, std::string bytes);
    // Waits until every request so far is written, then reports them all.
    void Flush();
    // Waits until the requests for `path` are written and reports them: a read after this sees the
    // newest content asked for.
    void Flush(const std::filesystem::path& path);
    // Drops the waiting request of `path`, waits for a write of it under way, and forgets its last
    // written content and its reports: the caller may then delete the file, and no queued write
    // brings it back.
    void Forget(const std::filesystem::path& path);
    // The start of `frame`: reports the outcomes that are due (see the top of this header).
    void BeginFrame(std::uint64_t frame);

    FileWriterStats stats() const;
    // Seconds the main thread has spent inside this writer's functions, waits included.
    double mainThreadSeconds() const { return m_mainSeconds; }

private:
    struct Job {
        std::uint64_t sequence = 0;
        std::string bytes;
    };
    struct File {
        std::deque<Job> waiting;                // not yet taken by the thread; one unless deterministic
        bool busy = false;                      // the thread is writing it
        std::optional<std::string> lastWritten; // touched by the thread only while busy
    };
    struct Request {
        std::uint64_t sequence = 0;
        std::uint64_t frame = 0;
        std::string path;
        bool resolved = false; // written or skipped
        WriteResult result;
    };

    void Run();
    void StartThread();
    bool Idle(const File& file) const { return file.waiting.empty() && !file.busy; }
    // Lock held; unlocks while logging. Reports the front requests that `due` accepts, in order;
    // with `wait`, waits for each to resolve, otherwise stops at the first unresolved one.
    template <class Due> void ReportLocked(std::unique_lock<std::mutex>& lock, Due due, bool wait);
    void Report(const Request& request);

    FileWriterConfig m_config;
    mutable std::mutex m_mutex;
    std::condition_variable m_work; // the thread waits here for requests
    std::condition_variable m_done; // the main thread waits here for writes
    std::map<std::string, File> m_files;
    std::deque<std::string> m_ready; // the file of each waiting request, in the order they came
    std::deque<Request> m_requests;  // not yet reported, in the order made
    std::uint64_t m_sequence = 0;
    std::uint64_t m_frame = 0;
    FileWriterStats m_stats;
    bool m_stopping = false;
    std::thread m_thread;
    double m_mainSeconds = 0;
};

} // namespace bb
