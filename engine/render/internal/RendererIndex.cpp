/*
 * Files renderers into a sparse grid of sorted lists and answers view queries by merging the lists
 * a view touches. Place works out the cells, File and Unfile put a renderer in and take it out,
 * and the filing stored on the renderer itself records where it went. Refresh runs before the
 * frame's queries: it catches up postponed subtrees when the views change cells, then handles the
 * objects that moved. A footprint kept for each handled object lets later far moves be judged by
 * its matrix alone.
 */
#include "engine/render/internal/RendererIndex.h"

#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <queue>

namespace bb::internal {

RendererIndex& RendererIndex::Of(Engine& engine) {
    return engine.Slot<RendererIndex>();
}

// The layer fills the high half and the order the low half. Adding 2^31 makes signed orders
// compare correctly as unsigned bits: -1 becomes 0x7FFFFFFF and 0 becomes 0x80000000, so -1 still
// sorts first.
long long RendererIndex::SortKey(const Renderer& r) {
    return static_cast<long long>(r.sortingLayerIndex()) << 32 |
           static_cast<std::uint32_t>(static_cast<long long>(r.sortingOrder) + 0x80000000LL);
}

bool RendererIndex::Before(const Renderer* a, const Renderer* b) {
    // Compares the keys stored at filing time, not the renderers' current fields. A renderer whose
    // layer or order has just changed therefore keeps its place in the sorted lists until it is
    // unfiled and filed again.
    if (a->m_filing.key != b->m_filing.key) return a->m_filing.key < b->m_filing.key;
    const std::uint64_t oa = a->object().listOrder(), ob = b->object().listOrder();
    if (oa != ob) return oa < ob;
    return a->creationOrder() < b->creationOrder();
}

void RendererIndex::Place(const Renderer& r, CellRange& cells, bool& wide) {
    Rect bounds;
    if (!r.GetWorldBounds(bounds) || !std::isfinite(bounds.x) || !std::isfinite(bounds.y) ||
        !std::isfinite(bounds.width) || !std::isfinite(bounds.height)) {
        wide = true;
        cells = {};
        return;
    }
    // Rounds down, not towards zero, so -0.5 falls in cell -1 and not in cell 0. Bounds from 14.5
    // to 17 widen to 13.5 to 18 and touch cells 0 and 1.
    auto cell = [](float v) { return static_cast<int>(std::floor(v / kCellSize)); };
    const CellRange c{cell(bounds.x - kMargin), cell(bounds.y - kMargin), cell(bounds.xMax() + kMargin),
                      cell(bounds.yMax() + kMargin)};
    // Exactly kWideCells cells still go in the grid; one more makes the renderer wide. The product
    // is taken in 64 bits because both sides can be large.
    wide = static_cast<long long>(c.x1 - c.x0 + 1) * (c.y1 - c.y0 + 1) > kWideCells;
    cells = wide ? CellRange{} : c;
}

void RendererIndex::Insert(std::vector<Renderer*>& list, Renderer* r) {
    list.insert(std::upper_bound(list.begin(), list.end(), r, Before), r);
}

void RendererIndex::Erase(std::vector<Renderer*>& list, Renderer* r) {
    // Found by its order; a linear search backs it up should the order have been disturbed.
    auto [first, last] = std::equal_range(list.begin(), list.end(), r, Before);
    auto it = std::find(first, last, r);
    if (it == last) it = std::find(list.begin(), list.end(), r);
    if (it != list.end()) list.erase(it);
}

void RendererIndex::File(Renderer& r) {
    Renderer::Filing& f = r.m_filing;
    // The serial is new on each filing, which is how a footprint notices that a renderer was filed
    // after it was made. The key must be stored before Insert, since Before reads it.
    f.serial = ++m_filings;
    f.key = SortKey(r);
    CellRange c;
    Place(r, c, f.wide);
    f.x0 = c.x0, f.y0 = c.y0, f.x1 = c.x1, f.y1 = c.y1;
    if (f.wide) {
        Insert(m_wide, &r);
        return;
    }
    for (int y = c.y0; y <= c.y1; ++y) {
        for (int x = c.x0; x <= c.x1; ++x)
            Insert(m_cells[CellKey(x, y)], &r);
    }
}

void RendererIndex::Unfile(Renderer& r) {
    const Renderer::Filing& f = r.m_filing;
    if (f.wide) {
        Erase(m_wide, &r);
        return;
    }
    // Walks the cells recorded at filing, not those of the current bounds, which may already have
    // changed. File must not overwrite the record before this has run.
    for (int y = f.y0; y <= f.y1; ++y) {
        for (int x = f.x0; x <= f.x1; ++x) {
            auto it = m_cells.find(CellKey(x, y));
            if (it == m_cells.end()) continue;
            Erase(it->second, &r);
            // Dropping empty lists keeps the map's size equal to the number of filled cells, which
            // Query weighs against the size of the view.
            if (it->second.empty()) m_cells.erase(it);
        }
    }
}

void RendererIndex::Join(Renderer& r) {
    // Joining twice would put the renderer in its lists twice and count it twice, so the flag
    // makes a repeated call do nothing. Leave has the matching guard.
    if (r.m_filing.filed) return;
    File(r);
    r.m_filing.filed = true;
    ++m_count;
}

void RendererIndex::Leave(Renderer& r) {
    if (!r.m_filing.filed) return;
    Unfile(r);
    r.m_filing.filed = false;
    --m_count;
}

bool RendererIndex::Check(Renderer& r) {
    Renderer::Filing& f = r.m_filing;
    if (!f.filed) return false;
    CellRange now;
    bool wide = false;
    Place(r, now, wide);
    ++m_placed;
    const CellRange was{f.x0, f.y0, f.x1, f.y1};
    if (SortKey(r) == f.key && wide == f.wide && now == was) return false;
    // Unfile needs the old key and cells to find the entries, so it comes before File replaces
    // them.
    Unfile(r);
    File(r);
    return true;
}

void RendererIndex::RefreshSubtree(SceneObject& object) {
    for (const auto& c : object.components()) {
        if (auto* r = Renderer::FiledIn(*c)) Check(*r);
    }
    for (SceneObject* child : object.children())
        RefreshSubtree(*child);
}

void RendererIndex::Refresh(Engine& engine, const std::vector<Rect>& views) {
    m_placed = 0;
    m_views.clear();
    for (const Rect& view : views) {
        CellRange c = CellsOf(view);
        m_views.push_back({c.x0 - kFarCells, c.y0 - kFarCells, c.x1 + kFarCells, c.y1 + kFarCells});
    }
    // Views are compared by cells, so a camera moving within its cells costs no catch-up. CatchUp
    // needs the new m_views in place, because StillFar tests against them.
    if (m_views != m_lastViews) {
        m_lastViews = m_views;
        CatchUp();
    }
    engine.TakeMoved(Engine::kMovesForRender, m_moved);
    for (SceneObject* o : m_moved)
        RefreshMoved(*o);
}

// ---- far moves ---------------------------------------------------------------------------------

RendererIndex::CellRange RendererIndex::CellsOf(const Rect& r) {
    auto cell = [](float v) {
        // Views far outside any world are clamped; they still overlap nothing filed.
        return static_cast<int>(std::clamp(std::floor(v / kCellSize), -1.0e9f, 1.0e9f));
    };
    return {cell(r.x), cell(r.y), cell(r.xMax()), cell(r.yMax())};
}

void RendererIndex::RefreshMoved(SceneObject& object) {
    auto it = m_footprints.find(&object);
    // The handle check rejects a footprint left by a destroyed object whose address is now used by
    // another. When the move is postponed the footprint stays as it was, so the next move is again
    // measured from where the renderers were filed.
    if (it != m_footprints.end() && ResolveHandle(it->second.object) == &object &&
        StillFar(object, it->second)) {
        it->second.behind = true;
        return;
    }
    RefreshSubtree(object);
    RecordFootprint(object);
}

bool RendererIndex::SubtreeUnchangedSince(const SceneObject& object, const Footprint& f, bool top) const {
    // The top object's own stamp is skipped because its move is the very thing being judged. A
    // later change in a descendant means the subtree no longer moves as one piece.
    if (!top && object.transform().changeStamp() > f.clock) return false;
    for (const auto& c : object.components()) {
        const Renderer* r = Renderer::FiledIn(*c);
        // Filed since: joined, or moved to other cells by someone else.
        if (r != nullptr && r->m_filing.filed && r->m_filing.serial > f.filings) return false;
    }
    for (const SceneObject* child : object.children()) {
        if (!SubtreeUnchangedSince(*child, f, false)) return false;
    }
    return true;
}

bool RendererIndex::StillFar(const SceneObject& object, const Footprint& f) const {
    if (f.wide || !SubtreeUnchangedSince(object, f, true)) return false;
    if (f.cells.x1 < f.cells.x0) return true; // nothing of it is filed: nothing to move
    const Affine& now = object.transform().worldMatrix();
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            // The comparison is exact: after any turn or scaling, shifting the old cells would no
            // longer describe the bounds.
            if (now.m[i][j] != f.world.m[i][j]) return false;
        }
    }
    const float dx = now.m[0][3] - f.world.m[0][3], dy = now.m[1][3] - f.world.m[1][3];
    constexpr float kFarthest = kCellSize * 1.0e6f;
    // Written as a negated test so that NaN also fails. The limit of a million cells keeps the
    // conversions to int below in range.
    if (!(std::fabs(dx) < kFarthest && std::fabs(dy) < kFarthest)) return false;
    // Whole cells either way, so the shifted footprint covers the renderers' bounds moved by (dx, dy).
    const CellRange moved{f.cells.x0 + static_cast<int>(std::floor(dx / kCellSize)),
                          f.cells.y0 + static_cast<int>(std::floor(dy / kCellSize)),
                          f.cells.x1 + static_cast<int>(std::ceil(dx / kCellSize)),
                          f.cells.y1 + static_cast<int>(std::ceil(dy / kCellSize))};
    for (const CellRange& view : m_views) {
        if (Overlap(moved, view)) return false;
    }
    return true;
}

