#pragma once
// UiCamera: what the UI conversions need from a camera. The render module's camera (or a small
// adapter around it) implements it; nullptr everywhere stands for a screen-space overlay canvas,
// whose world space is screen pixels.

#include "engine/core/Math.h"

namespace bb {

struct ScreenRay {
    Vec3 origin;
    Vec3 direction; // need not be normalized
};

class UiCamera {
public:
    virtual ~UiCamera() = default;
    // The ray through a screen point (pixels, origin bottom-left, y up).
    virtual ScreenRay ScreenPointToRay(Vec2 screen) const = 0;
    // The screen point (pixels, origin bottom-left) a world point projects to.
    virtual Vec2 WorldToScreenPoint(Vec3 world) const = 0;
};

} // namespace bb
