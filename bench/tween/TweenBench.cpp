// Advancing running tweens: the per-frame cost of the tween step. Target: 10,000 float tweens
// advanced once in at most 0.5 ms, and at most 2.5x the bare loop with the same setters and eases
// ("Ratio" below).

#include "engine/tween/TweenManager.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <functional>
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

// The bare loop the tween step is measured against: the same setters (std::function writing a
// float), the same ease and the same per-tween arithmetic, with nothing of the manager around it
// (no handles, loops, delays, callbacks or sequences).
struct BareTween {
    std::function<void(float)> set;
    float from = 0, to = 1, duration = 1e6f;
    double position = 0;
    bb::Ease ease = bb::Ease::InOutQuad;
};

struct BareTweens {
    std::vector<float> values;
    std::vector<BareTween> tweens;
    explicit BareTweens(std::size_t count) : values(count, 0.0f), tweens(count) {
        for (std::size_t i = 0; i < count; ++i) {
            float* v = &values[i];
            tweens[i].set = [v](float n) { *v = n; };
        }
    }
    void Advance(float dt) {
        for (BareTween& t : tweens) {
            t.position += dt;
            const float e = bb::Evaluate(t.ease, static_cast<float>(t.position) / t.duration);
            t.set(t.from + (t.to - t.from) * e);
        }
    }
};

struct OurTweens {
    std::vector<float> values;
    bb::TweenManager tweens;
    explicit OurTweens(std::size_t count) : values(count, 0.0f) {
        for (float& v : values)
            tweens.To([&v] { return v; }, [&v](float n) { v = n; }, 1, 1e6f).SetEase(bb::Ease::InOutQuad);
        tweens.Advance(0, 0);
    }
};

// Both, frame for frame in turn, so that machine noise hits them alike. The reported time is ours;
// the counters give both means (microseconds) and their ratio.
void Ratio(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    BareTweens bare(count);
    OurTweens ours(count);
    using Clock = std::chrono::steady_clock;
    double bareSeconds = 0, ourSeconds = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        bare.Advance(1e-3f);
        benchmark::DoNotOptimize(bare.values.data());
        benchmark::ClobberMemory();
        const auto t1 = Clock::now();
        ours.tweens.Advance(1e-3f, 1e-3f);
        benchmark::DoNotOptimize(ours.values.data());
        benchmark::ClobberMemory();
        const auto t2 = Clock::now();
        bareSeconds += std::chrono::duration<double>(t1 - t0).count();
        const double our = std::chrono::duration<double>(t2 - t1).count();
        ourSeconds += our;
        state.SetIterationTime(our);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["bare_us"] = bareSeconds / n * 1e6;
    state.counters["ours_us"] = ourSeconds / n * 1e6;
    state.counters["ratio"] = ourSeconds / bareSeconds;
    state.counters["target"] = 2.5;
}
BENCHMARK(Ratio)->Arg(10000)->Arg(1000)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(2.0);

} // namespace

BENCHMARK_MAIN();
