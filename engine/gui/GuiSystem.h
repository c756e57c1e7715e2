#pragma once
// GuiSystem: the immediate-mode GUI (Dear ImGui) of diagnostics such as the on-screen log console.
// Each frame, after LateUpdate, it runs one GUI frame in which every registered window draws itself;
// DrawFrame draws that frame over the game when a renderer is attached. The game draws it as the
// render system's last overlay (before present); the Render stage draws a frame nobody drew, for a
// GuiSystem used on its own renderer.
// Without one (headless runs, tests) the frames still run, on the engine's input, and draw nothing.
// GUI frames start with the first frame that has a window: the font atlas (the Chinese glyphs, tens
// of milliseconds to build) is made then, not at start-up, and never in a run that shows no GUI.
// ImGui keeps one global context: make one GuiSystem at a time. Main thread only.

#include "engine/core/EngineSystem.h"
#include "engine/core/Math.h"

#include <SDL.h>
#include <cstdint>
#include <functional>
#include <vector>

struct ImDrawData;

namespace bb {

class InputState;

class GuiSystem : public EngineSystem {
public:
    // Creates the GUI context. Its font, the CJK one (ImGui's own, with a warning, if none is found),
    // is loaded in the first GUI frame.
    GuiSystem();
    ~GuiSystem() override;
    GuiSystem(const GuiSystem&) = delete;
    GuiSystem& operator=(const GuiSystem&) = delete;

    // Draws through this renderer from now on; false (logged) if the backends refuse. With a window
    // the GUI reads SDL's events (ProcessEvent); without one (a headless screenshot's surface) it
    // reads the engine's input, as when nothing is attached.
    bool AttachRenderer(SDL_Window* window, SDL_Renderer* renderer);
    // Screen size in pixels while no window is attached.
    void SetDisplaySize(Vec2 size) { m_displaySize = size; }
    // The input a windowless GUI reads; nullptr (the default) reads the engine's InputSystem.
    void SetInput(const InputState* input) { m_input = input; }
    // Gives an SDL event to the GUI (window builds); true when the GUI takes it from the game: a mouse
    // event over a GUI window, a key while a GUI text field is being typed in (wantsKeyboard).
    bool ProcessEvent(const SDL_Event& event);

    // Adds a window: `draw` runs inside every GUI frame and makes ImGui calls. Returns its id.
    int AddWindow(std::function<void()> draw);
    void RemoveWindow(int id);
    // True when the pointer was over a GUI window in the last frame (the game's UI should not take it).
    bool wantsPointer() const;
    // True while a GUI text field takes typing. Only then do keys leave the game: a click on a GUI
    // window or button never takes the keyboard from it.
    bool wantsKeyboard() const;

    // GUI frames run so far (none before the first window was added).
    std::uint64_t framesRun() const { return m_frames; }
    // The last frame's draw lists; nullptr before the first frame.
    ImDrawData* drawData() const;
    // Draws the last GUI frame through the attached renderer, once; nothing without one.
    void DrawFrame();

    void AfterLateUpdate(Engine& engine) override;
    void Render(Engine& engine) override;
    void Shutdown(Engine& engine) override;

private:
    void FeedInput(Engine& engine);
    void EnsureFont();
    void DetachRenderer();

    struct Window {
        int id;
        std::function<void()> draw;
    };
    std::vector<Window> m_windows;
    int m_lastId = 0;
    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    const InputState* m_input = nullptr;
    Vec2 m_displaySize{1920, 1080};
    std::uint64_t m_frames = 0;
    bool m_frameReady = false;
    bool m_fontLoaded = false;
};

} // namespace bb
