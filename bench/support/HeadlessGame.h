#pragma once
// What the chapter benchmarks share: a fresh install, the standard systems as a headless run has
// them, and a new game started from the menu with its opening conversation dismissed, so the
// measured frames are play.

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Log.h"
#include "engine/io/Preferences.h"
#include "engine/systems/StandardSystems.h"
#include "game/dialogue/DialogueManager.h"
#include "game/ui/MenuUI.h"

#include <benchmark/benchmark.h>
#include <filesystem>

namespace benchgame {

constexpr double kDt = 1.0 / 60;

// A new data folder and preferences, as on a fresh install (the benchmark library calls a benchmark
// function more than once; what a run keeps lives in its engine, which starts clean).
inline void FreshInstall(const char* folder) {
    const auto data = std::filesystem::temp_directory_path() / folder;
    std::filesystem::remove_all(data);
    bb::DataFolder::SetOverride(data);
    bb::Log::SetStderrEnabled(false);
    bb::Preferences::Reset();
}

// Adds the standard systems (`config`: the null renderer by default), starts a new game from the
// menu, dismisses the opening conversation with key presses and returns the character in Level1;
// nullptr (with the reason set) on failure. Games that share a process leave out the GUI
// (`config.gui`): its context is one per process.
inline bb::SceneObject* StartNewGame(bb::Engine& engine, benchmark::State& state,
                                     bb::StandardSystemsConfig config = {}) {
    const bb::StandardSystems systems = bb::AddStandardSystems(engine, std::move(config));
    if (!systems.ok()) {
        state.SkipWithError(systems.error.c_str());
        return nullptr;
    }
    bb::InputSystem& input = *systems.input;
    if (!engine.LoadPersistentScene("Persistent")) {
        state.SkipWithError("the persistent scene did not load");
        return nullptr;
    }
    for (int i = 0; i < 5; ++i)
        engine.Step(kDt);
    bb::SceneObject* menu = engine.Find("MenuUI");
    if (menu == nullptr || menu->GetComponent<game::MenuUI>() == nullptr) {
        state.SkipWithError("no menu");
        return nullptr;
    }
    menu->GetComponent<game::MenuUI>()->StartClick();
    game::DialogueManager* dialogue = game::DialogueManager::Instance();
    for (int i = 0; i < 600 && dialogue != nullptr && dialogue->isSpeak; ++i) {
        input.Inject({i % 2 ? bb::InputEventType::KeyUp : bb::InputEventType::KeyDown, "x"});
        engine.Step(kDt);
    }
    input.Inject({bb::InputEventType::KeyUp, "x"});
    for (int i = 0; i < 10; ++i)
        engine.Step(kDt);
    bb::SceneObject* player = engine.Find("PlayerManager/Player");
    if (engine.Find("Levels") == nullptr || player == nullptr || (dialogue && dialogue->isSpeak)) {
        state.SkipWithError(engine.Find("Levels") == nullptr ? "no chapter"
                            : player == nullptr              ? "no character"
                                                             : "the opening conversation did not end");
        return nullptr;
    }
    return player;
}

} // namespace benchgame
