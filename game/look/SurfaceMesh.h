#pragma once
// SurfaceMesh: what a room's walls and floors are drawn from, worked out once from its geometry
// grid ('#' cells are ground; docs/rooms.md): the merged blocks to fill (so no seam shows between
// boxes of one wall), the runs of cell edges that face up (a highlight), down (a darker lip), left
// and right (a side face), and a sparse inner pattern picked by a hash of each cell. Cells beyond
// the grid count as ground, so a room's border gets no edge of its own. All in cells: x to the
// right, y down from row 0.

#include <cstdint>
#include <string>
#include <vector>

namespace game {

struct SurfaceMesh {
    struct Box {
        int x = 0, y = 0, width = 0, height = 0;
        bool operator==(const Box&) const = default;
    };
    // A run of edges: horizontal runs cover cells [x, x + length) of row y; vertical runs cells
    // [y, y + length) of column x.
    struct Run {
        int x = 0, y = 0, length = 0;
        bool operator==(const Run&) const = default;
    };
    enum class MarkKind { Bolt, Trace };
    struct Mark {
        int x = 0, y = 0;
        MarkKind kind = MarkKind::Bolt;
        bool operator==(const Mark&) const = default;
    };

    std::vector<Box> fills;
    std::vector<Run> up, down, left, right;
    std::vector<Mark> marks;

    // The mesh of `grid`'s ground cells; `seed` picks the pattern.
    static SurfaceMesh Build(const std::vector<std::string>& grid, std::uint32_t seed);
    // A well-mixed hash of a cell and a seed.
    static std::uint32_t CellHash(int x, int y, std::uint32_t seed);
};

} // namespace game
