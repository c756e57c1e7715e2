/*
 * Answers what is built at a world point, or along a vertical or horizontal line, from one grid's
 * rows of characters. World y grows upward while row numbers grow downward from the origin, so y
 * is subtracted from the origin. A cell size of zero or less makes the whole grid empty.
 */
#include "RoomGrid.h"

#include "engine/core/SceneObject.h"

#include <cmath>

namespace chaptercheck {

namespace {
bool IsBuilt(char c) {
    return c == '#' || c == '^';
}
} // namespace

RoomGrid::RoomGrid(const game::RoomGeometry& geometry)
    : m_origin(geometry.object().transform().position().xy()), m_cellSize(geometry.cellSize),
      m_rows(geometry.rows) {}

char RoomGrid::Cell(int column, int row) const {
    if (row < 0 || row >= static_cast<int>(m_rows.size()) || column < 0) return ' ';
    const std::string& cells = m_rows[row];
    if (column >= static_cast<int>(cells.size())) return ' ';
    return IsBuilt(cells[column]) ? cells[column] : ' ';
}

char RoomGrid::CellAt(bb::Vec2 point) const {
    if (m_cellSize <= 0) return ' ';
    // Floor, not a bare cast, keeps a point just left of or above the grid out of cell 0, since a
    // cast turns -0.5 into 0. With origin (10, 5) and cell size 0.5, the point (11.2, 4.3) falls
    // in column 2, row 1.
    return Cell(static_cast<int>(std::floor((point.x - m_origin.x) / m_cellSize)),
                static_cast<int>(std::floor((m_origin.y - point.y) / m_cellSize)));
}

std::vector<Span> RoomGrid::BuiltAlong(bool vertical, float at) const {
    std::vector<Span> built;
    if (m_cellSize <= 0) return built;
    if (vertical) {
        const int column = static_cast<int>(std::floor((at - m_origin.x) / m_cellSize));
        for (int row = 0; row < static_cast<int>(m_rows.size()); ++row) {
            if (Cell(column, row) != ' ')
                built.push_back({m_origin.y - (row + 1) * m_cellSize, m_origin.y - row * m_cellSize});
        }
    } else {
        const int row = static_cast<int>(std::floor((m_origin.y - at) / m_cellSize));
        // The row is checked here because the loop reads that row's length; the vertical branch
        // leaves the column check to Cell.
        if (row < 0 || row >= static_cast<int>(m_rows.size())) return built;
        for (int column = 0; column < static_cast<int>(m_rows[row].size()); ++column) {
            if (Cell(column, row) != ' ')
                built.push_back({m_origin.x + column * m_cellSize, m_origin.x + (column + 1) * m_cellSize});
        }
    }
    return built;
}

} // namespace chaptercheck
