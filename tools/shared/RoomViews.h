#pragma once
// RoomViews: what a room's camera frames and where two rooms' frames meet, read from scene data.
// Shared by the tools that check a chapter (scenecheck, chaptercheck); header-only, since every
// tools/ folder with sources becomes an executable of its own.

#include "engine/cameras/VirtualCamera.h"
#include "engine/core/SceneObject.h"
#include "game/level/Level.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace roomviews {

// Scene data is written with a few decimals: differences below this are rounding, and no
// character fits in them.
inline constexpr float kTolerance = 0.001f;
// Rooms are framed 16:9.
inline constexpr float kRoomAspect = 16.0f / 9.0f;

// An axis-aligned box in world units.
struct Box {
    float minX, minY, maxX, maxY;
    bool Holds(bb::Vec2 p) const { return p.x >= minX && p.x <= maxX && p.y >= minY && p.y <= maxY; }
};

// A stretch of a line, from <= to.
struct Span {
    float from, to;
};

// Where two views meet: the line x = `line` (vertical) or y = `line`, along `span`.
struct Border {
    bool vertical;
    float line;
    Span span;
};

// The frame of the room's camera (its own, or the first one below it); none without a camera.
inline std::optional<Box> ViewOf(const game::Level& level) {
    const bb::VirtualCamera* camera = level.virtualCamera
                                          ? level.virtualCamera.get()
                                          : level.object().GetComponentInChildren<bb::VirtualCamera>(true);
    if (camera == nullptr) return std::nullopt;
    const bb::Vec3 at = camera->object().transform().position();
    const float h = camera->orthographicSize, w = h * kRoomAspect;
    return Box{at.x - w, at.y - h, at.x + w, at.y + h};
}

// `low` lies left of (or below) `high` and their views touch along a stretch of some length.
inline std::optional<Border> SharedBorder(const Box& low, const Box& high, bool vertical) {
    const float lowEdge = vertical ? low.maxX : low.maxY, highEdge = vertical ? high.minX : high.minY;
    if (std::abs(lowEdge - highEdge) > kTolerance) return std::nullopt;
    const Span span = vertical ? Span{std::max(low.minY, high.minY), std::min(low.maxY, high.maxY)}
                               : Span{std::max(low.minX, high.minX), std::min(low.maxX, high.maxX)};
    if (span.to - span.from <= kTolerance) return std::nullopt;
    return Border{vertical, (lowEdge + highEdge) / 2, span};
}

} // namespace roomviews