void RendererIndex::Unite(const SceneObject& object, Footprint& f) const {
    for (const auto& c : object.components()) {
        const Renderer* r = Renderer::FiledIn(*c);
        if (r == nullptr || !r->m_filing.filed) continue;
        const Renderer::Filing& filing = r->m_filing;
        if (filing.wide) {
            f.wide = true;
            continue;
        }
        // The first filed renderer sets the range and later ones stretch it. The result is one
        // bounding block: cells 0 to 0 and 5 to 6 give 0 to 6, gap included.
        if (f.cells.x1 < f.cells.x0) {
            f.cells = {filing.x0, filing.y0, filing.x1, filing.y1};
        } else {
            f.cells = {std::min(f.cells.x0, filing.x0), std::min(f.cells.y0, filing.y0),
                       std::max(f.cells.x1, filing.x1), std::max(f.cells.y1, filing.y1)};
        }
    }
    for (const SceneObject* child : object.children())
        Unite(*child, f);
}

void RendererIndex::RecordFootprint(SceneObject& object) {
    Footprint f;
    f.object = object.handle();
    f.clock = object.transform().clockNow();
    Unite(object, f);
    if (f.cells.x1 >= f.cells.x0) f.world = object.transform().worldMatrix();
    // Read after the subtree was re-filed, so those filings count as known and only later ones
    // invalidate the footprint.
    f.filings = m_filings;
    m_footprints[&object] = f;
}

