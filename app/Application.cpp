#include "app/Application.h"

#include "app/CrashHandler.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/input/InputSystem.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderSystem.h"
#include "engine/systems/StandardSystems.h"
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

    bb::StandardSystemsConfig systems;
    systems.width = o.width;
    systems.height = o.height;
    systems.offscreenPixels = !o.screenshot.empty();
    systems.hostLogin = o.hostLogin == "fail" ? bb::HostLogin::Fail : bb::HostLogin::Succeed;
    if (!o.inputScript.empty()) {
        bb::InputScriptResult parsed = bb::LoadInputScript(o.inputScript);
        if (!parsed.ok()) return Fail("--input " + o.inputScript + ": " + parsed.error);
        systems.script = bb::ScriptedInput(std::move(parsed.events), std::move(parsed.checkpoints));
    }
    if (!o.recordFile.empty()) {
        systems.recorder = std::make_unique<bb::InputRecorder>();
        if (!systems.recorder->Open(o.recordFile)) return Fail("--record: cannot write " + o.recordFile);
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
    const bb::StandardSystems added = bb::AddStandardSystems(engine, std::move(systems));
    if (!added.ok()) return Fail(added.error + (o.headless ? "" : " (--headless runs without a window)"));
    bb::RenderSystem& render = *added.render;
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
    if (const bb::ScriptedInput& script = added.input->script(); script.awaited() != nullptr) {
        // The rest of the script never played: worth a line when a scripted route goes astray. By
        // number, not text, so the line cannot read as the checkpoint itself.
        bb::Log::Info("Input script: the run ended before its checkpoint {} of {} was logged",
                      script.checkpointsReached() + 1, script.checkpointCount());
    }
    bb::Log::Info("Stopped after {} frames", engine.time().frameCount);
    if (!o.screenshot.empty() && !render.screenshotWritten()) {
        // Written when its frame is drawn; a run that ended sooner (or could not write) fails.
        bb::Log::Error("No screenshot was written to {}", o.screenshot);
        return 1;
    }
    return 0;
}

} // namespace app
