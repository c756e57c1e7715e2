/*
 * Collects one timing sample per frame in memory and, while a file is open, also writes each as a
 * text line. Open comes first if lines are wanted, Add follows for each frame, and Close appends
 * the summary worked out from the stored samples. Times stay in seconds until they are printed,
 * when Micros converts them.
 */
#include "engine/core/FrameStats.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <fmt/format.h>
#include <system_error>

namespace bb {

namespace {

double Micros(double seconds) {
    return seconds * 1e6;
}

// The value below which `fraction` of the sorted `values` lie.
double Quantile(const std::vector<double>& sorted, double fraction) {
    if (sorted.empty()) return 0;
    // Nearest rank, made zero-based: with 10 sorted values the median is ceil(5) - 1 = index 4 and
    // the 0.99 quantile is ceil(9.9) - 1 = index 9, the largest.
    const auto at = static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(sorted.size()))) - 1;
    return sorted[std::min(at, sorted.size() - 1)];
}

} // namespace

FrameStats::~FrameStats() {
    if (m_file != nullptr) std::fclose(m_file);
}

bool FrameStats::Open(const std::filesystem::path& path, std::string& error) {
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (file == nullptr) {
        error = fmt::format("cannot write {}: {}", path.string(),
                            std::error_code(errno, std::generic_category()).message());
        return false;
    }
    // The old file is closed only once the new one is open, so a failed Open leaves the current
    // recording untouched.
    if (m_file != nullptr) std::fclose(m_file);
    m_file = file;
    std::fputs("# frame\tinterval\twork\tpresent\twrites\tsleep\t(microseconds)\n", m_file);
    return true;
}

void FrameStats::Add(const FrameSample& s) {
    m_samples.push_back(s);
    if (m_file == nullptr) return;
    fmt::print(m_file, "{}\t{:.1f}\t{:.1f}\t{:.1f}\t{:.1f}\t{:.1f}\n", s.frame, Micros(s.interval),
               Micros(s.work), Micros(s.present), Micros(s.writes), Micros(s.sleep));
}

FrameSummary FrameStats::Summary() const {
    FrameSummary summary;
    summary.frames = m_samples.size();
    if (m_samples.empty()) return summary;
    std::vector<double> work;
    work.reserve(m_samples.size());
    double total = 0;
    for (const FrameSample& s : m_samples) {
        work.push_back(s.work);
        total += s.work;
        summary.totalWrites += s.writes;
        // Strictly greater, so a tie keeps the earliest frame; with no writes at all the frame
        // stays 0.
        if (s.writes > summary.maxWrites) {
            summary.maxWrites = s.writes;
            summary.maxWritesFrame = s.frame;
        }
    }
    std::sort(work.begin(), work.end());
    summary.meanWork = total / static_cast<double>(work.size());
    summary.medianWork = Quantile(work, 0.5);
    summary.p99Work = Quantile(work, 0.99);
    summary.maxWork = work.back();
    return summary;
}

void FrameStats::Close(double quitWrites) {
    if (m_file == nullptr) return;
    const FrameSummary s = Summary();
    fmt::print(
        m_file,
        "# frames {}  work mean {:.1f} median {:.1f} p99 {:.1f} max {:.1f}  writes max {:.1f} (frame {}) "
        "total {:.1f}  quit flush {:.1f}\n",
        s.frames, Micros(s.meanWork), Micros(s.medianWork), Micros(s.p99Work), Micros(s.maxWork),
        Micros(s.maxWrites), s.maxWritesFrame, Micros(s.totalWrites), Micros(quitWrites));
    std::fclose(m_file);
    // Makes a second Close, and the destructor, do nothing.
    m_file = nullptr;
}

} // namespace bb
