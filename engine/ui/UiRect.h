#pragma once
// UiRect: an axis-aligned rectangle in screen pixels (origin bottom-left, y up) or in a rect
// transform's local space. (x, y) is the minimum corner.

#include "engine/core/Math.h"

namespace bb {

struct UiRect {
    float x = 0, y = 0, width = 0, height = 0;

    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vec2 min() const { return {x, y}; }
    Vec2 size() const { return {width, height}; }
    Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Edges count as inside.
    bool Contains(Vec2 p) const { return p.x >= x && p.x <= xMax() && p.y >= y && p.y <= yMax(); }
    bool operator==(const UiRect&) const = default;
};

} // namespace bb
