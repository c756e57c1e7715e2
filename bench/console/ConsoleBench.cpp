// The log console's cost per frame while the game logs 1,000 messages a second (at 60 frames a
// second: 16 or 17 a frame; one in 20 a warning, one in 100 an error with its stack trace). The
// same frames run with the console hidden and shown; the difference is what showing it adds.
// Goal: under 0.3 ms per frame. "gui" builds the GUI frame only (as on a GPU, where drawing is
// the device's); "software" also draws it with SDL's software renderer, the headless screenshot's;
// "window" draws it with the renderer a window gets (on a display without a GPU, such as Xvfb, that
// is OpenGL on the CPU) and waits for the picture each frame. "window" runs only with a display.

#include "engine/core/Engine.h"
#include "engine/gui/GuiSystem.h"
#include "engine/io/Log.h"
#include "game/diagnostics/ScrollableScreenLogger.h"

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <string>
#include <string_view>

namespace {

constexpr double kDt = 1.0 / 60;
constexpr double kMessagesPerSecond = 1000;

enum Mode { kGui = 0, kSoftware = 1, kWindow = 2 };
constexpr const char* kModeNames[] = {" gui", " software", " window"};

struct Fixture {
    bb::Engine engine;
    bb::GuiSystem* gui = &engine.AddSystem(std::make_unique<bb::GuiSystem>());
    game::ScrollableScreenLogger* console = nullptr;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Window* window = nullptr;
    double owed = 0; // messages due and not yet logged
    long sent = 0;

    Fixture(bool shown, Mode mode) {
        bb::Log::SetStderrEnabled(false);
        gui->SetDisplaySize({1280, 720});
        if (mode == kSoftware) {
            surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
            renderer = SDL_CreateSoftwareRenderer(surface);
        } else if (mode == kWindow) {
            window = SDL_CreateWindow("console bench", 0, 0, 1280, 720, SDL_WINDOW_HIDDEN);
            renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
        }
        if (renderer) gui->AttachRenderer(nullptr, renderer);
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
            if (surface) SDL_FreeSurface(surface);
            if (window) SDL_DestroyWindow(window);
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
        if (window) SDL_RenderClear(renderer);
        engine.Step(kDt);
        if (window) { // wait for the picture: reading one pixel back finishes the frame's drawing
            Uint32 pixel = 0;
            SDL_Rect one{0, 0, 1, 1};
            SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
            SDL_RenderPresent(renderer);
        }
    }
};

bool HasDisplay() {
    static const bool has = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 &&
                            std::string_view(SDL_GetCurrentVideoDriver()) != "offscreen" &&
                            std::string_view(SDL_GetCurrentVideoDriver()) != "dummy";
    return has;
}

void BM_ConsoleFrame(benchmark::State& state) {
    const auto mode = static_cast<Mode>(state.range(1));
    if (mode == kWindow && !HasDisplay()) {
        state.SkipWithError("no display (run under xvfb-run for the window figures)");
        return;
    }
    Fixture f(state.range(0) != 0, mode);
    for (auto _ : state)
        f.Frame();
    state.counters["entries"] = static_cast<double>(f.console->logEntries.size());
    state.SetLabel(std::string(state.range(0) ? "shown" : "hidden") + kModeNames[mode]);
}
BENCHMARK(BM_ConsoleFrame)
    ->ArgsProduct({{0, 1}, {kGui, kSoftware, kWindow}})
    ->ArgNames({"shown", "mode"})
    ->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
