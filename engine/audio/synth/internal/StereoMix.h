#pragma once
// StereoMix: the float mix of a clip being synthesized, interleaved left/right. In a loop, what is
// added past the end continues from the start, so the clip repeats without a seam.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace bb::internal {

class StereoMix {
public:
    StereoMix(std::size_t frames, bool wrap) : m_samples(frames * 2, 0.0f), m_wrap(wrap) {}
    std::size_t frames() const { return m_samples.size() / 2; }
    // Adds mono `src` at frame `at`, panned -1..1 (equal power). Past the end: wraps or is cut.
    void AddMono(const float* src, std::size_t count, std::size_t at, float pan);
    // Adds another mix's frames at frame `at`, like AddMono.
    void AddMix(const StereoMix& other, std::size_t at);
    // Adds `taps` repeats of the mix, `delayFrames` apart, alternating sides, each `gain` times the last.
    void Echo(std::size_t delayFrames, float gain, int taps);
    // Scales so the loudest sample reaches `level`, and writes 16-bit samples.
    void Finish(float level, std::vector<std::int16_t>& out) const;
    std::vector<float>& samples() { return m_samples; }

private:
    // Echo for a loop shorter than the echo's reach: repeats wrap more than once.
    void EchoFromCopy(std::size_t delayFrames, float gain, int taps);

    std::vector<float> m_samples;
    bool m_wrap;
};

} // namespace bb::internal