void RendererIndex::CatchUp() {
    for (auto it = m_footprints.begin(); it != m_footprints.end();) {
        auto* object = static_cast<SceneObject*>(ResolveHandle(it->second.object));
        if (object == nullptr || object != it->first) {
            it = m_footprints.erase(it); // its object is gone
            continue;
        }
        // Footprints that are not behind need no work, as their renderers were re-filed at the
        // last move. Those still far from the new views stay postponed.
        if (it->second.behind && !StillFar(*object, it->second)) {
            RefreshSubtree(*object);
            RecordFootprint(*object); // the same key: the iterator stays valid
        }
        ++it;
    }
}

void RendererIndex::Query(const Rect& view, std::vector<Renderer*>& out) {
    out.clear();
    ++m_pass;
    m_lists.clear();
    if (!m_wide.empty()) m_lists.push_back(&m_wide);
    auto cell = [](float v) { return static_cast<int>(std::floor(v / kCellSize)); };
    const int x0 = cell(view.x), x1 = cell(view.xMax()), y0 = cell(view.y), y1 = cell(view.yMax());
    const long long cellsInView = static_cast<long long>(x1 - x0 + 1) * (y1 - y0 + 1);
    // Picks the cheaper walk: a view of 400 cells over 50 filled ones scans the 50, while a view
    // of 6 cells does 6 lookups.
    if (cellsInView > static_cast<long long>(m_cells.size())) {
        // A view wider than the world filed so far: read the filled cells that lie in it.
        for (const auto& [key, list] : m_cells) {
            const int x = static_cast<int>(key >> 32);
            // Undoes CellKey. The low half goes through a signed 32-bit type so that 0xFFFFFFFF
            // reads back as row -1.
            const int y = static_cast<int>(static_cast<std::int32_t>(key & 0xFFFFFFFF));
            if (x >= x0 && x <= x1 && y >= y0 && y <= y1) m_lists.push_back(&list);
        }
    } else {
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                auto it = m_cells.find(CellKey(x, y));
                if (it != m_cells.end()) m_lists.push_back(&it->second);
            }
        }
    }
    // A single list is already sorted and holds no renderer twice, so it is copied without a
    // merge. With no lists at all the merge below leaves the result empty.
    if (m_lists.size() == 1) {
        out = *m_lists.front();
        return;
    }
    // Merges the sorted lists; a renderer filed in several cells comes once.
    using Head = std::pair<std::size_t, std::size_t>; // list, position
    // The arguments are swapped because a priority queue keeps its greatest element on top, and
    // the merge needs the earliest in drawing order.
    auto later = [this](const Head& a, const Head& b) {
        return Before((*m_lists[b.first])[b.second], (*m_lists[a.first])[a.second]);
    };
    std::priority_queue<Head, std::vector<Head>, decltype(later)> heads(later);
    for (std::size_t i = 0; i < m_lists.size(); ++i)
        heads.push({i, 0});
    while (!heads.empty()) {
        auto [list, at] = heads.top();
        heads.pop();
        Renderer* r = (*m_lists[list])[at];
        // The stamp marks a renderer as taken in this pass, so no set has to be built or cleared
        // between queries.
        if (r->m_filing.pass != m_pass) {
            r->m_filing.pass = m_pass;
            out.push_back(r);
        }
        if (at + 1 < m_lists[list]->size()) heads.push({list, at + 1});
    }
}

} // namespace bb::internal
