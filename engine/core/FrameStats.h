#pragma once
// FrameStats: the frame-time recorder behind --frame-stats FILE. One line per frame with where the
// main thread's time went, then a summary. The file is text, tab-separated, times in microseconds:
//
//     # frame  interval  work  present  writes  sleep
//     1        0         812   16201    0       0
//     ...
//     # frames 600  work mean 41.2 median 38.0 p99 95.1 max 310.4  writes max 12.3 (frame 233) ...
//
// interval: from the previous frame's start to this one's; work: the frame's own work (the engine
// step less the wait inside the present); present: the present, vsync wait included; writes: the
// main thread's time in the file writer (queueing, reports, flushes); sleep: the pacing sleep after
// the frame. Lines go through a buffered stream, never synced: the recorder costs no disk waits.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace bb {

struct FrameSample {
    std::uint64_t frame = 0;
    double interval = 0; // seconds
    double work = 0;
    double present = 0;
    double writes = 0;
    double sleep = 0;
};

struct FrameSummary {
    std::size_t frames = 0;
    double meanWork = 0, medianWork = 0, p99Work = 0, maxWork = 0; // seconds
    double maxWrites = 0;
    std::uint64_t maxWritesFrame = 0;
    double totalWrites = 0;
};

class FrameStats {
public:
    FrameStats() = default;
    ~FrameStats();
    FrameStats(const FrameStats&) = delete;
    FrameStats& operator=(const FrameStats&) = delete;

    // Starts a new file at `path` (truncating it); false with `error` set if it cannot be made.
    bool Open(const std::filesystem::path& path, std::string& error);
    // Records one frame (and writes its line when a file is open).
    void Add(const FrameSample& sample);
    // The summary of the frames recorded so far.
    FrameSummary Summary() const;
    // Writes the summary, with `quitWrites` seconds the main thread waited for the writer at quit,
    // and closes the file. Nothing happens without an open file.
    void Close(double quitWrites);

private:
    std::FILE* m_file = nullptr;
    std::vector<FrameSample> m_samples;
};

} // namespace bb
