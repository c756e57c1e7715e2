/*
 * Derives from a room's text grid what RoomSurface paints: merged ground blocks, runs of exposed
 * edges on four sides and sparse marks inside the walls. Build asks Cells about each cell and its
 * neighbours, and RowRuns and ColumnRuns join matching neighbours into strips. Marks depend only
 * on the grid and the seed, so a room gets the same ones each time it is built.
 */
#include "game/look/SurfaceMesh.h"

#include "game/level/RoomGeometry.h"

#include <algorithm>

namespace game {

namespace {
constexpr char kGround = '#';
// About one inner cell in eleven carries a mark: sparse enough to read as detail, not noise.
constexpr std::uint32_t kMarkEvery = 11;

// Holds the grid by reference, so the grid must outlive it. The width is the longest row's, and a
// shorter row reads as open past its end.
class Cells {
public:
    explicit Cells(const std::vector<std::string>& grid) : m_grid(grid) {
        for (const std::string& row : grid)
            m_width = std::max(m_width, static_cast<int>(row.size()));
    }
    int width() const { return m_width; }
    int height() const { return static_cast<int>(m_grid.size()); }
    // Ground, or beyond the grid (the room's border continues the wall).
    bool Solid(int x, int y) const {
        // Comes before the indexing below, which needs y in range. It also keeps the outer rim of
        // the grid from counting as an exposed edge.
        if (x < 0 || y < 0 || x >= m_width || y >= height()) return true;
        const std::string& row = m_grid[y];
        return x < static_cast<int>(row.size()) && row[x] == kGround;
    }
    // Solid alone is true beyond the grid; this is ground that really has a cell.
    bool Inside(int x, int y) const { return Solid(x, y) && x >= 0 && y >= 0 && x < m_width && y < height(); }

private:
    const std::vector<std::string>& m_grid;
    int m_width = 0;
};

// Runs of cells, row by row, where `edge(x, y)` holds.
template <class Edge> std::vector<SurfaceMesh::Run> RowRuns(const Cells& cells, Edge edge) {
    std::vector<SurfaceMesh::Run> runs;
    for (int y = 0; y < cells.height(); ++y) {
        // No step in the loop header: the body moves x by one cell or past a whole run. Edges at
        // "##.###" give runs of 2 at x 0 and of 3 at x 3.
        for (int x = 0; x < cells.width();) {
            if (!edge(x, y)) {
                ++x;
                continue;
            }
            int end = x + 1;
            while (end < cells.width() && edge(end, y))
                ++end;
            runs.push_back({x, y, end - x});
            x = end;
        }
    }
    return runs;
}

// Runs of cells, column by column, where `edge(x, y)` holds.
template <class Edge> std::vector<SurfaceMesh::Run> ColumnRuns(const Cells& cells, Edge edge) {
    std::vector<SurfaceMesh::Run> runs;
    for (int x = 0; x < cells.width(); ++x) {
        for (int y = 0; y < cells.height();) {
            if (!edge(x, y)) {
                ++y;
                continue;
            }
            int end = y + 1;
            while (end < cells.height() && edge(x, end))
                ++end;
            // The run starts at its top cell and its length counts downwards.
            runs.push_back({x, y, end - y});
            y = end;
        }
    }
    return runs;
}
} // namespace

// Unsigned arithmetic wraps by definition, so the result is the same on every platform. Changing a
// constant moves the marks in rooms already built from a seed.
std::uint32_t SurfaceMesh::CellHash(int x, int y, std::uint32_t seed) {
    std::uint32_t h =
        seed ^ (static_cast<std::uint32_t>(x) * 0x9E3779B1u) ^ (static_cast<std::uint32_t>(y) * 0x85EBCA77u);
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

SurfaceMesh SurfaceMesh::Build(const std::vector<std::string>& grid, std::uint32_t seed) {
    SurfaceMesh mesh;
    for (const RoomGeometry::Block& b : RoomGeometry::Merge(grid)) {
        // Merge's blocks carry their character, and only ground becomes a fill.
        if (b.cell == kGround) mesh.fills.push_back({b.x, b.y, b.width, b.height});
    }
    const Cells cells(grid);
    // Row 0 is the top, so y - 1 is the cell above.
    mesh.up = RowRuns(cells, [&](int x, int y) { return cells.Inside(x, y) && !cells.Solid(x, y - 1); });
    mesh.down = RowRuns(cells, [&](int x, int y) { return cells.Inside(x, y) && !cells.Solid(x, y + 1); });
    mesh.left = ColumnRuns(cells, [&](int x, int y) { return cells.Inside(x, y) && !cells.Solid(x - 1, y); });
    mesh.right =
        ColumnRuns(cells, [&](int x, int y) { return cells.Inside(x, y) && !cells.Solid(x + 1, y); });
    for (int y = 0; y < cells.height(); ++y) {
        for (int x = 0; x < cells.width(); ++x) {
            // Diagonal neighbours are not looked at, and a cell on the grid's rim can qualify
            // because beyond the grid counts as solid.
            const bool inner = cells.Inside(x, y) && cells.Solid(x - 1, y) && cells.Solid(x + 1, y) &&
                               cells.Solid(x, y - 1) && cells.Solid(x, y + 1);
            if (!inner) continue;
            const std::uint32_t h = CellHash(x, y, seed);
            if (h % kMarkEvery != 0) continue;
            // The kind comes from the bits above the lowest eight, and about one mark in three is
            // a trace. A hash of 2816 passes the test above (11 * 256) and 2816 >> 8 is 11, which
            // leaves 2 on division by 3: a bolt.
            mesh.marks.push_back({x, y, (h >> 8) % 3 == 0 ? MarkKind::Trace : MarkKind::Bolt});
        }
    }
    return mesh;
}

} // namespace game
