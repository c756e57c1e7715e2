#pragma once
// PointerEventData: what a pointer handler is told. One lives per pointer (the mouse, each finger)
// from its press to its release.

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace bb {

class SceneObject;
class UiCamera;

// The mouse's pointer id (its left button); fingers use their touch ids (0, 1, ...).
inline constexpr int kMousePointerId = -1;

struct PointerEventData {
    int pointerId = kMousePointerId;
    Vec2 position;      // screen pixels, origin bottom-left, y up
    Vec2 delta;         // movement since the last event of this pointer
    Vec2 pressPosition; // where it went down
    Vec2 scrollDelta;   // scroll events: y positive away from the user, in wheel steps
    bool dragging = false;
    // Still a click if released over the press target; a drag that began ends that.
    bool eligibleForClick = false;
    Ref<SceneObject> pointerEnter; // the topmost widget under the pointer now
    Ref<SceneObject> pointerPress; // what received the press (gets the release)
    Ref<SceneObject> pointerClick; // what will get the click
    Ref<SceneObject> pointerDrag;  // what receives the drag events
    // The camera of the pressed canvas; nullptr for screen-space overlay canvases.
    const UiCamera* pressEventCamera = nullptr;
};

} // namespace bb
