#pragma once
// Turns SDL events into InputEvents: the one place that knows SDL's input conventions.
//
// Screen coordinates: SDL puts the origin at the top-left with y down; ours is bottom-left with y up,
// mapped as y = height - sdlY. That is the exact flip of the continuous screen area (0..height maps
// to height..0), the same mapping the touch coordinates get, so a mouse and a finger at the same
// spot report the same position. The sizes passed in are the ones SDL's mouse coordinates are in
// (the window size; pixels unless the window was made high-DPI).

#include "engine/input/InputEvent.h"

#include <cstdint>
#include <optional>
#include <vector>

union SDL_Event;

namespace bb {

class SdlInputTranslator {
public:
    // The input event of `event`, or nothing when it is not one we take: not input, a key repeat, a
    // key SDL cannot name, a mouse button besides left/right/middle, a horizontal-only wheel, a pad
    // button outside the scripted set, or a finger that never went down. Gamepads all merge into one.
    // Fingers get small ids, the lowest free one at touch-down, so scripts stay readable.
    std::optional<InputEvent> Translate(const SDL_Event& event, int screenWidth, int screenHeight);

private:
    struct Finger {
        std::int64_t device;
        std::int64_t finger;
        int id;
    };
    // The small id of an active finger, or -1.
    int FindFinger(std::int64_t device, std::int64_t finger) const;
    int AddFinger(std::int64_t device, std::int64_t finger);
    void RemoveFinger(int id);

    std::vector<Finger> m_fingers;
};

} // namespace bb
