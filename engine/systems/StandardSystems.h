#pragma once
// AddStandardSystems: the engine's frame systems, wired once, in the one order every program uses
// (the executable, the benchmarks, the tests that play the game): tweens, input, UI events,
// physics, the host bridge, audio, rendering, the UI overlay and the immediate-mode GUI. It lives
// above every other engine module and nothing in the engine includes it; systems of the game's own,
// when it has some, are added after these by game code.
//
// A headless engine (EngineConfig::headless) gets the null mixer and, unless `offscreenPixels`, the
// null render device; a windowed one gets the SDL window, its renderer and its input device (with
// the GUI seeing SDL's events first, and the mouse as a finger on an emulated phone).

#include "engine/input/InputRecorder.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/DesktopHost.h"

#include <memory>
#include <string>

namespace bb {

class AudioSystem;
class Engine;
class EventSystem;
class GuiSystem;
class InputSystem;
class JavaBridge;
class JavaHost;
class PhysicsSystem;
class RenderSystem;
class TweenManager;
class UiOverlay;

struct StandardSystemsConfig {
    int width = 1280; // window, surface or null output size in pixels
    int height = 720;
    // Headless only: draw with SDL's software renderer on an offscreen surface (screenshots).
    bool offscreenPixels = false;
    // Window only: presents wait for the display's vertical sync when it gives one.
    bool vsync = true;
    ScriptedInput script;                    // played from the first frame (empty: none)
    std::unique_ptr<InputRecorder> recorder; // writes every input event (null: none)
    bool recordLeg = false;                  // the recorder writes the leg after the script's last checkpoint
    HostLogin hostLogin = HostLogin::Succeed; // how the desktop stand-in host answers a login
    std::unique_ptr<JavaHost> host;           // the bridge's host; null: the desktop stand-in
    // Test worlds made by the hundred may leave out what is slow to make and that no rule of the
    // game reads: the immediate-mode GUI (the diagnostics console) and the synthesized clips (the
    // audio system then starts with none).
    bool gui = true;
    bool synthesizeClips = true;
    // A headless run's null mixer needs only the clips' lengths, so they are measured and not made;
    // a test that needs their samples headless sets this. Made clips are kept in the cache folder.
    bool renderClipsHeadless = false;
};

// The systems added; all set on success (the GUI unless left out), all null when the render device
// could not be made.
struct StandardSystems {
    TweenManager* tweens = nullptr;
    InputSystem* input = nullptr;
    EventSystem* events = nullptr;
    PhysicsSystem* physics = nullptr;
    JavaBridge* bridge = nullptr;
    AudioSystem* audio = nullptr;
    RenderSystem* render = nullptr;
    UiOverlay* ui = nullptr;
    GuiSystem* gui = nullptr;
    std::string error; // why the render device could not be made (no display, no renderer)
    bool ok() const { return error.empty(); }
};

// Adds the standard systems to `engine`, which has none of them yet. On error nothing is added.
StandardSystems AddStandardSystems(Engine& engine, StandardSystemsConfig config);

} // namespace bb
