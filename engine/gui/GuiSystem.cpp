/*
 * Runs Dear ImGui frames on the engine's frame cycle and draws them through SDL. AfterLateUpdate
 * takes input from the SDL backend when a window is attached, otherwise from the engine, then
 * calls the registered windows and stores the finished draw lists in ImGui's context. DrawFrame
 * submits them to the renderer at most once, with m_frameReady passing the word between the two.
 * The backends live inside the ImGui context, so they are shut down before it is destroyed.
 */
#include "engine/gui/GuiSystem.h"

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/io/Log.h"
#include "engine/ui/FontLocator.h"

#include <algorithm>
#include <imgui.h>
#include <imgui_impl_sdl.h>
#include <imgui_impl_sdlrenderer.h>

namespace bb {
namespace {

constexpr float kFontPixels = 16;

void LoadFont(ImGuiIO& io) {
    std::string error;
    const std::filesystem::path path = FontLocator::FindCjkFont(error);
    ImFont* font = nullptr;
    if (!path.empty()) {
        ImFontConfig config;
        config.OversampleH = 1; // one sample keeps the Chinese atlas small and quick to build
        font = io.Fonts->AddFontFromFileTTF(path.c_str(), kFontPixels, &config,
                                            io.Fonts->GetGlyphRangesChineseSimplifiedCommon());
    }
    // Reached both when no font file was found and when ImGui could not load the one found; only
    // the first may leave a text in error.
    if (!font) {
        Log::Warning("GUI: {}; Chinese log lines will show as boxes",
                     error.empty() ? "the font did not load" : error);
        io.Fonts->AddFontDefault();
    }
    io.Fonts->Build();
}

} // namespace

GuiSystem::GuiSystem() {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr; // no window layout files next to the game
    io.LogFilename = nullptr;
    ImGui::StyleColorsDark();
}

void GuiSystem::EnsureFont() {
    if (m_fontLoaded) return;
    // Set before loading, so the work and its warning come once even if the font fails.
    m_fontLoaded = true;
    LoadFont(ImGui::GetIO());
}

GuiSystem::~GuiSystem() {
    DetachRenderer();
    ImGui::DestroyContext();
}

bool GuiSystem::AttachRenderer(SDL_Window* window, SDL_Renderer* renderer) {
    DetachRenderer();
    // A missing window is allowed and skips the SDL2 platform backend; a missing renderer is a
    // failure.
    if (!renderer || (window && !ImGui_ImplSDL2_InitForSDLRenderer(window))) {
        Log::Error("GUI: cannot attach to the window; the GUI will not be drawn");
        return false;
    }
    if (!ImGui_ImplSDLRenderer_Init(renderer)) {
        // Undone here because m_renderer is still null, and DetachRenderer would take that as
        // nothing attached.
        if (window) ImGui_ImplSDL2_Shutdown();
        Log::Error("GUI: cannot attach to the renderer; the GUI will not be drawn");
        return false;
    }
    m_window = window;
    m_renderer = renderer;
    return true;
}

void GuiSystem::DetachRenderer() {
    if (!m_renderer) return;
    ImGui_ImplSDLRenderer_Shutdown();
    if (m_window) ImGui_ImplSDL2_Shutdown();
    m_window = nullptr;
    m_renderer = nullptr;
}

bool GuiSystem::ProcessEvent(const SDL_Event& event) {
    if (!m_window) return false;
    ImGui_ImplSDL2_ProcessEvent(&event);
    const ImGuiIO& io = ImGui::GetIO();
    const bool mouse = event.type == SDL_MOUSEMOTION || event.type == SDL_MOUSEBUTTONDOWN ||
                       event.type == SDL_MOUSEBUTTONUP || event.type == SDL_MOUSEWHEEL;
    const bool keyboard = event.type == SDL_KEYDOWN || event.type == SDL_KEYUP || event.type == SDL_TEXTINPUT;
    // ImGui has seen the event either way; the result only says whether the game should ignore it.
    // The capture flags date from the last NewFrame. Other event types, such as window events,
    // return false.
    return (mouse && io.WantCaptureMouse) || (keyboard && io.WantTextInput);
}

int GuiSystem::AddWindow(std::function<void()> draw) {
    // Ids start at 1 and are not reused after a removal.
    m_windows.push_back({++m_lastId, std::move(draw)});
    return m_lastId;
}

void GuiSystem::RemoveWindow(int id) {
    std::erase_if(m_windows, [id](const Window& w) { return w.id == id; });
}

bool GuiSystem::wantsPointer() const {
    // Before the first GUI frame the flags mean nothing yet, so the game keeps its input.
    return m_frames > 0 && ImGui::GetIO().WantCaptureMouse;
}

bool GuiSystem::wantsKeyboard() const {
    return m_frames > 0 && ImGui::GetIO().WantTextInput;
}

ImDrawData* GuiSystem::drawData() const {
    return m_frames > 0 ? ImGui::GetDrawData() : nullptr;
}

// Windowless: the engine's input drives the GUI (screen y flipped to ImGui's top-left origin).
void GuiSystem::FeedInput(Engine& engine) {
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {m_displaySize.x, m_displaySize.y};
    // ImGui needs a time step above zero, which a frame of no measured length would not give.
    io.DeltaTime = std::max(engine.time().unscaledDeltaTime, 1e-4f);
    const InputState* input = m_input;
    if (!input) {
        const InputSystem* system = engine.GetSystem<InputSystem>();
        input = system ? &system->state() : nullptr;
    }
    if (!input) return;
    const Vec2 mouse = input->MousePosition();
    // With a height of 1080, an engine y of 1000 becomes 80 from the top.
    io.MousePos = {mouse.x, m_displaySize.y - mouse.y};
    // A press released within the same frame still shows as held for this one GUI frame.
    for (int b = 0; b < 3; ++b)
        io.MouseDown[b] = input->GetMouseButton(b) || input->GetMouseButtonDown(b);
    io.MouseWheel = input->ScrollDelta();
}

void GuiSystem::AfterLateUpdate(Engine& engine) {
    // Until a window first shows there is nothing to draw: no frame, and no font atlas to build.
    if (m_windows.empty() && !m_fontLoaded) return;
    EnsureFont();
    if (m_renderer) ImGui_ImplSDLRenderer_NewFrame();
    if (m_window) {
        ImGui_ImplSDL2_NewFrame();
        // Replaces the backend's own timing, so the GUI runs on the engine's unscaled clock.
        ImGui::GetIO().DeltaTime = std::max(engine.time().unscaledDeltaTime, 1e-4f);
    } else {
        FeedInput(engine);
    }
    ImGui::NewFrame();
    // The copy also means that a window added during the loop first draws in the next frame, while
    // one removed may still draw in this one.
    const std::vector<Window> windows = m_windows; // a window may add or remove windows
    for (const Window& w : windows)
        w.draw();
    ImGui::Render();
    ++m_frames;
    m_frameReady = true;
}

void GuiSystem::DrawFrame() {
    if (!m_renderer || !m_frameReady) return;
    ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
    // A later Render call in the same frame then finds nothing to do, so the GUI is not drawn
    // twice.
    m_frameReady = false;
}

void GuiSystem::Render(Engine&) {
    DrawFrame();
}

void GuiSystem::Shutdown(Engine&) {
    // Releases the draw functions, and whatever they captured, at shutdown rather than in the
    // destructor.
    m_windows.clear();
    DetachRenderer();
}

} // namespace bb
