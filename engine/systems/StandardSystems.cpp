#include "engine/systems/StandardSystems.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipCache.h"
#include "engine/core/Engine.h"
#include "engine/gui/GuiSystem.h"
#include "engine/input/InputSystem.h"
#include "engine/io/CacheFolder.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/sdl/SdlInputSource.h"
#include "engine/render/sdl/SdlRenderDevice.h"
#include "engine/render/sdl/SdlWindow.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/TextRenderer.h"
#include "engine/ui/UiOverlay.h"

namespace bb {

namespace {

// The device the run draws on; a window, or a headless screenshot's surface, is made here as the SDL
// device it is, so the window's input and the GUI can reach the window and its renderer without
// asking the device what it is.
struct Device {
    std::unique_ptr<RenderDevice> device;
    SdlRenderDevice* windowed = nullptr;  // set for a window
    SdlRenderDevice* offscreen = nullptr; // set for a surface
};

Device MakeDevice(const Engine& engine, const StandardSystemsConfig& config, std::string& error) {
    RenderDeviceConfig device;
    device.width = config.width;
    device.height = config.height;
    if (!engine.headless()) {
        device.backend = RenderBackend::Window;
        device.vsync = config.vsync;
        std::unique_ptr<SdlRenderDevice> window = SdlRenderDevice::CreateWindowed(device, error);
        SdlRenderDevice* windowed = window.get();
        return {std::move(window), windowed};
    }
    if (config.offscreenPixels) {
        std::unique_ptr<SdlRenderDevice> surface =
            SdlRenderDevice::CreateSurface(config.width, config.height, error);
        SdlRenderDevice* offscreen = surface.get();
        return {std::move(surface), nullptr, offscreen};
    }
    device.backend = RenderBackend::Null;
    return {CreateRenderDevice(device, error), nullptr, nullptr};
}

std::unique_ptr<AudioSystem> MakeAudio(Engine& engine, const StandardSystemsConfig& config) {
    if (!config.synthesizeClips) return std::make_unique<AudioSystem>(nullptr, ClipBank{});
    const bool measured = engine.headless() && !config.renderClipsHeadless;
    // Only made clips are worth keeping; a headless run does not even name the folder.
    const std::filesystem::path folder = measured ? std::filesystem::path() : CacheFolder::Path();
    const ClipCache cache(folder.empty() ? folder : folder / "clips", &engine.files());
    return AudioSystem::Create(engine.headless(), engine.assetRoot() / "audio" / "clips.json", &cache,
                               config.renderClipsHeadless);
}

// The GUI draws last, over the UI, before the frame is presented; the UI leaves its windows alone.
GuiSystem& AddGui(Engine& engine, const StandardSystemsConfig& config, StandardSystems& added) {
    GuiSystem& gui = engine.AddSystem(std::make_unique<GuiSystem>());
    gui.SetDisplaySize({static_cast<float>(config.width), static_cast<float>(config.height)});
    added.render->AddOverlay(OverlayStage::Gui, 0, [&gui](DrawList&) { gui.DrawFrame(); });
    added.events->SetPointerFilter([&gui](Vec2) { return gui.wantsPointer(); });
    return gui;
}

// The window's input device; the GUI, if any, sees its SDL events first.
void AddWindowInput(InputSystem& input, GuiSystem* gui, SdlRenderDevice& windowed) {
    if (gui != nullptr) gui->AttachRenderer(windowed.window()->sdlWindow(), windowed.sdlRenderer());
    auto source = std::make_unique<SdlInputSource>(windowed.window());
    if (gui != nullptr)
        source->SetEventHook([gui](const SDL_Event& event) { return gui->ProcessEvent(event); });
    source->SetMouseAsTouch(Platform::IsEmulatedPhone());
    input.AddSource(std::move(source));
}

} // namespace

StandardSystems AddStandardSystems(Engine& engine, StandardSystemsConfig config) {
    StandardSystems added;
    Device device = MakeDevice(engine, config, added.error);
    if (!device.device) {
        if (added.error.empty()) added.error = "no render device";
        return added;
    }
    added.tweens = &engine.AddSystem(std::make_unique<TweenManager>());
    added.input = &engine.AddSystem(std::make_unique<InputSystem>());
    added.input->SetScript(std::move(config.script));
    if (config.recorder) added.input->SetRecorder(std::move(config.recorder));
    added.input->SetRecordLeg(config.recordLeg);
    added.events = &engine.AddSystem(std::make_unique<EventSystem>());
    added.physics = &engine.AddSystem(std::make_unique<PhysicsSystem>());
    if (!config.host) config.host = std::make_unique<DesktopHost>(config.hostLogin);
    added.bridge = &engine.AddSystem(std::make_unique<JavaBridge>(std::move(config.host)));
    added.audio = &engine.AddSystem(MakeAudio(engine, config));
    added.render = &engine.AddSystem(std::make_unique<RenderSystem>(std::move(device.device)));
    added.ui = &engine.AddSystem(std::make_unique<UiOverlay>(*added.events, *added.render));
    if (config.gui) added.gui = &AddGui(engine, config, added);
    if (device.windowed != nullptr) AddWindowInput(*added.input, added.gui, *device.windowed);
    // A headless screenshot shows the GUI too; its input is the engine's.
    if (device.offscreen != nullptr && added.gui != nullptr)
        added.gui->AttachRenderer(nullptr, device.offscreen->sdlRenderer());
    // Finding the font (fontconfig) here, not in the first frame that draws a text.
    if (added.render->device().drawsPixels()) TextRenderer::FontAvailable();
    return added;
}

} // namespace bb
