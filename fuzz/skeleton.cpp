// Fuzz target: a skeleton file as the animation runtime reads it.
#include "FuzzSupport.h"
#include "engine/animation/SkeletonJson.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    const std::filesystem::path file = fuzz::Scratch() / "player.json";
    fuzz::WriteFile(file, fuzz::Text(data, size));
    const bb::SkeletonLoadResult result = bb::LoadSkeletonFile(file);
    fuzz::Require(result.ok() == result.status.ok(), "a skeleton read gives data and a failure at once");
    return 0;
}
