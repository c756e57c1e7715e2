// One frame of the chapter, headless with the null renderer, the character standing in Level1:
// without abilities, and with all three learned in Passive mode (teleport and scale firing on their
// cooldowns, their rings counting) and three live clones. Both run in one process, so their figures
// compare directly.
#include "game/abilities/CharacterAbilities.h"
#include "game/abilities/CloneAbility.h"
#include "game/player/PlayerClone.h"
#include "game/player/PlayerManager.h"
#include "support/HeadlessGame.h"

#include <benchmark/benchmark.h>
#include <filesystem>

namespace {

using benchgame::kDt;
constexpr int kClones = 3;

// All three abilities passive, and clones made quickly until three are alive; they then live on.
bool LearnAllWithThreeClones(bb::Engine& engine, bb::SceneObject& player) {
    game::PlayerManager* manager = game::PlayerManager::Instance();
    for (game::AbilityType type : game::CharacterAbilities::kTypes)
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
    benchgame::FreshInstall("bugbound-bench-abilities-none");
    bb::Engine engine;
    if (benchgame::StartNewGame(engine, state) == nullptr) return;
    for (auto _ : state)
        engine.Step(kDt);
    engine.Quit();
}
BENCHMARK(BM_ChapterFrameWithoutAbilities)->Unit(benchmark::kMicrosecond);

void BM_ChapterFrameThreeAbilitiesPassiveThreeClones(benchmark::State& state) {
    benchgame::FreshInstall("bugbound-bench-abilities-all");
    bb::Engine engine;
    bb::SceneObject* player = benchgame::StartNewGame(engine, state);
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
