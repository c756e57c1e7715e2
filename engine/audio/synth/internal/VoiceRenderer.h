#pragma once
// Renders one synthesized voice (a note or a sound-effect layer) to mono float samples: pitch
// (glide, arpeggio, vibrato), then the oscillator, the optional low-pass and the envelope, each a
// tight pass over the note's frames.

#include "engine/audio/synth/SynthRecipe.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace bb::internal {

struct VoiceEvent {
    const SynthInstrument* instrument = nullptr;
    std::size_t holdFrames = 0;   // held before the release starts
    float frequency = 440;        // Hz at the start
    std::vector<float> arpRatios; // frequency multipliers cycled at the instrument's arpRate
    float arpRate = 0;            // Hz; with several ratios
    float glideSemitones = 0;     // reached after glideFrames, then held
    std::size_t glideFrames = 0;
    std::uint32_t seed = 1; // noise
};

// Frames the voice sounds: hold plus release.
std::size_t VoiceFrames(const VoiceEvent& event, int sampleRate);

// Renders `event` into `out` (resized to VoiceFrames). `scratch` is working memory kept between calls.
void RenderVoice(const VoiceEvent& event, int sampleRate, std::vector<float>& out,
                 std::vector<float>& scratch);

} // namespace bb::internal
