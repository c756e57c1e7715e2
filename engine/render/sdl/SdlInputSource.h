#pragma once
// SdlInputSource: the window's input device. Each frame it pumps SDL's event queue, handles the
// window's own keys (F11 and Alt+Enter toggle fullscreen; they do not reach the game) and turns the
// rest into InputEvents with SdlInputTranslator, in screen pixels (a high-DPI window's points are
// scaled to pixels).

#include "engine/input/InputSystem.h"
#include "engine/input/SdlInputTranslator.h"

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

private:
    SdlWindow* m_window;
    SdlInputTranslator m_translator;
};

} // namespace bb
