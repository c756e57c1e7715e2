#pragma once
// RGBSplitGlitchFeature: a full-screen RGB split glitch; a game adds it to the pipeline to use it.
// Its look lives in its material (shader "RGBSplitGlitch"): red and blue pulled apart sideways, a
// few jittering bands torn out of place, faint scanlines. Material floats (defaults in brackets):
//   _Intensity   0..1 overall strength [1]
//   _Split       largest channel offset, as a fraction of the width [0.008]; 0 splits no channel
//   _BandCount   torn bands at once, int [5]
//   _BandHeight  largest band height, fraction of the height [0.07]
//   _JitterRate  new band layout per second [14]
//   _Scanlines   0..1 darkness of every other pixel row [0.18]

#include "engine/render/FullScreenPassFeature.h"

namespace bb {

class RGBSplitGlitchFeature : public FullScreenPassFeature {
public:
    explicit RGBSplitGlitchFeature(std::string name = "RGBSplitGlitchFeature")
        : FullScreenPassFeature(std::move(name)) {}
};

} // namespace bb
