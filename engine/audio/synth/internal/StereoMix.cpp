/*
 * Collects voices and whole mixes into one buffer of float frames, then echoes it and converts it
 * to 16 bits. The wrap flag decides throughout whether sound past the end continues from the start
 * or is dropped. Echo works on what is already in the buffer, so everything must be added before
 * it, and Finish comes last.
 */
#include "engine/audio/synth/internal/StereoMix.h"

#include <algorithm>
#include <cmath>

namespace bb::internal {

void StereoMix::AddMono(const float* src, std::size_t count, std::size_t at, float pan) {
    const std::size_t n = frames();
    if (n == 0) return;
    // Maps pan to 0..pi/2: the centre gives both sides about 0.707, and -1 gives left 1, right 0.
    // The squares sum to 1.
    const float angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0f) * 0.785398163f;
    const float gl = std::cos(angle), gr = std::sin(angle);
    float* out = m_samples.data();
    std::size_t i = 0;
    // Applies without wrapping too, where a start at or past the end would land near the
    // beginning; callers must keep `at` below the length there.
    at %= n;
    while (i < count) {
        // With 10 frames, a start at 7 and 8 to add, a loop takes 3 up to the end, then 5 from
        // frame 0.
        const std::size_t run = std::min(count - i, n - at);
        for (std::size_t k = 0; k < run; ++k) {
            out[2 * (at + k)] += src[i + k] * gl;
            out[2 * (at + k) + 1] += src[i + k] * gr;
        }
        i += run;
        at = 0;
        if (!m_wrap) break;
    }
}

// Whether to wrap is this mix's choice; the other's flag plays no part.
void StereoMix::AddMix(const StereoMix& other, std::size_t at) {
    const std::size_t n = frames();
    if (n == 0) return;
    const float* src = other.m_samples.data();
    const std::size_t count = other.frames();
    float* out = m_samples.data();
    std::size_t i = 0;
    at %= n;
    while (i < count) {
        const std::size_t run = std::min(count - i, n - at);
        const float* s = src + 2 * i;
        float* d = out + 2 * at;
        for (std::size_t k = 0; k < 2 * run; ++k)
            d[k] += s[k];
        i += run;
        at = 0;
        if (!m_wrap) break;
    }
}

void StereoMix::Echo(std::size_t delayFrames, float gain, int taps) {
    const std::size_t n = frames();
    if (n == 0 || delayFrames == 0 || taps <= 0 || gain <= 0) return;
    const std::size_t reach = delayFrames * static_cast<std::size_t>(taps);
    // The in-place way below keeps only the last `reach` frames aside, which must fit within the
    // clip.
    if (m_wrap && reach >= n) {
        EchoFromCopy(delayFrames, gain, taps);
        return;
    }
    // Falling gains, one per repeat: a gain of 0.5 gives 0.5, 0.25 and so on.
    std::vector<float> gains(static_cast<std::size_t>(taps));
    float g = 1.0f;
    for (float& t : gains)
        t = g *= gain;
    // Frames are done from the last down, so every frame read earlier in the clip is still dry
    // and no copy of the whole mix is needed. In a loop, repeats reaching past the start come from
    // the end of the clip, which is kept aside first because it is written before it is read.
    const std::vector<float> tail =
        m_wrap ? std::vector<float>(m_samples.end() - static_cast<std::ptrdiff_t>(2 * reach), m_samples.end())
               : std::vector<float>{};
    float* out = m_samples.data();
    for (std::size_t f = n; f-- > 0;) {
        float left = 0.0f, right = 0.0f;
        for (std::size_t t = 1; t <= gains.size(); ++t) {
            const std::size_t shift = delayFrames * t;
            const float* from;
            // With 10 frames, a delay of 3 and 2 taps, the tail holds frames 4 to 9. Frame 1 at t
            // = 1 reads tail frame 4, which is clip frame 8. Without a loop, later repeats reach
            // back further still, so the first miss ends the search.
            if (f >= shift)
                from = out + 2 * (f - shift);
            else if (m_wrap)
                from = tail.data() + 2 * (reach + f - shift);
            else
                break;
            const bool swap = t % 2 == 1; // odd repeats come from the other side
            left += gains[t - 1] * from[swap ? 1 : 0];
            right += gains[t - 1] * from[swap ? 0 : 1];
        }
        out[2 * f] += left;
        out[2 * f + 1] += right;
    }
}

void StereoMix::EchoFromCopy(std::size_t delayFrames, float gain, int taps) {
    const std::size_t n = frames();
    // Repeats must read the dry mix; reading the buffer being written would echo the echoes.
    const std::vector<float> dry = m_samples;
    float g = 1.0f;
    for (int t = 1; t <= taps; ++t) {
        g *= gain;
        // The delay is taken round the loop: 10 frames, a delay of 7 and t = 2 give 14, so 4.
        const std::size_t shift = (delayFrames * static_cast<std::size_t>(t)) % n;
        const bool swap = t % 2 == 1;
        for (std::size_t f = 0; f < n; ++f) {
            const std::size_t from = f >= shift ? f - shift : f + n - shift;
            m_samples[2 * f] += g * dry[2 * from + (swap ? 1 : 0)];
            m_samples[2 * f + 1] += g * dry[2 * from + (swap ? 0 : 1)];
        }
    }
}

void StereoMix::Finish(float level, std::vector<std::int16_t>& out) const {
    float peak = 0.0f;
    for (float v : m_samples)
        peak = std::max(peak, std::fabs(v));
    // One scale for both sides keeps the balance. Silence gets 0, which avoids dividing by zero.
    const float scale = peak > 0 ? std::clamp(level, 0.0f, 1.0f) * 32767.0f / peak : 0.0f;
    out.resize(m_samples.size());
    for (std::size_t i = 0; i < m_samples.size(); ++i) {
        // A level of 0.8 puts the peak at 26213.6, stored as 26214. The clamp catches float error
        // at full level.
        const float v = std::clamp(m_samples[i] * scale, -32768.0f, 32767.0f);
        out[i] = static_cast<std::int16_t>(v < 0 ? v - 0.5f : v + 0.5f); // rounds; no libm call
    }
}

} // namespace bb::internal
