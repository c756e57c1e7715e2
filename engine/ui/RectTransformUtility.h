#pragma once
// RectTransformUtility: conversions between screen points, world points and rect-local points. A
// camera of nullptr means a screen-space overlay (world = screen pixels, looking along +z).

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiCamera.h"

namespace bb {

struct RectTransformUtility {
    // The world point where the ray through `screen` meets the rectangle's plane. False when the ray
    // runs parallel to the plane, or (with a camera) the plane lies behind the camera.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vec2 screen,
                                                   const UiCamera* camera, Vec3& world);
    // The same point in the rectangle's local space (relative to its pivot).
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screen,
                                                   const UiCamera* camera, Vec2& local);
    // Screen pixels of a world point; with no camera, the world point's x and y.
    static Vec2 WorldToScreenPoint(const UiCamera* camera, Vec3 world);
    // True if `screen` falls inside the rectangle (edges included).
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screen,
                                             const UiCamera* camera = nullptr);
    // The screen-space bounding box of the rectangle's world corners.
    static UiRect ScreenRect(const RectTransform& rect, const UiCamera* camera = nullptr);
};

} // namespace bb
