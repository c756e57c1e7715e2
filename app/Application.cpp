#include "app/Application.h"

#include "app/CrashHandler.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/gui/GuiSystem.h"
#include "engine/input/InputSystem.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Log.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/platform/DesktopHost.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/sdl/SdlInputSource.h"
#include "engine/render/sdl/SdlRenderDevice.h"
#include "engine/render/sdl/SdlWindow.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiOverlay.h"
#include "game/diagnostics/LogConsoleToggle.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

namespace app {

namespace {
constexpr double kWindowFrameSeconds = 1.0 / 60.0;

int Fail(const std::string& message) {
    std::fprintf(stderr, "bugbound: %s\n", message.c_str());
    return 2;
}

// A window, or headless: the software renderer offscreen when a screenshot is wanted, else nothing.
std::unique_ptr<bb::RenderDevice> MakeRenderDevice(const Options& o, std::string& error) {
    bb::RenderDeviceConfig config;
    config.width = o.width;
    config.height = o.height;
    config.backend = !o.headless            ? bb::RenderBackend::Window
                     : o.screenshot.empty() ? bb::RenderBackend::Null
                                            : bb::RenderBackend::Surface;
    return bb::CreateRenderDevice(config, error);
}

void ShowConsole(bb::Engine& engine) {
    auto* toggle = engine.FindObjectOfType<game::LogConsoleToggle>();
    if (toggle != nullptr) {
        toggle->SetShown(true);
    } else {
        bb::Log::Warning("--console: the scene has no log console");
    }
}

bool ScreenshotFolderExists(const std::string& file) {
    const std::filesystem::path folder = std::filesystem::path(file).parent_path();
    std::error_code ec;
    return folder.empty() || std::filesystem::is_directory(folder, ec);
}
} // namespace

int Application::Run() {
    const Options& o = m_options;
    bb::Log::SetMainThread();
    // The terminal shows what needs attention; the log file keeps every line.
    bb::Log::SetStderrLevel(o.verbose ? bb::LogLevel::Info : bb::LogLevel::Warning);
    if (!o.logFile.empty() && !bb::Log::OpenFile(o.logFile))
        return Fail("--log-file: cannot write " + o.logFile);
    if (!o.dataDir.empty()) bb::DataFolder::SetOverride(o.dataDir);
    CrashHandler::Install(bb::DataFolder::Path());
    if (!o.screenshot.empty() && !ScreenshotFolderExists(o.screenshot)) {
        return Fail("--screenshot: no folder for " + o.screenshot);
    }

    bb::ScriptedInput script;
    if (!o.inputScript.empty()) {
        bb::InputScriptResult parsed = bb::LoadInputScript(o.inputScript);
        if (!parsed.ok()) return Fail("--input " + o.inputScript + ": " + parsed.error);
        script = bb::ScriptedInput(std::move(parsed.events));
    }
    std::unique_ptr<bb::InputRecorder> recorder;
    if (!o.recordFile.empty()) {
        recorder = std::make_unique<bb::InputRecorder>();
        if (!recorder->Open(o.recordFile)) return Fail("--record: cannot write " + o.recordFile);
    }
    const auto clockSeed =
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    bb::Random::Seed(o.seed.value_or(o.headless ? 0 : clockSeed));

    bb::PlatformId platform = bb::PlatformId::Desktop;
    bb::Platform::Parse(o.platform, platform); // the command line accepts only known names
    bb::Platform::Set(platform);

    bb::EngineConfig config;
    config.assetRoot = o.assets;
    config.headless = o.headless;
    bb::Engine engine(config);
    auto& input = engine.AddSystem(std::make_unique<bb::InputSystem>());
    input.SetScript(std::move(script));
    if (recorder) input.SetRecorder(std::move(recorder));
    auto& events = engine.AddSystem(std::make_unique<bb::EventSystem>());
    engine.AddSystem(std::make_unique<bb::PhysicsSystem>());
    engine.AddSystem(std::make_unique<bb::JavaBridge>(std::make_unique<bb::DesktopHost>(
        o.hostLogin == "fail" ? bb::HostLogin::Fail : bb::HostLogin::Succeed)));
    engine.AddSystem(bb::AudioSystem::Create(o.headless, engine.assetRoot() / "audio" / "clips.json"));
    std::string deviceError;
    std::unique_ptr<bb::RenderDevice> device = MakeRenderDevice(o, deviceError);
    if (!device) return Fail(deviceError + (o.headless ? "" : " (--headless runs without a window)"));
    auto* sdl = dynamic_cast<bb::SdlRenderDevice*>(device.get());
    bb::SdlWindow* window = sdl ? sdl->window() : nullptr;
    auto& render = engine.AddSystem(std::make_unique<bb::RenderSystem>(std::move(device)));
    engine.AddSystem(std::make_unique<bb::UiOverlay>(events, render));
    auto& gui = engine.AddSystem(std::make_unique<bb::GuiSystem>());
    gui.SetDisplaySize({static_cast<float>(o.width), static_cast<float>(o.height)});
    // The GUI draws last, over the UI, before the frame is presented; the UI leaves its windows alone.
    render.AddOverlay(bb::OverlayStage::Gui, 0, [&gui](bb::DrawList&) { gui.DrawFrame(); });
    events.SetPointerFilter([&gui](bb::Vec2) { return gui.wantsPointer(); });
    if (sdl) gui.AttachRenderer(window ? window->sdlWindow() : nullptr, sdl->sdlRenderer());
    if (window) {
        auto source = std::make_unique<bb::SdlInputSource>(window);
        source->SetEventHook([&gui](const SDL_Event& event) { return gui.ProcessEvent(event); });
        source->SetMouseAsTouch(bb::Platform::IsEmulatedPhone());
        input.AddSource(std::move(source));
    }
    if (!o.screenshot.empty()) {
        render.RequestScreenshot(o.screenshot, o.screenshotFrame);
        render.SetLastFrame(o.frames);
    }

    bb::Log::Info("Bugbound starting{}", o.headless ? " (headless)" : "");
    if (!engine.LoadPersistentScene(o.scene)) return 1;
    if (o.console) ShowConsole(engine);

    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    while (!engine.quitRequested() && (o.frames == 0 || engine.time().frameCount < o.frames)) {
        double dt = kWindowFrameSeconds;
        if (o.dt) {
            dt = *o.dt;
        } else {
            const auto now = Clock::now();
            dt = std::chrono::duration<double>(now - last).count();
            last = now;
        }
        engine.Step(dt);
        if (!o.dt && !o.headless)
            std::this_thread::sleep_until(last + std::chrono::duration<double>(kWindowFrameSeconds));
    }
    engine.Quit();
    bb::Log::Info("Stopped after {} frames", engine.time().frameCount);
    if (!o.screenshot.empty() && !render.screenshotWritten()) {
        // Written when its frame is drawn; a run that ended sooner (or could not write) fails.
        bb::Log::Error("No screenshot was written to {}", o.screenshot);
        return 1;
    }
    return 0;
}

} // namespace app
