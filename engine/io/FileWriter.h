#pragma once
// FileWriter: makes durable whole-file writes on one background thread, so that a save never
// stalls a frame. The engine owns one (Engine::files()); save files and prefs go through it.
//
// - One queue per file: a request replaces the file's request still waiting, so the newest content
//   always wins and an older content is never written after a newer one. Files are written in the
//   order their first waiting request came.
// - Each write is WriteFileAtomic's: after a kill at any moment a file holds its old or its new
//   complete content. A kill loses only the requests still waiting.
// - A request whose bytes equal what this writer last wrote to that file is skipped.
// - Outcomes reach the log on the main thread only, at fixed frames: a request made in frame N is
//   reported at the start of frame N + reportLagFrames (or at a flush, if sooner). A file's first
//   failure logs an error naming it and the reason; later failures of the same file stay quiet
//   until a write of it succeeds again, which logs a line saying so. With waitForReports the
//   report frame waits for the write, so a run with a fixed frame time logs the same lines at the
//   same frames however fast the disk is; without it, a report waits until the write is done.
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

    // Queues `bytes` to replace the file at `path`; returns at once.
    void Write(const std::filesystem::path& path, std::string bytes);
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
    struct File {
        std::optional<std::string> waiting; // the newest content not yet taken by the thread
        std::uint64_t waitingSequence = 0;
        bool busy = false;                      // the thread is writing it
        std::optional<std::string> lastWritten; // touched by the thread only while busy
        bool failing = false;                   // main thread: the last reported outcome failed
    };
    struct Request {
        std::uint64_t sequence = 0;
        std::uint64_t frame = 0;
        std::string path;
        bool resolved = false; // written (or skipped), possibly as part of a newer request
        WriteResult result;
    };

    void Run();
    void StartThread();
    // Lock held. Marks the requests of `path` up to `sequence` resolved with `result`.
    void Resolve(const std::string& path, std::uint64_t sequence, const WriteResult& result);
    bool Idle(const File& file) const { return !file.waiting && !file.busy; }
    // Lock held; unlocks while logging. Reports the front requests that `due` accepts, in order;
    // with `wait`, waits for each to resolve, otherwise stops at the first unresolved one.
    template <class Due> void ReportLocked(std::unique_lock<std::mutex>& lock, Due due, bool wait);
    void Report(const Request& request);

    FileWriterConfig m_config;
    mutable std::mutex m_mutex;
    std::condition_variable m_work; // the thread waits here for requests
    std::condition_variable m_done; // the main thread waits here for writes
    std::map<std::string, File> m_files;
    std::deque<std::string> m_ready; // files with a waiting request, in the order they came
    std::deque<Request> m_requests;  // not yet reported, in the order made
    std::uint64_t m_sequence = 0;
    std::uint64_t m_frame = 0;
    FileWriterStats m_stats;
    bool m_stopping = false;
    std::thread m_thread;
    double m_mainSeconds = 0;
};

} // namespace bb
