#pragma once
// AudioClip: a sound held in memory as interleaved signed 16-bit samples. Clips are made once (by
// the synthesizer at start-up, or read back from the clip cache) and shared read-only by the bank,
// the mixers and the sources. A headless run, whose null mixer never sounds, holds measured clips:
// the length of the clip the recipe makes, and no samples.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace bb {

struct AudioClip {
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;

    std::string name;
    std::vector<std::int16_t> samples; // frames * channels values, left then right
    int sampleRate = kSampleRate;
    int channels = kChannels;
    bool loopable = false;            // made to repeat seamlessly (music loops)
    std::size_t unrenderedFrames = 0; // a measured clip's length; 0 for a clip with its samples

    // Number of sample frames (one value per channel each).
    std::size_t frames() const {
        if (samples.empty()) return unrenderedFrames;
        return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0;
    }
    // True when the clip holds only its length (see above); a device cannot play it.
    bool measuredOnly() const { return samples.empty() && unrenderedFrames > 0; }
    // Length in seconds.
    double length() const { return sampleRate > 0 ? static_cast<double>(frames()) / sampleRate : 0.0; }
};

} // namespace bb
