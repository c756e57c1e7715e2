// Frame cost of the object model: components with empty hooks, and Ref resolution.
#include "engine/core/Engine.h"
#include "engine/io/Log.h"

#include <benchmark/benchmark.h>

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
BENCHMARK(BM_RefResolve);
BENCHMARK_MAIN();
