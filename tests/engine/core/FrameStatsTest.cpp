/*
 * Records five made-up frames, then checks the summary in memory and the text file written from
 * the same numbers. Times go in as seconds and come out in the file as microseconds. The file is
 * read back after Close, which takes the quit flush time shown on the last line.
 */
#include "engine/core/FrameStats.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace bb {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> Lines(const fs::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

TEST(FrameStats, OneLinePerFrameInMicrosecondsAndASummaryWithMeanMedianAndTheWorstWrite) {
    const fs::path file = fs::temp_directory_path() / ("bugbound-frame-stats-" + std::to_string(::getpid()));
    FrameStats stats;
    std::string error;
    ASSERT_TRUE(stats.Open(file, error)) << error;
    // The sum is 0.0110, so the mean is 0.0022, while the sorted middle value stays at 0.0001
    // despite the long frame.
    const double works[] = {0.0001, 0.0002, 0.0001, 0.0001, 0.0105}; // one long frame
    for (int i = 0; i < 5; ++i)
        stats.Add({static_cast<std::uint64_t>(i + 1), i ? 0.016 : 0, works[i], 0.000002, i == 2 ? 0.00005 : 0,
                   0.0155});
    const FrameSummary s = stats.Summary();
    EXPECT_EQ(s.frames, 5u);
    EXPECT_NEAR(s.meanWork, 0.0022, 1e-12);
    EXPECT_DOUBLE_EQ(s.medianWork, 0.0001);
    EXPECT_DOUBLE_EQ(s.maxWork, 0.0105);
    EXPECT_DOUBLE_EQ(s.maxWrites, 0.00005);
    EXPECT_EQ(s.maxWritesFrame, 3u);
    stats.Close(0.003);

    const std::vector<std::string> lines = Lines(file);
    // One header, five frames and the summary; the header at index 0 makes lines[3] the line of
    // frame 3.
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0].rfind("# frame\tinterval\twork\tpresent\twrites\tsleep", 0), 0u) << lines[0];
    EXPECT_EQ(lines[3], "3\t16000.0\t100.0\t2.0\t50.0\t15500.0");
    EXPECT_EQ(lines[6], "# frames 5  work mean 2200.0 median 100.0 p99 10500.0 max 10500.0  writes max 50.0 "
                        "(frame 3) total 50.0  quit flush 3000.0");
    fs::remove(file);

    // A missing parent folder is not created: Open returns false and the error names the path.
    EXPECT_FALSE(stats.Open(fs::temp_directory_path() / "no-such-folder" / "stats.txt", error));
    EXPECT_NE(error.find("no-such-folder"), std::string::npos) << error;
}

} // namespace
} // namespace bb
