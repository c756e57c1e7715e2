// Fuzz target: a scene file (assets/scenes/*.json).
#include "SceneFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzSceneText(fuzz::Text(data, size));
    return 0;
}
