#pragma once
// Scene and template files as the scene loader builds them, with every component of the game
// registered. A load either stages objects or fails with a message; it never faults.

#include "FuzzSupport.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneLoader.h"
#include "engine/io/JsonReader.h"

namespace fuzz {

// An engine on a scratch asset folder holding a small project.json (layers, as the real one).
inline bb::Engine& SceneEngine() {
    static bb::Engine* engine = [] {
        const std::filesystem::path root = Scratch() / "assets";
        std::filesystem::create_directories(root / "templates");
        WriteFile(root / "project.json",
                  R"({"layers": ["Default", "TransparentFX", "Ignore Raycast", "Ground", "Water", "UI",
                                 "Player", "Trap", "Boss"]})");
        bb::EngineConfig config;
        config.assetRoot = root;
        return new bb::Engine(config); // lives for the whole run: libFuzzer never returns
    }();
    return *engine;
}

inline void FuzzSceneText(std::string_view text) {
    Quiet();
    bb::Engine& engine = SceneEngine();
    bb::Json document;
    if (!bb::ParseJson(text, "fuzz.json", document)) return;
    bb::StagedObjects staged;
    bb::SceneLoader loader(engine, nullptr);
    const bb::ReadStatus status = loader.Load(document, "fuzz.json", staged);
    Require(status.ok() || staged.objects.empty(), "a failed load left objects behind");
}

} // namespace fuzz
