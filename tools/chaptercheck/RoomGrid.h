#pragma once
// RoomGrid: one RoomGeometry of a room read in world space, cell by cell as the game builds it:
// '#' ground, '^' hazard, anything else (and anything outside the rows) empty. Rooms are not
// scaled or rotated, so the grid's origin is its object's world position.

#include "engine/core/Math.h"
#include "game/level/RoomGeometry.h"
#include "shared/RoomViews.h"

#include <string>
#include <vector>

namespace chaptercheck {

using roomviews::Span;

class RoomGrid {
public:
    explicit RoomGrid(const game::RoomGeometry& geometry);

    // The cell that holds the world point: '#', '^' or ' '.
    char CellAt(bb::Vec2 point) const;
    // The stretches of the line x = `at` (vertical) or y = `at` that ground or hazard cells cover,
    // as spans of y (or of x).
    std::vector<Span> BuiltAlong(bool vertical, float at) const;

private:
    char Cell(int column, int row) const;

    bb::Vec2 m_origin; // the top-left corner of cell (0, 0)
    float m_cellSize;
    std::vector<std::string> m_rows;
};

} // namespace chaptercheck
