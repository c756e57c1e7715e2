// Frame cost of the object model: components with empty hooks, and Ref resolution.
//   BM_FrameOverriddenEmptyHooks / BM_BareLoopSameChecks: the engine's frame against a bare loop
//   over the same 3,000 objects with the same per-hook checks (target: at most 1.2).
#include "engine/core/Engine.h"
#include "engine/io/Log.h"

#include <benchmark/benchmark.h>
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

void BM_BareLoopSameChecks(benchmark::State& state) {
    std::vector<std::unique_ptr<BareComponent>> owned;
    std::vector<BareComponent*> list;
    for (int i = 0; i < 3000; ++i) {
        owned.push_back(i % 2 ? std::unique_ptr<BareComponent>(std::make_unique<BareA>())
                              : std::unique_ptr<BareComponent>(std::make_unique<BareB>()));
        list.push_back(owned.back().get());
    }
    benchmark::DoNotOptimize(list.data());
    double accumulator = 0;
    auto run = [&list](void (BareComponent::*hook)()) {
        for (BareComponent* c : list) {
            if (c->enabledCalled && c->started) (c->*hook)();
        }
    };
    for (auto _ : state) {
        accumulator += 1.0 / 60;
        while (accumulator + 1e-9 >= 0.02) {
            accumulator -= 0.02;
            run(&BareComponent::FixedUpdate);
        }
        run(&BareComponent::Update);
        run(&BareComponent::LateUpdate);
        benchmark::ClobberMemory();
    }
    state.SetLabel("3,000 objects, 60 fps frames");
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
BENCHMARK(BM_RefResolve);
BENCHMARK_MAIN();
