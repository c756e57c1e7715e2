#pragma once
// SdlInputSource: the window's input device. Each frame it pumps SDL's event queue, handles the
// window's own keys (F11 and Alt+Enter toggle fullscreen; they do not reach the game) and turns the
// rest into InputEvents with SdlInputTranslator, in screen pixels (a high-DPI window's points are
// scaled to pixels). An event hook (the immediate-mode GUI) sees every SDL event first; what it
// captures (a press or a key over a GUI window) does not reach the game, but releases always do, so
// nothing stays held. On an emulated phone the mouse acts as one finger (MouseAsTouch).
//
// Gamepads come and go while the game runs (SDL's controller device events; SDL's own controller
// database maps them). One pad is in use, the first connected: its events reach the game, other
// pads' do not. When it is disconnected the game gets pad_removed, and the next connected pad, if
// any, is opened in its place (pad_added).

#include "engine/input/InputSystem.h"
#include "engine/input/MouseAsTouch.h"
#include "engine/input/SdlInputTranslator.h"

#include <functional>
#include <vector>

union SDL_Event;
struct _SDL_GameController;

namespace bb {

class SdlWindow;

class SdlInputSource : public InputSource {
public:
    // `window` must outlive this source (the render device owns it); null: no window keys.
    explicit SdlInputSource(SdlWindow* window);
    // Closes the pad in use.
    ~SdlInputSource() override;
    SdlInputSource(const SdlInputSource&) = delete;
    SdlInputSource& operator=(const SdlInputSource&) = delete;
    void Poll(std::vector<InputEvent>& out) override;
    // Handles one event (Poll calls it for each; tests call it directly).
    void Handle(const SDL_Event& event, std::vector<InputEvent>& out);
    // Called with each SDL event before the game sees it; returning true captures it.
    using EventHook = std::function<bool(const SDL_Event&)>;
    void SetEventHook(EventHook hook) { m_hook = std::move(hook); }
    // Turns the mouse's left button and moves into touches of finger 0.
    void SetMouseAsTouch(bool on) { m_mouseAsTouch = on; }

    // The SDL instance id of the pad in use, or -1 when none is.
    int padInstance() const { return m_padId; }

private:
    // A controller device event: opens or closes the pad in use. True if it was one.
    bool HandleDevice(const SDL_Event& event, std::vector<InputEvent>& out);
    // Opens the device at `index` as the pad in use; true on success.
    bool OpenPad(int index);
    // Opens the first connected controller other than the one just removed; true if one opened.
    bool OpenNextPad();
    // True for a controller event of another pad than the one in use.
    bool FromOtherPad(const SDL_Event& event) const;

    SdlWindow* m_window;
    _SDL_GameController* m_pad = nullptr;
    int m_padId = -1;
    SdlInputTranslator m_translator;
    EventHook m_hook;
    MouseAsTouch m_touch;
    bool m_mouseAsTouch = false;
};

} // namespace bb
