#pragma once
// AudioClip: a sound held in memory as interleaved signed 16-bit samples. Clips are made once (by
// the synthesizer at start-up) and shared read-only by the bank, the mixers and the sources.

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
    bool loopable = false; // made to repeat seamlessly (music loops)

    // Number of sample frames (one value per channel each).
    std::size_t frames() const {
        return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0;
    }
    // Length in seconds.
    double length() const { return sampleRate > 0 ? static_cast<double>(frames()) / sampleRate : 0.0; }
};

} // namespace bb
