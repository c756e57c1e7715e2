// Fuzz target: an audio recipe file, read and every clip it keeps synthesized, as at start-up.
#include "FuzzSupport.h"
#include "engine/audio/synth/RecipeReader.h"
#include "engine/audio/synth/Synthesizer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    const bb::RecipeSet set = bb::RecipeReader::Parse(fuzz::Text(data, size), "clips.json");
    (void)bb::Synthesizer::RenderAll(set.clips);
    return 0;
}
