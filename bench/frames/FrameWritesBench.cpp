// The main thread's time on file writes in each frame of a play route, on a busy disk: every durable
// write takes 50 ms longer than the disk itself needs. The route is the chapter run of the e2e test:
// New game (its reset and the prefs write), the opening conversation, Level1 into Level2, the save
// point, a death on the spikes and the respawn at the save point, at 60 frames a second of real time
// as in a window. Two ways of saving:
//   Background: the engine's file writer, as the game saves;
//   OnThread:   the main thread waits for each frame's writes before the next frame, as saves did.
// Counters: max_write_ms, the largest main-thread write time of one frame (target: under 2 ms for
// Background); mean_us and median_us of the frames' work and their ratio (target: at most 1.2);
// the writes asked for and made. Each run's frames go to a frame-stats file (the --frame-stats
// format) in BUGBOUND_BENCH_DIR, else the system temp folder. Takes about 25 s.

#include "engine/core/FramePacer.h"
#include "engine/core/FrameStats.h"
#include "engine/io/FileWriter.h"
#include "game/persistence/SaveLoadManager.h"
#include "support/HeadlessGame.h"

#include <chrono>
#include <cstdlib>
#include <thread>

namespace {

namespace fs = std::filesystem;

constexpr auto kBusyDisk = std::chrono::milliseconds(50);
constexpr int kRouteFrames = 510;

double Now() {
    using Clock = std::chrono::steady_clock;
    static const Clock::time_point origin = Clock::now();
    return std::chrono::duration<double>(Clock::now() - origin).count();
}

fs::path StatsFile(const char* name) {
    const char* env = std::getenv("BUGBOUND_BENCH_DIR");
    const fs::path folder = env != nullptr && *env != '\0' ? fs::path(env) : fs::temp_directory_path();
    return folder / (std::string("bugbound-frame-writes-") + name + ".txt");
}

// Steps one frame of real time, recording its work and the main thread's time on writes.
class RouteRunner {
public:
    RouteRunner(bb::Engine& engine, bool onThread) : m_engine(engine), m_onThread(onThread) {
        std::string error;
        m_stats.Open(StatsFile(onThread ? "onthread" : "background"), error);
    }

    void Frame() {
        bb::FileWriter& files = m_engine.files();
        const double start = Now();
        const double writes = files.mainThreadSeconds();
        const std::uint64_t asked = files.stats().requested;
        m_engine.Step(benchgame::kDt);
        if (m_onThread && files.stats().requested != asked) files.Flush();
        const double end = Now();
        m_stats.Add({m_engine.time().frameCount, m_last ? start - m_last : 0.0, end - start, 0,
                     files.mainThreadSeconds() - writes, 0});
        m_last = start;
        std::this_thread::sleep_for(std::chrono::duration<double>(m_pacer.NextFrameStart(end) - end));
    }
    bb::FrameStats& stats() { return m_stats; }

private:
    bb::Engine& m_engine;
    bool m_onThread;
    bb::FramePacer m_pacer{{false, false, 60}};
    bb::FrameStats m_stats;
    double m_last = 0;
};

void Tap(bb::InputSystem& input, int frame) {
    if (frame % 8 == 0) input.Inject({bb::InputEventType::KeyDown, "x"});
    if (frame % 8 == 1) input.Inject({bb::InputEventType::KeyUp, "x"});
}

void RunRoute(benchmark::State& state, bool onThread) {
    benchgame::FreshInstall("bugbound-bench-frame-writes");
    bb::EngineConfig config;
    config.files.deterministic = false; // as in a window, on the clock
    config.files.write = [](const fs::path& path, std::string_view bytes) {
        std::this_thread::sleep_for(kBusyDisk);
        return bb::WriteFileAtomic(path, bytes);
    };
    bb::Engine engine(config);
    const bb::StandardSystems systems = bb::AddStandardSystems(engine, {});
    if (!systems.ok()) {
        state.SkipWithError(systems.error.c_str());
        return;
    }
    bb::InputSystem& input = *systems.input;
    if (!engine.LoadPersistentScene("Persistent")) {
        state.SkipWithError("the persistent scene did not load");
        return;
    }
    RouteRunner run(engine, onThread);
    for (auto _ : state) {
        for (int i = 0; i < 5; ++i)
            run.Frame();
        engine.Find("MenuUI")->GetComponent<game::MenuUI>()->StartClick(); // New game
        game::DialogueManager* dialogue = game::DialogueManager::Instance();
        for (int i = 0; i < 600 && dialogue->isSpeak; ++i) {
            Tap(input, i);
            run.Frame();
        }
        input.Inject({bb::InputEventType::KeyUp, "x"});
        for (int i = 0; i < 10; ++i)
            run.Frame();
        // The chapter run: right, a jump over Level1's spike pit, on into Level2's save point and spikes.
        for (int frame = 0; frame < kRouteFrames; ++frame) {
            if (frame == 0) input.Inject({bb::InputEventType::KeyDown, "right"});
            if (frame == 147) input.Inject({bb::InputEventType::KeyDown, "space"});
            if (frame == 159) input.Inject({bb::InputEventType::KeyUp, "space"});
            if (frame == 365) input.Inject({bb::InputEventType::KeyUp, "right"});
            Tap(input, frame + 2);
            run.Frame();
        }
    }
    const bb::FrameSummary s = run.stats().Summary();
    const bb::FileWriterStats files = engine.files().stats();
    state.counters["max_write_ms"] = s.maxWrites * 1e3;
    state.counters["mean_us"] = s.meanWork * 1e6;
    state.counters["median_us"] = s.medianWork * 1e6;
    state.counters["mean_per_median"] = s.meanWork / s.medianWork;
    state.counters["writes_asked"] = static_cast<double>(files.requested);
    state.counters["writes_made"] = static_cast<double>(files.written);
    state.counters["deaths"] = game::SaveLoadManager::Instance()->playerData().DieCount;
    const double quit = engine.files().mainThreadSeconds();
    engine.Quit();
    run.stats().Close(engine.files().mainThreadSeconds() - quit);
}

void BM_RouteWritesBackground(benchmark::State& state) {
    RunRoute(state, false);
}
BENCHMARK(BM_RouteWritesBackground)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_RouteWritesOnThread(benchmark::State& state) {
    RunRoute(state, true);
}
BENCHMARK(BM_RouteWritesOnThread)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
