// One frame of Level1 with the software renderer drawing into an offscreen 1280x720 surface, as a
// headless run with a screenshot draws: with the minimap open (the whole chapter drawn into its
// 1920x1080 texture and shown by the panel), with it closed, and with the minimap's objects (camera,
// panel, shades, markers, teleport points) taken out of the same room. Targets, printed after the
// table: open at most 3 ms more than closed; closed at most 0.1 ms more than without.
#include "engine/core/SceneObject.h"
#include "game/mechanisms/TeleportPoint.h"
#include "game/minimap/MinimapMarker.h"
#include "game/minimap/MinimapShade.h"
#include "game/persistence/SaveLoadManager.h"
#include "game/ui/UIManager.h"
#include "support/HeadlessGame.h"

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

enum class Minimap { Open, Closed, Removed };

// Every object that is there for the minimap alone.
std::vector<bb::SceneObject*> MinimapObjects(bb::Engine& engine) {
    std::vector<bb::SceneObject*> out;
    for (const auto& object : engine.objects()) {
        if (object->GetComponent<game::MinimapShade>() || object->GetComponent<game::MinimapMarker>() ||
            object->GetComponent<game::TeleportPoint>())
            out.push_back(object.get());
    }
    for (const char* name : {"MinimapCamera", "minimap"}) {
        if (bb::SceneObject* o = engine.Find(name)) out.push_back(o);
    }
    return out;
}

void Frame(benchmark::State& state, Minimap minimap) {
    benchgame::FreshInstall("bugbound-bench-minimap");
    bb::Engine engine;
    bb::StandardSystemsConfig config;
    config.offscreenPixels = true;
    if (benchgame::StartNewGame(engine, state, std::move(config)) == nullptr) return;
    game::UIManager* ui = game::UIManager::Instance();
    if (minimap == Minimap::Open) {
        ui->ShowMinimapUI();
    } else if (minimap == Minimap::Removed) {
        ui->minimapUI->object().SetActive(true); // found by name only while active
        for (bb::SceneObject* o : MinimapObjects(engine))
            engine.Destroy(o);
    }
    for (int i = 0; i < 30; ++i)
        engine.Step(benchgame::kDt);
    if (minimap == Minimap::Open && !ui->IsShowMinimap()) {
        state.SkipWithError("the minimap did not open");
        return;
    }
    for (auto _ : state)
        engine.Step(benchgame::kDt);
    engine.Quit();
}

void MinimapOpen(benchmark::State& state) {
    Frame(state, Minimap::Open);
}
void MinimapClosed(benchmark::State& state) {
    Frame(state, Minimap::Closed);
}
void WithoutMinimap(benchmark::State& state) {
    Frame(state, Minimap::Removed);
}
BENCHMARK(MinimapOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(MinimapClosed)->Unit(benchmark::kMillisecond);
BENCHMARK(WithoutMinimap)->Unit(benchmark::kMillisecond);

// Keeps each benchmark's time per iteration so the differences can be printed at the end.
class Reporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> ms;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            if (r.run_type == Run::RT_Iteration && r.iterations > 0 && !r.error_occurred) {
                const double seconds =
                    r.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(r.time_unit);
                ms[r.benchmark_name()] = seconds * 1e3;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto at = [&](const char* name) {
        const auto it = reporter.ms.find(name);
        return it != reporter.ms.end() ? it->second : -1.0;
    };
    const double open = at("MinimapOpen"), closed = at("MinimapClosed"), without = at("WithoutMinimap");
    if (open > 0 && closed > 0) std::printf("minimap open extra: %.3f ms (target <= 3)\n", open - closed);
    if (closed > 0 && without > 0)
        std::printf("minimap closed extra: %.3f ms (target <= 0.1)\n", closed - without);
    benchmark::Shutdown();
    return 0;
}
