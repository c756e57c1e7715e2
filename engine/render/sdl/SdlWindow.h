#pragma once
// SdlWindow: the game window. Resizable, 1280x720 points by default, high-DPI aware (the renderer
// draws at the drawable's full pixel size), with a desktop-fullscreen toggle (F11, Alt+Enter; the
// SdlInputSource calls ToggleFullscreen).

#include "engine/render/RenderTypes.h"

#include <string>

struct SDL_Window;

namespace bb {

class SdlWindow {
public:
    // Opens the window (initialising SDL video if needed); check ok() / error(). `forOpenGl` makes it
    // ready for the GL renderer: otherwise SDL replaces it by a new window (a new X window id) when
    // that renderer is created, and whoever found the first one talks to a window that is gone.
    SdlWindow(const std::string& title, int width, int height, bool forOpenGl = false);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    bool ok() const { return m_window != nullptr; }
    const std::string& error() const { return m_error; }
    SDL_Window* sdlWindow() const { return m_window; }

    // Size in window points (what SDL's mouse coordinates are in).
    IntSize pointSize() const;
    // The refresh rate of the display the window is on, in Hz; 0 when the display does not say.
    int refreshRate() const;
    bool fullscreen() const { return m_fullscreen; }
    // Switches between windowed and desktop fullscreen.
    void ToggleFullscreen();
    void SetFullscreen(bool fullscreen);

private:
    SDL_Window* m_window = nullptr;
    std::string m_error;
    bool m_fullscreen = false;
    bool m_ownsVideo = false;
};

} // namespace bb
