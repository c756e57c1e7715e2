// The arena's cost, headless with the null renderer: frames of the chapter with the arena idle (the
// boss asleep, every beam hidden and breathing) against frames of the third phase's simultaneous
// volley (the even standing beams of both groups), and against every beam of the arena attacking
// at once (a worst case no script reaches), each pair measured in one run. The character stands
// still in Level1. Target: the volley adds at most 20 us a frame.
#include "game/boss/BossManager.h"
#include "support/HeadlessGame.h"

#include <ctime>

namespace {

// Idle and volley frames alternate in blocks, so a change in the machine's load weighs on both
// alike; each volley block starts a volley, which outlasts it (a Show runs 5 s, a sweep 6.51 s).
constexpr int kBlockFrames = 120;
constexpr int kBlockPairs = 10;

// This thread's CPU time in microseconds: other processes' use of the machine does not count.
double ThreadMicros() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

// The simultaneous volley fires the even standing beams of both groups; with `everyBeam` the odd
// ones and the three sweeping beams go too.
void Fire(game::BossAttack& boss, bool everyBeam) {
    for (game::StandingBeams* group : {static_cast<game::StandingBeams*>(boss.horizontalBeam.get()),
                                       static_cast<game::StandingBeams*>(boss.verticalBeam.get())}) {
        for (int i = 0; group != nullptr && i < group->GetChildBeamCount(); i += everyBeam ? 1 : 2) {
            if (game::Beam* beam = group->GetChildBeam(i)) beam->Show();
        }
    }
    if (!everyBeam) return;
    if (boss.verticalMoveBeams) boss.verticalMoveBeams->Move();
    if (boss.horizontalMoveBeams) boss.horizontalMoveBeams->Move();
}

// Microseconds of CPU time over `frames` frames.
double TimeFrames(bb::Engine& engine, int frames) {
    const double start = ThreadMicros();
    for (int i = 0; i < frames; ++i)
        engine.Step(benchgame::kDt);
    return ThreadMicros() - start;
}

void BM_ArenaVolleyAgainstIdle(benchmark::State& state) {
    benchgame::FreshInstall("bugbound-bench-boss");
    bb::Engine engine;
    if (benchgame::StartNewGame(engine, state) == nullptr) return;
    game::BossManager* manager = game::BossManager::Instance();
    game::BossAttack* boss = manager != nullptr ? manager->bossAttack.get() : nullptr;
    if (boss == nullptr) {
        state.SkipWithError("no boss in the chapter");
        return;
    }
    double idle = 0, volley = 0;
    for (auto _ : state) {
        for (int pair = 0; pair < kBlockPairs; ++pair) {
            boss->ResetBoss();
            idle += TimeFrames(engine, kBlockFrames);
            Fire(*boss, state.range(0) != 0);
            volley += TimeFrames(engine, kBlockFrames);
        }
    }
    const double frames = static_cast<double>(state.iterations()) * kBlockPairs * kBlockFrames;
    state.counters["idle_us"] = idle / frames;
    state.counters["volley_us"] = volley / frames;
    state.counters["added_us"] = (volley - idle) / frames;
    state.counters["ratio"] = volley / idle;
    engine.Quit();
}
// 0: the third phase's simultaneous volley; 1: every beam at once.
BENCHMARK(BM_ArenaVolleyAgainstIdle)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

BENCHMARK_MAIN();
