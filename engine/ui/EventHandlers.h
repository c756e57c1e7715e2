#pragma once
// Pointer event handlers: a component that implements one receives that event when the pointer acts
// on its object or on a widget below it that has no handler of its own (events bubble up to the
// first object with a handler; every handler component on that object is called).

#include "engine/ui/PointerEventData.h"

namespace bb {

// The pointer went down on the object.
struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& event) = 0;
};
// The pointer that went down on the object went up (anywhere).
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& event) = 0;
};
// Down and up on the same object, with no drag in between.
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& event) = 0;
};
// The pressed pointer moved past the drag threshold.
struct IBeginDragHandler {
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& event) = 0;
};
// Each frame the dragging pointer moved. Implementing it is what makes an object draggable.
struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& event) = 0;
};
// The dragging pointer went up.
struct IEndDragHandler {
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& event) = 0;
};
// The wheel turned with the mouse over the object.
struct IScrollHandler {
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& event) = 0;
};

} // namespace bb
