// One frame of the chapter, headless with the null renderer: the persistent scene, the first rooms
// and the character holding right from the start of Level1: it runs into the spike pit, dies and
// respawns at the save point behind the transition, over and over, so the frames measured mix
// running, contacts, deaths and transitions. Target: at most 100 us a frame.
#include "game/persistence/SaveLoadManager.h"
#include "support/HeadlessGame.h"

namespace {

void BM_ChapterFramePlayerRunning(benchmark::State& state) {
    benchgame::FreshInstall("bugbound-bench-chapter");
    bb::Engine engine;
    if (benchgame::StartNewGame(engine, state) == nullptr) return;
    // Seen already: the first save point's and the first death's conversations would freeze it.
    game::PlayerData& player = game::SaveLoadManager::Instance()->playerData();
    player.AddDialogues(game::SpeakerGroupKey::FirstSavePoint);
    player.AddDialogues(game::SpeakerGroupKey::FirstDie);
    engine.GetSystem<bb::InputSystem>()->Inject({bb::InputEventType::KeyDown, "right"});
    for (int i = 0; i < 30; ++i)
        engine.Step(benchgame::kDt);
    for (auto _ : state)
        engine.Step(benchgame::kDt);
    state.counters["deaths"] = player.DieCount;
    engine.Quit();
}
BENCHMARK(BM_ChapterFramePlayerRunning)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
