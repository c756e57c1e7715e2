// Fuzz target: an object template (assets/templates/<name>.json) as the engine loads it on first
// use; a fresh engine each time, since the engine keeps a template once loaded.
#include "SceneFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    fuzz::SceneEngine(); // makes the scratch asset folder
    const std::filesystem::path root = fuzz::Scratch() / "assets";
    fuzz::WriteFile(root / "templates" / "Fuzzed.json", fuzz::Text(data, size));
    bb::EngineConfig config;
    config.assetRoot = root;
    bb::Engine engine(config);
    std::string error;
    bb::SceneObject* object = engine.GetTemplate("Fuzzed", error);
    fuzz::Require(object != nullptr || !error.empty(), "a template that failed says nothing");
    return 0;
}
