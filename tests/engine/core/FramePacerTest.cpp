/*
 * Feeds made-up times to the frame pacer and checks which way of waiting it picks and when it lets
 * the next frame begin. Each test passes the current time in seconds to NextFrameStart and
 * compares the time it returns. The pacer remembers its rhythm between calls, so the calls in a
 * test depend on their order.
 */
#include "engine/core/FramePacer.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>

namespace bb {
namespace {

TEST(FramePacer, OnePacingAtATime) {
    struct Case {
        const char* name;
        FramePacerConfig config;
        Pacing pacing;
        double interval;
    };
    // Config values in order: window, vsync, frame cap, display rate. A cap wins over vsync, and a
    // cap of 0 means no pacing.
    const Case cases[] = {
        {"window with vsync", {true, true, std::nullopt, 60}, Pacing::Vsync, 0},
        {"window without vsync", {true, false, std::nullopt, 144}, Pacing::Sleep, 1.0 / 60},
        {"window with a cap", {true, false, 30, 60}, Pacing::Sleep, 1.0 / 30},
        {"a cap even if the device had vsync", {true, true, 30, 60}, Pacing::Sleep, 1.0 / 30},
        {"window, cap 0", {true, false, 0, 60}, Pacing::None, 0},
        {"headless", {false, false, std::nullopt, 60}, Pacing::None, 0},
        {"headless with a cap", {false, false, 50, 60}, Pacing::Sleep, 1.0 / 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FramePacer pacer(c.config);
        EXPECT_EQ(pacer.pacing(), c.pacing);
        EXPECT_DOUBLE_EQ(pacer.interval(), c.interval);
        const double next = pacer.NextFrameStart(10.0);
        EXPECT_DOUBLE_EQ(next, c.pacing == Pacing::Sleep ? 10.0 + c.interval : 10.0)
            << "no wait but the sleep";
    }
}

TEST(FramePacer, SleepsKeepASteadyRhythmAndStartAgainAfterFallingBehind) {
    FramePacer pacer({false, false, 50, 60}); // 20 ms frames
    EXPECT_DOUBLE_EQ(pacer.NextFrameStart(1.000), 1.020);
    EXPECT_DOUBLE_EQ(pacer.NextFrameStart(1.025), 1.040)
        << "a frame that overslept does not shift the rhythm";
    EXPECT_DOUBLE_EQ(pacer.NextFrameStart(1.050), 1.060);
    EXPECT_DOUBLE_EQ(pacer.NextFrameStart(1.075), 1.080);
    // The tick due at 1.100 has passed, so the answer is the time passed in; the next call still
    // lands on the 20 ms grid, at 1.120.
    EXPECT_DOUBLE_EQ(pacer.NextFrameStart(1.105), 1.105) << "late: no sleep";
    EXPECT_DOUBLE_EQ(pacer.NextFrameStart(1.115), 1.120) << "and back in step";
    EXPECT_DOUBLE_EQ(pacer.NextFrameStart(1.500), 1.500) << "far behind: no burst to catch up";
    EXPECT_DOUBLE_EQ(pacer.NextFrameStart(1.505), 1.520);
}

TEST(FramePacer, VsyncThatDoesNotWaitGivesWayToASleepOnce) {
    struct Case {
        double frameSeconds; // how long presents take to come back
        Pacing after;
    };
    for (const Case c : {Case{1.0 / 60, Pacing::Vsync}, Case{0.0005, Pacing::Sleep}}) {
        SCOPED_TRACE(c.frameSeconds);
        FramePacer pacer({true, true, std::nullopt, 75});
        double now = 0;
        int fellBack = 0;
        for (std::size_t i = 0; i <= FramePacer::kVsyncProbeFrames + 5; ++i) {
            // While vsync paces, the pacer answers with the time given, so frameSeconds alone
            // moves the clock; after the fallback the later sleep time wins.
            now = std::max(now + c.frameSeconds, pacer.NextFrameStart(now));
            // The extra frames after the probe would count a flag that stayed set more than once.
            if (pacer.fellBackToSleep()) ++fellBack;
        }
        EXPECT_EQ(pacer.pacing(), c.after);
        EXPECT_EQ(fellBack, c.after == Pacing::Sleep ? 1 : 0);
        EXPECT_DOUBLE_EQ(pacer.interval(), c.after == Pacing::Sleep ? 1.0 / 75 : 0.0) << "the display's rate";
    }
}

} // namespace
} // namespace bb
