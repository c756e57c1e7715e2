/*
 * Opens one SDL window and holds it, with its fullscreen state, until destruction. A failed
 * construction leaves a null window and a stored error text, and the later calls test that pointer
 * before they reach SDL.
 */
#include "engine/render/sdl/SdlWindow.h"

#include <SDL.h>

namespace bb {

SdlWindow::SdlWindow(const std::string& title, int width, int height, bool forOpenGl) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        m_error = std::string("cannot start SDL video: ") + SDL_GetError();
        return;
    }
    // Set before the window is tried, because SDL counts video starts: the destructor must give
    // this one back even when no window opened.
    m_ownsVideo = true;
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_SHOWN;
    const auto open = [&](Uint32 extra) {
        return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                flags | extra);
    };
    // A display without GL still gets a window; the software renderer draws into it.
    if (forOpenGl) m_window = open(SDL_WINDOW_OPENGL);
    if (!m_window) m_window = open(0);
    if (!m_window) m_error = std::string("cannot open a window: ") + SDL_GetError();
    if (m_window) SDL_SetWindowMinimumSize(m_window, 320, 180);
}

SdlWindow::~SdlWindow() {
    if (m_window) SDL_DestroyWindow(m_window);
    if (m_ownsVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

IntSize SdlWindow::pointSize() const {
    IntSize s;
    if (m_window) SDL_GetWindowSize(m_window, &s.width, &s.height);
    return s;
}

int SdlWindow::refreshRate() const {
    SDL_DisplayMode mode;
    if (!m_window || SDL_GetWindowDisplayMode(m_window, &mode) != 0) return 0;
    return mode.refresh_rate;
}

void SdlWindow::SetFullscreen(bool fullscreen) {
    if (!m_window || fullscreen == m_fullscreen) return;
    // The flag follows only a switch SDL accepted, so after a refusal ToggleFullscreen asks for
    // the same mode again.
    if (SDL_SetWindowFullscreen(m_window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0)
        m_fullscreen = fullscreen;
}

void SdlWindow::ToggleFullscreen() {
    SetFullscreen(!m_fullscreen);
}

} // namespace bb
