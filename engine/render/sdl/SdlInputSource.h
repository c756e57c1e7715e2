#pragma once
// SdlInputSource: the window's input device. Each frame it pumps SDL's event queue, handles the
// window's own keys (F11 and Alt+Enter toggle fullscreen; they do not reach the game) and turns the
// rest into InputEvents with SdlInputTranslator, in screen pixels (a high-DPI window's points are
// scaled to pixels). An event hook (the immediate-mode GUI) sees every SDL event first; what it
// captures (a press or a key over a GUI window) does not reach the game, but releases always do, so
// nothing stays held. On an emulated phone the mouse acts as one finger (MouseAsTouch).

#include "engine/input/InputSystem.h"
#include "engine/input/MouseAsTouch.h"
#include "engine/input/SdlInputTranslator.h"

#include <functional>
#include <vector>

union SDL_Event;

namespace bb {

class SdlWindow;

class SdlInputSource : public InputSource {
public:
    // `window` must outlive this source (the render device owns it); null: no window keys.
    explicit SdlInputSource(SdlWindow* window);
    void Poll(std::vector<InputEvent>& out) override;
    // Handles one event (Poll calls it for each; tests call it directly).
    void Handle(const SDL_Event& event, std::vector<InputEvent>& out);
    // Called with each SDL event before the game sees it; returning true captures it.
    using EventHook = std::function<bool(const SDL_Event&)>;
    void SetEventHook(EventHook hook) { m_hook = std::move(hook); }
    // Turns the mouse's left button and moves into touches of finger 0.
    void SetMouseAsTouch(bool on) { m_mouseAsTouch = on; }

private:
    SdlWindow* m_window;
    SdlInputTranslator m_translator;
    EventHook m_hook;
    MouseAsTouch m_touch;
    bool m_mouseAsTouch = false;
};

} // namespace bb
