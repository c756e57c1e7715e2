// One frame of the chapter, headless with the null renderer, the character standing in Level1:
// without abilities, and with all three learned in Passive mode (teleport and scale firing on their
// cooldowns, their rings counting) and three live clones. Both run in one process, so their figures
// compare directly.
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
#include "game/abilities/CloneAbility.h"
#include "game/framework/EventHandler.h"
#include "game/framework/Seams.h"
#include "game/framework/SingletonComponent.h"
#include "game/player/PlayerClone.h"
#include "game/player/PlayerManager.h"
#include "game/ui/MenuUI.h"

#include <benchmark/benchmark.h>
#include <filesystem>

namespace {

constexpr double kDt = 1.0 / 60;
constexpr int kClones = 3;

// A fresh install, New game, and the chapter up; nullptr (with the reason set) on failure.
bb::SceneObject* StartChapter(bb::Engine& engine, benchmark::State& state) {
    engine.AddSystem(std::make_unique<bb::InputSystem>());
    engine.AddSystem(std::make_unique<bb::PhysicsSystem>());
    engine.AddSystem(
        std::make_unique<bb::JavaBridge>(std::make_unique<bb::DesktopHost>(bb::HostLogin::Succeed)));
    engine.AddSystem(std::make_unique<bb::RenderSystem>(std::make_unique<bb::NullRenderDevice>()));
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
    for (int i = 0; i < 40; ++i)
        engine.Step(kDt);
    bb::SceneObject* player = engine.Find("PlayerManager/Player");
    if (engine.Find("Levels") == nullptr || player == nullptr)
        state.SkipWithError("no chapter or no character");
    return player;
}

void FreshProcessState(const char* folder) {
    const auto data = std::filesystem::temp_directory_path() / folder;
    std::filesystem::remove_all(data);
    bb::DataFolder::SetOverride(data);
    bb::Log::SetStderrEnabled(false);
    bb::Preferences::Reset();
    game::ResetSingletonsForTests();
    game::EventHandler::ResetForTests();
    game::seams::Connected() = {};
}

// All three abilities passive, and clones made quickly until three are alive; they then live on.
bool LearnAllWithThreeClones(bb::Engine& engine, bb::SceneObject& player) {
    game::PlayerManager* manager = game::PlayerManager::Instance();
    for (game::AbilityType type :
         {game::AbilityType::Teleport, game::AbilityType::Clone, game::AbilityType::Sacle})
        manager->LearnAbility(
            std::make_shared<game::AbilityData>(type, game::AbilityVoluntaryStatus::Passive), true);
    auto* clone = player.GetComponent<game::CloneAbility>();
    if (clone == nullptr) return false;
    clone->cooldown = 0.1f;
    clone->abilityDuration = 1e9f;
    for (int i = 0; i < 600 && engine.FindObjectsOfType<game::PlayerClone>().size() < kClones; ++i)
        engine.Step(kDt);
    clone->cooldown = 1e9f; // no more clones; the ring and the broadcast still run every frame
    return engine.FindObjectsOfType<game::PlayerClone>().size() == kClones;
}

void BM_ChapterFrameWithoutAbilities(benchmark::State& state) {
    FreshProcessState("bugbound-bench-abilities-none");
    bb::Engine engine;
    if (StartChapter(engine, state) == nullptr) return;
    for (auto _ : state)
        engine.Step(kDt);
    engine.Quit();
}
BENCHMARK(BM_ChapterFrameWithoutAbilities)->Unit(benchmark::kMicrosecond);

void BM_ChapterFrameThreeAbilitiesPassiveThreeClones(benchmark::State& state) {
    FreshProcessState("bugbound-bench-abilities-all");
    bb::Engine engine;
    bb::SceneObject* player = StartChapter(engine, state);
    if (player == nullptr) return;
    if (!LearnAllWithThreeClones(engine, *player)) {
        state.SkipWithError("the clones did not come");
        return;
    }
    for (auto _ : state)
        engine.Step(kDt);
    state.counters["clones"] = static_cast<double>(engine.FindObjectsOfType<game::PlayerClone>().size());
    engine.Quit();
}
BENCHMARK(BM_ChapterFrameThreeAbilitiesPassiveThreeClones)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
