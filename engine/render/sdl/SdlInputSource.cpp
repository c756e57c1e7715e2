#include "engine/render/sdl/SdlInputSource.h"

#include "engine/io/Log.h"
#include "engine/render/Screen.h"
#include "engine/render/sdl/SdlWindow.h"

#include <SDL.h>

namespace bb {

SdlInputSource::SdlInputSource(SdlWindow* window) : m_window(window) {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Log::Warning("No gamepad support: {}", SDL_GetError());
    }
}

SdlInputSource::~SdlInputSource() {
    if (m_pad) SDL_GameControllerClose(m_pad);
}

void SdlInputSource::Poll(std::vector<InputEvent>& out) {
    SDL_Event event;
    while (SDL_PollEvent(&event))
        Handle(event, out);
}

namespace {
// Releases reach the game even over a GUI window, so a key or button pressed in the game never
// stays held.
bool IsRelease(const SDL_Event& event) {
    return event.type == SDL_KEYUP || event.type == SDL_MOUSEBUTTONUP || event.type == SDL_FINGERUP ||
           event.type == SDL_CONTROLLERBUTTONUP;
}
} // namespace

void SdlInputSource::Handle(const SDL_Event& event, std::vector<InputEvent>& out) {
    if (m_hook && m_hook(event) && !IsRelease(event)) return;
    // The window's own keys: fullscreen on F11 or Alt+Enter, never passed to the game.
    if (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) {
        const SDL_Keycode key = event.key.keysym.sym;
        const bool alt = (event.key.keysym.mod & KMOD_ALT) != 0;
        if (key == SDLK_F11 || (alt && (key == SDLK_RETURN || key == SDLK_KP_ENTER))) {
            if (event.type == SDL_KEYDOWN && event.key.repeat == 0 && m_window) {
                m_window->ToggleFullscreen();
                Screen::SetFullScreenFlag(m_window->fullscreen());
            }
            return;
        }
    }
    if (HandleDevice(event, out) || FromOtherPad(event)) return;
    // Mouse positions come in window points; the game works in output pixels.
    IntSize points = m_window ? m_window->pointSize() : IntSize{Screen::width(), Screen::height()};
    if (points.width <= 0 || points.height <= 0) points = {Screen::width(), Screen::height()};
    std::optional<InputEvent> e = m_translator.Translate(event, points.width, points.height);
    if (!e) return;
    switch (e->type) {
    case InputEventType::MouseMove:
    case InputEventType::TouchDown:
    case InputEventType::TouchMove:
    case InputEventType::TouchUp:
        e->x *= static_cast<float>(Screen::width()) / static_cast<float>(points.width);
        e->y *= static_cast<float>(Screen::height()) / static_cast<float>(points.height);
        break;
    default:
        break;
    }
    if (m_mouseAsTouch) {
        m_touch.Translate(*e, out);
    } else {
        out.push_back(std::move(*e));
    }
}

// ---- gamepads ------------------------------------------------------------------------------------

namespace {
InputEvent PadEvent(InputEventType type) {
    InputEvent e;
    e.type = type;
    return e;
}
} // namespace

bool SdlInputSource::OpenPad(int index) {
    SDL_GameController* pad = SDL_GameControllerOpen(index);
    if (!pad) {
        Log::Warning("Cannot open gamepad: {}", SDL_GetError());
        return false;
    }
    m_pad = pad;
    m_padId = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
    const char* name = SDL_GameControllerName(pad);
    Log::Info("Gamepad connected: {}", name ? name : "unnamed");
    return true;
}

bool SdlInputSource::OpenNextPad() {
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (SDL_IsGameController(i) && SDL_JoystickGetDeviceInstanceID(i) != m_padId && OpenPad(i))
            return true;
    }
    return false;
}

bool SdlInputSource::HandleDevice(const SDL_Event& event, std::vector<InputEvent>& out) {
    if (event.type == SDL_CONTROLLERDEVICEADDED) {
        // `which` is a device index here; a second pad waits until the first is gone.
        if (!m_pad && OpenPad(event.cdevice.which)) out.push_back(PadEvent(InputEventType::PadAdded));
        return true;
    }
    if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
        // `which` is an instance id here.
        if (!m_pad || event.cdevice.which != m_padId) return true;
        SDL_GameControllerClose(m_pad);
        m_pad = nullptr;
        Log::Info("Gamepad disconnected");
        out.push_back(PadEvent(InputEventType::PadRemoved));
        // m_padId still names the removed pad, which SDL may list until this event is handled.
        if (OpenNextPad()) {
            out.push_back(PadEvent(InputEventType::PadAdded));
        } else {
            m_padId = -1;
        }
        return true;
    }
    return event.type == SDL_CONTROLLERDEVICEREMAPPED;
}

bool SdlInputSource::FromOtherPad(const SDL_Event& event) const {
    switch (event.type) {
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        return event.cbutton.which != m_padId;
    case SDL_CONTROLLERAXISMOTION:
        return event.caxis.which != m_padId;
    default:
        return false;
    }
}

} // namespace bb
