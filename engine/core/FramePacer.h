#pragma once
// FramePacer: how the main loop waits between frames. One source of pacing at a time, never two:
// the display's vsync when it really paces presents, otherwise a sleep to the frame-rate cap.
//
// - A window without a cap uses vsync if the device presents with it; if presents turn out not to
//   wait (the median of the first frames' intervals is under half the display's refresh period),
//   it falls back to sleeping at the refresh rate. Without vsync it sleeps to 60 frames a second.
// - A cap (--fps N) sleeps to N frames a second, in a window (whose renderer is then made without
//   vsync) or headless; a cap of 0 and a headless run without one do not wait at all.
// Times are seconds on one steady clock, given by the caller, so the decisions can be tested.

#include <cstddef>
#include <optional>
#include <vector>

namespace bb {

enum class Pacing { None, Vsync, Sleep };

struct FramePacerConfig {
    bool window = false;       // a real window (headless runs never wait for a display)
    bool deviceVsync = false;  // the renderer says its presents wait for vsync
    std::optional<int> fps;    // the cap asked for; 0: none
    double refreshRate = 60.0; // the display's, in Hz
};

class FramePacer {
public:
    static constexpr double kDefaultFps = 60.0;
    // Frames observed before deciding whether vsync really paces.
    static constexpr std::size_t kVsyncProbeFrames = 30;

    explicit FramePacer(FramePacerConfig config);

    Pacing pacing() const { return m_pacing; }
    // Seconds between frames when sleeping; 0 otherwise.
    double interval() const { return m_pacing == Pacing::Sleep ? m_interval : 0.0; }
    // True once, on the frame where vsync was found not to pace and sleeping took over.
    bool fellBackToSleep() const { return m_fellBack; }

    // Called when a frame's work (present included) is done at `now`; returns when the next frame
    // should start (`now` itself when there is nothing to wait for).
    double NextFrameStart(double now);

private:
    void ProbeVsync(double now);

    Pacing m_pacing = Pacing::None;
    double m_interval = 0;
    double m_refreshPeriod = 1.0 / kDefaultFps;
    std::optional<double> m_next; // the sleep's target for the next frame start
    std::optional<double> m_lastEnd;
    std::vector<double> m_probe; // intervals seen while vsync is on trial
    bool m_probing = false;
    bool m_fellBack = false;
};

} // namespace bb
