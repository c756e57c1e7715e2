#pragma once
// Synthesizer: turns clip recipes into 16-bit stereo 44.1 kHz clips. Deterministic: the same
// recipe always gives the same samples.

#include "engine/audio/AudioClip.h"
#include "engine/audio/synth/SynthRecipe.h"

#include <vector>

namespace bb {

class Synthesizer {
public:
    // Renders one recipe. Any thread.
    static AudioClip Render(const ClipRecipe& recipe);
    // Renders every recipe, spread over worker threads; the clips come back in the recipes' order.
    static std::vector<AudioClip> RenderAll(const std::vector<ClipRecipe>& recipes);
};

} // namespace bb
