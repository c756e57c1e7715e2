#pragma once
// Synthesizer: turns clip recipes into 16-bit stereo 44.1 kHz clips. Deterministic: the same
// recipe always gives the same samples.

#include "engine/audio/AudioClip.h"
#include "engine/audio/synth/SynthRecipe.h"

#include <vector>

namespace bb {

class Synthesizer {
public:
    // Changes whenever the same recipe would give other samples: it is part of every cached clip's
    // key, so clips made by an older synthesizer are never read back.
    static constexpr int kVersion = 1;

    // The clip `recipe` makes, measured and not rendered: its name, loop flag and length, no
    // samples (AudioClip::measuredOnly). Cheap; for runs whose mixer never sounds. Any thread.
    static AudioClip Measure(const ClipRecipe& recipe);
    // Renders one recipe. Any thread.
    static AudioClip Render(const ClipRecipe& recipe);
    // Renders every recipe, spread over worker threads; the clips come back in the recipes' order.
    static std::vector<AudioClip> RenderAll(const std::vector<ClipRecipe>& recipes);
};

} // namespace bb
