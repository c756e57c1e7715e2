#pragma once
// SkeletonDrawItem: one visible attachment of a posed skeleton, as a renderer needs it. Items come
// in draw order (first drawn first); the shape is given in its own space (centred on the origin:
// rectangles span ±size/2, circles have `radius`, polygons list `points`) and `world` takes that
// space to world space, so a renderer draws `shape` through `world` and nothing else.

#include "engine/animation/ShapeAttachment.h"
#include "engine/core/Math.h"

namespace bb {

struct SkeletonDrawItem {
    const ShapeAttachment* shape = nullptr; // owned by the skeleton data; valid while it lives
    Affine world;                           // attachment space -> world space (mirrors included)
    Color fill;                             // shape colour x slot colour
    Color outline;                          // outline colour x slot colour; alpha 0: no outline
    float outlineWidth = 0;                 // in attachment units: scale it with `world`
    int slot = 0;                           // index of the slot it comes from
};

} // namespace bb
