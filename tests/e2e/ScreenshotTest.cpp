// The binary's pictures: a headless run renders offscreen with the software renderer and writes
// the last frame (or a chosen one) as a PNG of the screen's size.

#include "Picture.h"
#include "RunBinary.h"

#include <gtest/gtest.h>
#include <set>

namespace {

using e2e::LoadPicture;
using e2e::Picture;

// Distinct colours on every other row and column.
std::size_t Colours(const Picture& p) {
    // Pixels are compared as whole packed values. Sampling a quarter of them can only lower the
    // count, so a minimum stays a valid check.
    std::set<std::uint32_t> seen;
    for (int y = 0; y < p.height; y += 2) {
        for (int x = 0; x < p.width; x += 2)
            seen.insert(p.At(x, y));
    }
    return seen.size();
}

TEST(Screenshot, AHeadlessRunWritesThePictureOfTheTestRoom) {
    const auto dir = e2e::TestFolder("screenshot-room");
    struct Case {
        std::string extra;
        int width, height;
    };
    // Without --size the picture is 1280x720; the last case is taller than wide.
    const Case cases[] = {{"", 1280, 720}, {" --size 640x360", 640, 360}, {" --size 600x800", 600, 800}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.extra);
        const auto file = dir / "room.png";
        // The cases write to the same path, so a picture left by the previous one must not pass
        // for this one's.
        std::filesystem::remove(file);
        const auto r =
            e2e::RunProgram("--headless --verbose --scene TestRoom --frames 20 --dt 0.0166667 --screenshot " +
                                file.string() + c.extra,
                            dir);
        // Stop here on failure, since the checks below load the file the run should have written.
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_NE(r.err.find("Screenshot of frame 20 written"), std::string::npos) << r.err;
        const Picture p = LoadPicture(file);
        EXPECT_EQ(p.width, c.width);
        EXPECT_EQ(p.height, c.height);
        EXPECT_GT(Colours(p), 20u); // shapes, outlines and their edges: not a blank screen
    }
}

TEST(Screenshot, AChosenFrameIsTakenAndARunTooShortForItFails) {
    const auto dir = e2e::TestFolder("screenshot-frame");
    const auto file = dir / "early.png";
    // Frame 3 of 10 is asked for, so the message must name 3 and not the last frame.
    auto r = e2e::RunProgram("--headless --verbose --scene TestRoom --frames 10 --dt 0.02 --screenshot " +
                                 file.string() + " --screenshot-frame 3",
                             dir);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find("Screenshot of frame 3 written"), std::string::npos) << r.err;
    EXPECT_EQ(LoadPicture(file).width, 1280);

    // Two frames never reach frame 5. The run itself starts, so it ends with 1, whereas refused
    // arguments end with 2.
    r = e2e::RunProgram("--headless --frames 2 --dt 0.02 --screenshot " + (dir / "late.png").string() +
                            " --screenshot-frame 5",
                        dir);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("No screenshot was written"), std::string::npos) << r.err;
    // A failed run must not leave a file that looks like a result.
    EXPECT_FALSE(std::filesystem::exists(dir / "late.png"));
}

TEST(Screenshot, BadSizesAndMissingFoldersAreRefusedBeforeTheRun) {
    const auto dir = e2e::TestFolder("screenshot-bad");
    // In order: a zero side, no height at all, a separator with nothing after it, an oversized
    // width, letters, and negative sides.
    for (const std::string size : {"0x720", "1280", "12x", "99999x10", "axb", "-5x5"}) {
        SCOPED_TRACE(size);
        const auto r = e2e::RunProgram("--headless --frames 1 --size " + size, dir);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_NE(r.err.find("--size"), std::string::npos) << r.err;
    }
    // Nothing here creates the subfolder "no", so the path is well formed but cannot be written.
    const auto r =
        e2e::RunProgram("--headless --frames 1 --screenshot " + (dir / "no" / "such.png").string(), dir);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("--screenshot: no folder"), std::string::npos) << r.err;
}

} // namespace
