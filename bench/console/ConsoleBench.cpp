// The log console's cost per frame while the game logs 1,000 messages a second (at 60 frames a
// second: 16 or 17 a frame; one in 20 a warning, one in 100 an error with its stack trace). The
// same frames run with the console hidden and shown; the difference is what showing it adds.
// Goal: under 0.3 ms per frame. "gui" builds the GUI frame only (as on a GPU, where drawing is
// the device's); "software" also draws it with SDL's software renderer, the headless screenshot's.

#include "engine/core/Engine.h"
#include "engine/gui/GuiSystem.h"
#include "engine/io/Log.h"
#include "game/diagnostics/ScrollableScreenLogger.h"

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <string>

namespace {

constexpr double kDt = 1.0 / 60;
constexpr double kMessagesPerSecond = 1000;

struct Fixture {
    bb::Engine engine;
    bb::GuiSystem* gui = &engine.AddSystem(std::make_unique<bb::GuiSystem>());
    game::ScrollableScreenLogger* console = nullptr;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    double owed = 0; // messages due and not yet logged
    long sent = 0;

    Fixture(bool shown, bool software) {
        bb::Log::SetStderrEnabled(false);
        gui->SetDisplaySize({1280, 720});
        if (software) {
            surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
            renderer = SDL_CreateSoftwareRenderer(surface);
            gui->AttachRenderer(nullptr, renderer);
        }
        console = engine.CreateObject("LogConsole")->AddComponent<game::ScrollableScreenLogger>();
        console->SetEnabled(shown);
        for (int i = 0; i < 120; ++i) // a full list, the fonts uploaded, the stack reader warm
            Frame();
    }
    ~Fixture() {
        bb::Log::Reset();
        if (renderer) {
            gui->Shutdown(engine);
            SDL_DestroyRenderer(renderer);
            SDL_FreeSurface(surface);
        }
    }
    void Frame() {
        for (owed += kMessagesPerSecond * kDt; owed >= 1; owed -= 1, ++sent) {
            if (sent % 100 == 99) {
                bb::Log::Error("Save file dataGame.sav could not be written: disk full ({})", sent);
            } else if (sent % 20 == 19) {
                bb::Log::Warning("Host message LoginStatus: no active object named \"MenuUI\" ({})", sent);
            } else {
                bb::Log::Info("Current level: Level{} (message {})", sent % 7, sent);
            }
        }
        engine.Step(kDt);
    }
};

void BM_ConsoleFrame(benchmark::State& state) {
    Fixture f(state.range(0) != 0, state.range(1) != 0);
    for (auto _ : state)
        f.Frame();
    state.counters["entries"] = static_cast<double>(f.console->logEntries.size());
    state.SetLabel(std::string(state.range(0) ? "shown" : "hidden") +
                   (state.range(1) ? " software" : " gui"));
}
BENCHMARK(BM_ConsoleFrame)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"shown", "software"})
    ->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
