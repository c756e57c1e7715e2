// Frame cost of the object model: components with empty hooks, and Ref resolution.
//   Ratio: BM_FrameOverriddenEmptyHooks against BM_BareLoopSameChecks, a bare loop over the same
//   3,000 objects with the same per-hook checks, frame for frame in turn (target: at most 1.2).
#include "engine/core/Engine.h"
#include "engine/io/Log.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <vector>

using namespace bb;

namespace {

class Empty : public Component {
    BB_COMPONENT(Empty)
protected:
    void Update() override {}
    void LateUpdate() override {}
    void FixedUpdate() override {}
};
BB_REGISTER_COMPONENT(Empty)

class Silent : public Component {
    BB_COMPONENT(Silent)
};
BB_REGISTER_COMPONENT(Silent)

template <class C> void FrameWithObjects(benchmark::State& state) {
    Log::SetStderrEnabled(false);
    Engine engine;
    for (int i = 0; i < 1000; ++i) {
        SceneObject* o = engine.CreateObject("o");
        for (int k = 0; k < 3; ++k)
            o->AddComponent<C>();
    }
    engine.Step(1.0 / 60); // Start runs once
    for (auto _ : state)
        engine.Step(1.0 / 60);
    state.SetLabel("1,000 objects x 3 components, 60 fps frames");
}

// Components that override every per-frame hook with an empty body: each is really called.
void BM_FrameOverriddenEmptyHooks(benchmark::State& state) {
    FrameWithObjects<Empty>(state);
}
// Components that override nothing: the loop learns that and skips them.
void BM_FrameNoHooks(benchmark::State& state) {
    FrameWithObjects<Silent>(state);
}

// The bare loop: 3,000 heap objects with three empty virtual hooks, the same runnable checks and
// the same fixed-step accumulator, nothing else. Two types, so the calls stay virtual.
struct BareComponent {
    virtual ~BareComponent() = default;
    virtual void Update() = 0;
    virtual void LateUpdate() = 0;
    virtual void FixedUpdate() = 0;
    bool enabledCalled = true;
    bool started = true;
};
struct BareA final : BareComponent {
    void Update() override {}
    void LateUpdate() override {}
    void FixedUpdate() override {}
};
struct BareB final : BareComponent {
    void Update() override {}
    void LateUpdate() override {}
    void FixedUpdate() override {}
};

// The bare frame: the fixed-step accumulator and the three hook passes over the bare list.
struct BareFrame {
    std::vector<std::unique_ptr<BareComponent>> owned;
    std::vector<BareComponent*> list;
    double accumulator = 0;

    BareFrame() {
        for (int i = 0; i < 3000; ++i) {
            owned.push_back(i % 2 ? std::unique_ptr<BareComponent>(std::make_unique<BareA>())
                                  : std::unique_ptr<BareComponent>(std::make_unique<BareB>()));
            list.push_back(owned.back().get());
        }
        benchmark::DoNotOptimize(list.data());
    }
    void Run(void (BareComponent::*hook)()) {
        for (BareComponent* c : list) {
            if (c->enabledCalled && c->started) (c->*hook)();
        }
    }
    void Step() {
        accumulator += 1.0 / 60;
        while (accumulator + 1e-9 >= 0.02) {
            accumulator -= 0.02;
            Run(&BareComponent::FixedUpdate);
        }
        Run(&BareComponent::Update);
        Run(&BareComponent::LateUpdate);
        benchmark::ClobberMemory();
    }
};

void BM_BareLoopSameChecks(benchmark::State& state) {
    BareFrame bare;
    for (auto _ : state)
        bare.Step();
    state.SetLabel("3,000 objects, 60 fps frames");
}

// The engine's frame with overridden empty hooks and the bare frame, in turn, so that machine
// noise hits them alike. The reported time is ours; the counters give both means (microseconds)
// and their ratio.
void Ratio(benchmark::State& state) {
    Log::SetStderrEnabled(false);
    Engine engine;
    for (int i = 0; i < 1000; ++i) {
        SceneObject* o = engine.CreateObject("o");
        for (int k = 0; k < 3; ++k)
            o->AddComponent<Empty>();
    }
    engine.Step(1.0 / 60);
    BareFrame bare;
    using Clock = std::chrono::steady_clock;
    double bareSeconds = 0, ourSeconds = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        bare.Step();
        const auto t1 = Clock::now();
        engine.Step(1.0 / 60);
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
    state.counters["target"] = 1.2;
}

void BM_RefResolve(benchmark::State& state) {
    Engine engine;
    std::vector<Ref<SceneObject>> refs;
    for (int i = 0; i < 1024; ++i)
        refs.emplace_back(engine.CreateObject("o"));
    std::size_t i = 0;
    for (auto _ : state) {
        SceneObject* o = refs[i++ & 1023].get();
        benchmark::DoNotOptimize(o);
    }
}

} // namespace

BENCHMARK(BM_FrameOverriddenEmptyHooks)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameNoHooks)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareLoopSameChecks)->Unit(benchmark::kMicrosecond);
BENCHMARK(Ratio)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(BM_RefResolve);
BENCHMARK_MAIN();
