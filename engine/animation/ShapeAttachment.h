#pragma once
// ShapeAttachment: what a slot shows, a flat procedural shape placed in its bone's space. Skeletons
// carry no images; every part of a character is one of these shapes.

#include "engine/core/Math.h"

#include <cstdint>
#include <string>
#include <vector>

namespace bb {

enum class ShapeKind : std::uint8_t { Rectangle, RoundedRectangle, Circle, Polygon };

struct ShapeAttachment {
    std::string name;
    ShapeKind kind = ShapeKind::Rectangle;
    Vec2 size{1, 1};                // rectangles: width and height in skeleton units
    float radius = 0.5f;            // circle radius; corner radius of a rounded rectangle
    std::vector<Vec2> points;       // polygon corners in order, in attachment space (3 or more)
    Vec2 offset;                    // attachment origin (the shape's centre) in bone space
    float rotation = 0;             // degrees, counter-clockwise, in bone space
    Color color;                    // multiplied by the slot colour when drawn
    Color outlineColor{0, 0, 0, 0}; // alpha 0: no outline
    float outlineWidth = 0;         // skeleton units
    bool operator==(const ShapeAttachment&) const = default;
};

} // namespace bb
