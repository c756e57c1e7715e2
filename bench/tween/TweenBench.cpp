// Advancing running tweens: the per-frame cost of the tween step. Target: 10,000 float tweens
// advanced once in at most 0.5 ms.

#include "engine/tween/TweenManager.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace {

// `count` float tweens long enough to run through the whole measurement.
void AdvanceFloatTweens(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    bb::TweenManager tweens;
    std::vector<float> values(count, 0.0f);
    for (float& v : values) {
        tweens.To([&v] { return v; }, [&v](float n) { v = n; }, 1, 1e6f).SetEase(bb::Ease::InOutQuad);
    }
    tweens.Advance(0, 0); // every tween reads its start value once, outside the measurement
    for (auto _ : state) {
        tweens.Advance(1e-3f, 1e-3f);
        benchmark::DoNotOptimize(values.data());
        benchmark::ClobberMemory();
    }
    state.counters["tweens"] = static_cast<double>(tweens.ActiveCount());
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * count));
}
BENCHMARK(AdvanceFloatTweens)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The same with every tween in a two-step sequence, to price the timeline walk.
void AdvanceSequencedTweens(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    bb::TweenManager tweens;
    std::vector<float> values(count, 0.0f);
    for (float& v : values) {
        auto get = [&v] { return v; };
        auto set = [&v](float n) { v = n; };
        tweens.CreateSequence().Append(tweens.To(get, set, 1, 1e6f)).Append(tweens.To(get, set, 0, 1e6f));
    }
    tweens.Advance(0, 0);
    for (auto _ : state) {
        tweens.Advance(1e-3f, 1e-3f);
        benchmark::DoNotOptimize(values.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * count));
}
BENCHMARK(AdvanceSequencedTweens)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
