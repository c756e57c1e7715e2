// One frame of the chapter, headless with the null renderer: the persistent scene, the first rooms
// and the character holding right from the start of Level1: it runs into the spike pit, dies and
// respawns at the save point behind the transition, over and over, so the frames measured mix
// running, contacts, deaths and transitions. Target: at most 100 us a frame.
#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Log.h"
#include "engine/io/Preferences.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/platform/DesktopHost.h"
#include "engine/platform/JavaBridge.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/null/NullRenderDevice.h"
#include "game/framework/EventHandler.h"
#include "game/framework/Seams.h"
#include "game/framework/SingletonComponent.h"
#include "game/ui/MenuUI.h"

#include <benchmark/benchmark.h>
#include <filesystem>

namespace {

void BM_ChapterFramePlayerRunning(benchmark::State& state) {
    const auto data = std::filesystem::temp_directory_path() / "bugbound-bench-chapter";
    std::filesystem::remove_all(data);
    bb::DataFolder::SetOverride(data);
    bb::Log::SetStderrEnabled(false);
    // Each run starts as a fresh install: the benchmark library calls this function more than once.
    bb::Preferences::Reset();
    game::ResetSingletonsForTests();
    game::EventHandler::ResetForTests();
    game::seams::Connected() = {};
    bb::Engine engine;
    auto& input = engine.AddSystem(std::make_unique<bb::InputSystem>());
    engine.AddSystem(std::make_unique<bb::PhysicsSystem>());
    engine.AddSystem(
        std::make_unique<bb::JavaBridge>(std::make_unique<bb::DesktopHost>(bb::HostLogin::Succeed)));
    engine.AddSystem(std::make_unique<bb::RenderSystem>(std::make_unique<bb::NullRenderDevice>()));
    if (!engine.LoadPersistentScene("Persistent")) {
        state.SkipWithError("the persistent scene did not load");
        return;
    }
    const double dt = 1.0 / 60;
    for (int i = 0; i < 5; ++i)
        engine.Step(dt);
    bb::SceneObject* menu = engine.Find("MenuUI");
    if (menu == nullptr || menu->GetComponent<game::MenuUI>() == nullptr) {
        state.SkipWithError("no menu");
        return;
    }
    menu->GetComponent<game::MenuUI>()->StartClick();
    for (int i = 0; i < 10; ++i)
        engine.Step(dt);
    input.Inject({bb::InputEventType::KeyDown, "right"});
    for (int i = 0; i < 30; ++i)
        engine.Step(dt);
    bb::SceneObject* player = engine.Find("PlayerManager/Player");
    if (engine.Find("Levels") == nullptr || player == nullptr) {
        state.SkipWithError(engine.Find("Levels") ? "no character" : "no chapter");
        return;
    }
    for (auto _ : state)
        engine.Step(dt);
    engine.Quit();
}
BENCHMARK(BM_ChapterFramePlayerRunning)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
