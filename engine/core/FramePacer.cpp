#include "engine/core/FramePacer.h"

#include <algorithm>

namespace bb {

FramePacer::FramePacer(FramePacerConfig config) {
    if (config.refreshRate > 0) m_refreshPeriod = 1.0 / config.refreshRate;
    if (config.fps) {
        if (*config.fps > 0) {
            m_pacing = Pacing::Sleep;
            m_interval = 1.0 / *config.fps;
        }
        return;
    }
    if (!config.window) return;
    if (config.deviceVsync) {
        m_pacing = Pacing::Vsync;
        m_probing = true;
    } else {
        m_pacing = Pacing::Sleep;
        m_interval = 1.0 / kDefaultFps;
    }
}

double FramePacer::NextFrameStart(double now) {
    m_fellBack = false;
    if (m_probing) ProbeVsync(now);
    if (m_pacing != Pacing::Sleep) return now;
    // Keep a steady rhythm: each start one interval after the last target, unless the frames fell a
    // whole interval behind, when the rhythm starts again from now rather than rushing to catch up.
    double next = m_next ? *m_next + m_interval : now + m_interval;
    if (next < now - m_interval) next = now;
    m_next = next;
    return std::max(next, now);
}

void FramePacer::ProbeVsync(double now) {
    if (m_lastEnd) m_probe.push_back(now - *m_lastEnd);
    m_lastEnd = now;
    if (m_probe.size() < kVsyncProbeFrames) return;
    m_probing = false;
    std::nth_element(m_probe.begin(), m_probe.begin() + m_probe.size() / 2, m_probe.end());
    const double median = m_probe[m_probe.size() / 2];
    m_probe = {};
    if (median >= 0.5 * m_refreshPeriod) return;
    m_pacing = Pacing::Sleep;
    m_interval = m_refreshPeriod;
    m_fellBack = true;
}

} // namespace bb
