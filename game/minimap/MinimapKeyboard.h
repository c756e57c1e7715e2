#pragma once
// MinimapKeyboard: the map played with the keyboard or a gamepad. While the map is shown it owns
// those inputs (the character stands still; the game goes on): the arrows, the d-pad or the left
// stick pan, +/- or the shoulders zoom a step, Enter or A chooses the teleport point under the
// cursor in the middle of the map, B closes the map (E, or the pad's Y, closes it at the point).
// It waits while the confirmation dialog is up: that dialog takes Enter and A itself.

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "game/minimap/MiniMapClickDrag.h"

namespace game {

class MinimapKeyboard : public bb::Component {
    BB_COMPONENT(MinimapKeyboard)
public:
    bb::Ref<MiniMapClickDrag> clickDrag; // the map's pointer input; the one on this object when unset
    float panSpeed = 1.5f;               // orthographic sizes per second at full deflection
    float zoomStep = 5;                  // orthographic size per press
    float stickDeadZone = 0.25f;

    // The pan heading this frame, each axis -1..1 (keys, d-pad, then the stick past its dead zone).
    bb::Vec2 PanInput() const;
    // +1 zooms in, -1 out, 0 nothing this frame.
    int ZoomInput() const;

    static void Describe(bb::TypeInfo<MinimapKeyboard>& t);

protected:
    void Update() override;

private:
    MiniMapClickDrag* Map();
};

} // namespace game
