// Fuzz target: assets/project.json as the engine and the physics read it.
#include "FuzzSupport.h"
#include "engine/core/ProjectSettings.h"
#include "engine/physics/internal/PhysicsSettings.h"

// Each input becomes a scratch project.json, and whether or not it loads, the physics settings are
// built from the result and each layer index is turned into its name and back, with the answers
// discarded.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    const std::filesystem::path file = fuzz::Scratch() / "project.json";
    fuzz::WriteFile(file, fuzz::Text(data, size));
    bb::ProjectSettings settings;
    (void)settings.Load(file);
    std::vector<std::string> errors;
    (void)bb::internal::PhysicsSettings::FromProject(settings, errors);
    for (int layer = 0; layer < bb::ProjectSettings::kLayerCount; ++layer)
        (void)settings.NameToLayer(settings.LayerToName(layer));
    return 0;
}
