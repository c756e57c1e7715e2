#include "app/Application.h"

#include "app/CrashHandler.h"
#include "app/HostSetup.h"
#include "app/StateHash.h"
#include "engine/core/Engine.h"
#include "engine/core/FramePacer.h"
#include "engine/core/FrameStats.h"
#include "engine/core/Random.h"
#include "engine/input/InputSystem.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/CacheFolder.h"
#include "engine/io/DataFolder.h"
#include "engine/io/FileWriter.h"
#include "engine/io/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/systems/StandardSystems.h"
#include "game/diagnostics/LogConsoleToggle.h"
#include "game/language/Translation.h"
#include "game/level/Level.h"
#include "game/level/LevelManager.h"
#include "game/options/GameOptions.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

namespace app {

namespace {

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

// --language sets the texts' language for this run, over the one the options hold (set before any
// scene loads, so nothing has been drawn in the other one).
void ApplyLanguage(const std::string& code) {
    game::GameLanguage language = game::GameLanguage::Chinese;
    if (code.empty() || !game::Translation::FromCode(code, language)) return;
    game::Options().language = language;
    bb::Log::Info("Language: {}", code);
}

bool ScreenshotFolderExists(const std::string& file) {
    const std::filesystem::path folder = std::filesystem::path(file).parent_path();
    std::error_code ec;
    return folder.empty() || std::filesystem::is_directory(folder, ec);
}

const char* PacingName(bb::Pacing pacing) {
    switch (pacing) {
    case bb::Pacing::Vsync:
        return "vsync";
    case bb::Pacing::Sleep:
        return "sleep";
    case bb::Pacing::None:
        break;
    }
    return "none";
}

// The name of the room the character is in, or empty (the menu, a scene without rooms).
std::string CurrentRoom(bb::Engine& engine) {
    const auto* levels = engine.FindObjectOfType<game::LevelManager>();
    const game::Level* room = levels != nullptr ? levels->GetCurrLevel() : nullptr;
    return room != nullptr ? room->object().name() : std::string{};
}

// Seconds on the steady clock since the first call.
double Now() {
    using Clock = std::chrono::steady_clock;
    static const Clock::time_point origin = Clock::now();
    return std::chrono::duration<double>(Clock::now() - origin).count();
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
    if (const auto folder = bb::DataFolder::Path(); !folder.empty()) {
        if (const std::size_t stale = bb::RemoveStaleTemporaries(folder); stale > 0)
            bb::Log::Info("Removed {} temporary files left by a run that was stopped while saving", stale);
    }
    if (!o.screenshot.empty() && !ScreenshotFolderExists(o.screenshot)) {
        return Fail("--screenshot: no folder for " + o.screenshot);
    }

    bb::StandardSystemsConfig systems;
    systems.width = o.width;
    systems.height = o.height;
    systems.offscreenPixels = !o.screenshot.empty();
    systems.vsync = !o.fps; // a cap paces by sleeping: one pacing, never both
    systems.hostLogin = o.hostLogin == "fail" ? bb::HostLogin::Fail : bb::HostLogin::Succeed;
    {
        std::string hostError;
        systems.host = MakeHost(o, hostError);
        if (!hostError.empty()) return Fail(hostError);
    }
    if (!o.inputScript.empty()) {
        bb::InputScriptResult parsed = bb::LoadInputScript(o.inputScript);
        if (!parsed.ok()) return Fail("--input " + o.inputScript + ": " + parsed.error);
        systems.script = bb::ScriptedInput(std::move(parsed.events), std::move(parsed.checkpoints));
    }
    if (o.recordLeg && !systems.script.hasCheckpoints())
        return Fail("--record-leg: the --input script has no wait_log line to start the leg at");
    systems.recordLeg = o.recordLeg;
    if (!o.recordFile.empty()) {
        systems.recorder = std::make_unique<bb::InputRecorder>();
        if (!systems.recorder->Open(o.recordFile)) return Fail("--record: " + systems.recorder->error());
    }
    const auto clockSeed =
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    bb::Random::Seed(o.seed.value_or(o.headless ? 0 : clockSeed));

    bb::PlatformId platform = bb::PlatformId::Desktop;
    bb::Platform::Parse(o.platform, platform); // the command line accepts only known names
    bb::Platform::Set(platform);

    bb::FrameStats frameStats;
    if (!o.frameStats.empty()) {
        std::string error;
        if (!frameStats.Open(o.frameStats, error)) return Fail("--frame-stats: " + error);
    }

    bb::EngineConfig config;
    config.assetRoot = o.assets;
    config.headless = o.headless;
    config.cacheFolder = bb::CacheFolder::Path();
    // With a fixed frame time the run is a replay: write errors must come at the same frames.
    config.files.deterministic = o.dt.has_value();
    bb::Engine engine(config);
    const bb::StandardSystems added = bb::AddStandardSystems(engine, std::move(systems));
    if (!added.ok()) return Fail(added.error + (o.headless ? "" : " (--headless runs without a window)"));
    bb::RenderSystem& render = *added.render;
    if (!o.screenshot.empty()) {
        render.RequestScreenshot(o.screenshot, o.screenshotFrame);
        render.SetLastFrame(o.frames);
    }

    bb::Log::Info("Bugbound starting{}", o.headless ? " (headless)" : "");
    ApplyLanguage(o.language);
    if (!engine.LoadPersistentScene(o.scene)) return 1;
    if (o.console) ShowConsole(engine);

    const int refresh = render.device().displayRefreshRate();
    bb::FramePacer pacer({!o.headless, render.device().presentWaitsForVsync(), o.fps,
                          refresh > 0 ? static_cast<double>(refresh) : bb::FramePacer::kDefaultFps});
    if (!o.headless) bb::Log::Info("Frame pacing: {}", PacingName(pacer.pacing()));
    double last = Now();
    while (!engine.quitRequested() && (o.frames == 0 || engine.time().frameCount < o.frames)) {
        const double start = Now();
        const double interval = engine.time().frameCount == 0 ? 0.0 : start - last;
        const double dt = o.dt ? *o.dt : start - last;
        last = start;
        const double writes = engine.files().mainThreadSeconds();
        engine.Step(dt);
        if (o.hashEvery != 0 && engine.time().frameCount % o.hashEvery == 0)
            bb::Log::Info("State hash: {:016x}", StateHash::Of(engine));
        const double end = Now();
        const double next = pacer.NextFrameStart(end);
        if (pacer.fellBackToSleep()) bb::Log::Info("Presents do not wait for vsync here; pacing by sleep");
        if (next > end) std::this_thread::sleep_for(std::chrono::duration<double>(next - end));
        if (o.frameStats.empty()) continue;
        const double present = render.stats().presentSeconds;
        frameStats.Add({engine.time().frameCount, interval, end - start - present, present,
                        engine.files().mainThreadSeconds() - writes, Now() - end});
    }
    // Read while the chapter still stands: a replay that goes astray names the room it ended in.
    const std::string room = CurrentRoom(engine);
    const double quitWrites = engine.files().mainThreadSeconds();
    engine.Quit();
    frameStats.Close(engine.files().mainThreadSeconds() - quitWrites);
    if (const std::string stall = added.input->script().DescribeStall(engine.time().frameCount);
        !stall.empty()) {
        // The rest of the script never played: worth a line when a scripted route goes astray.
        bb::Log::Info("Input script: {}{}", stall, room.empty() ? "" : ", in " + room);
    }
    bb::Log::Info("Stopped after {} frames", engine.time().frameCount);
    if (const bb::InputRecorder* recorder = added.input->recorder(); recorder && !recorder->error().empty()) {
        // A recording cut short (a full disk) is not the run that was asked for.
        bb::Log::Error("--record: the recording stopped: {}", recorder->error());
        return 1;
    }
    if (!o.screenshot.empty() && !render.screenshotWritten()) {
        // Written when its frame is drawn; a run that ended sooner (or could not write) fails.
        bb::Log::Error("No screenshot was written to {}", o.screenshot);
        return 1;
    }
    return 0;
}

} // namespace app
