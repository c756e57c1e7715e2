/*
 * Turns one SDL event at a time into at most one InputEvent. Key and gamepad names from SDL are
 * checked against our own naming before an event is made, so what comes out can also be written in
 * a script. Only fingers carry state from call to call: m_fingers ties SDL's device and finger
 * pair to a small id from touch-down to touch-up, so events must be passed in the order they
 * happened.
 */
#include "engine/input/SdlInputTranslator.h"

#include "engine/input/internal/InputNames.h"

#include <SDL.h>
#include <algorithm>

namespace bb {

namespace {

InputEvent Make(InputEventType type, std::string name = {}, float x = 0, float y = 0, int id = 0) {
    InputEvent e;
    e.type = type;
    e.name = std::move(name);
    e.x = x;
    e.y = y;
    e.id = id;
    return e;
}

std::optional<InputEvent> KeyEvent(InputEventType type, const SDL_KeyboardEvent& key) {
    SDL_Keycode code = key.keysym.sym;
    // A key without a keycode can still have a scancode, its physical place on the keyboard; the
    // keycode built from that gives SDL something to name.
    if (code == SDLK_UNKNOWN) code = SDL_SCANCODE_TO_KEYCODE(key.keysym.scancode);
    std::string name = internal::KeyNameFromSdlName(SDL_GetKeyName(code));
    // A key whose name would not read back cannot be recorded or asked for by name.
    if (!internal::IsKeyName(name)) return std::nullopt;
    return Make(type, std::move(name));
}

std::optional<InputEvent> MouseButtonEvent(InputEventType type, Uint8 button) {
    switch (button) {
    case SDL_BUTTON_LEFT:
        return Make(type, "left");
    case SDL_BUTTON_RIGHT:
        return Make(type, "right");
    case SDL_BUTTON_MIDDLE:
        return Make(type, "middle");
    default:
        return std::nullopt;
    }
}

std::optional<InputEvent> PadButtonEvent(InputEventType type, Uint8 button) {
    const char* name = SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(button));
    // SDL can name buttons that are not in our table, such as paddles; PadButtonIndex gives -1 for
    // those and they are dropped.
    if (name == nullptr || internal::PadButtonIndex(name) < 0) return std::nullopt;
    return Make(type, name);
}

} // namespace

std::optional<InputEvent> SdlInputTranslator::Translate(const SDL_Event& event, int screenWidth,
                                                        int screenHeight) {
    const float width = static_cast<float>(screenWidth);
    const float height = static_cast<float>(screenHeight);
    switch (event.type) {
    case SDL_KEYDOWN:
        // SDL sends further key downs while a key is held; letting them through would make one
        // press look like many.
        if (event.key.repeat != 0) return std::nullopt;
        return KeyEvent(InputEventType::KeyDown, event.key);
    case SDL_KEYUP:
        return KeyEvent(InputEventType::KeyUp, event.key);
    case SDL_MOUSEMOTION:
        // In a window 720 high, an SDL y of 20 becomes 700.
        return Make(InputEventType::MouseMove, {}, static_cast<float>(event.motion.x),
                    height - static_cast<float>(event.motion.y));
    case SDL_MOUSEBUTTONDOWN:
        return MouseButtonEvent(InputEventType::MouseDown, event.button.button);
    case SDL_MOUSEBUTTONUP:
        return MouseButtonEvent(InputEventType::MouseUp, event.button.button);
    case SDL_MOUSEWHEEL: {
        float dy = event.wheel.preciseY;
        // A flipped wheel reports its values with the opposite sign, so negating them gives both
        // settings the same direction.
        if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) dy = -dy;
        if (dy == 0) return std::nullopt;
        return Make(InputEventType::Scroll, {}, 0, dy);
    }
    case SDL_QUIT:
        return Make(InputEventType::Quit);
    case SDL_CONTROLLERBUTTONDOWN:
        return PadButtonEvent(InputEventType::PadButtonDown, event.cbutton.button);
    case SDL_CONTROLLERBUTTONUP:
        return PadButtonEvent(InputEventType::PadButtonUp, event.cbutton.button);
    case SDL_CONTROLLERAXISMOTION: {
        const char* name =
            SDL_GameControllerGetStringForAxis(static_cast<SDL_GameControllerAxis>(event.caxis.axis));
        if (name == nullptr || internal::PadAxisIndex(name) < 0) return std::nullopt;
        // SDL's range is -32768..32767; the far negative end clamps to -1.
        const float value = std::clamp(static_cast<float>(event.caxis.value) / 32767.0f, -1.0f, 1.0f);
        return Make(InputEventType::PadAxis, name, value);
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        const SDL_TouchFingerEvent& f = event.tfinger;
        int id = FindFinger(f.touchId, f.fingerId);
        if (event.type == SDL_FINGERDOWN) {
            // A second down for a finger already listed keeps its id, so a device and finger pair
            // never has two entries.
            if (id < 0) id = AddFinger(f.touchId, f.fingerId);
        } else if (id < 0) {
            return std::nullopt;
        }
        // SDL gives 0..1 from the top-left corner.
        const float x = f.x * width;
        // With a height of 800, an SDL y of 0.25 becomes 0.75 * 800 = 600.
        const float y = (1.0f - f.y) * height;
        if (event.type == SDL_FINGERDOWN) return Make(InputEventType::TouchDown, {}, x, y, id);
        if (event.type == SDL_FINGERMOTION) return Make(InputEventType::TouchMove, {}, x, y, id);
        // Like a script line, an up carries no position: the touch keeps its last one.
        RemoveFinger(id);
        // The entry is gone by now, but the local id still tells which touch ended. The next
        // touch-down may take the same id again.
        return Make(InputEventType::TouchUp, {}, 0, 0, id);
    }
    default:
        return std::nullopt;
    }
}

int SdlInputTranslator::FindFinger(std::int64_t device, std::int64_t finger) const {
    for (const Finger& f : m_fingers) {
        // Both parts must match, since finger ids from two touch devices may be equal.
        if (f.device == device && f.finger == finger) return f.id;
    }
    return -1;
}

int SdlInputTranslator::AddFinger(std::int64_t device, std::int64_t finger) {
    int id = 0;
    // Counts up from 0 until no active finger has the id: with 0 and 2 in use, the new finger gets
    // 1.
    while (std::any_of(m_fingers.begin(), m_fingers.end(), [id](const Finger& f) { return f.id == id; }))
        ++id;
    m_fingers.push_back({device, finger, id});
    return id;
}

void SdlInputTranslator::RemoveFinger(int id) {
    std::erase_if(m_fingers, [id](const Finger& f) { return f.id == id; });
}

} // namespace bb
