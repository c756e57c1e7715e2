#pragma once
// RendererIndex: one engine's enabled renderers on active objects, filed by where they are, so a
// camera reads only those in the cells its view touches and a renderer far from every camera costs
// nothing per frame. Renderers join on enable and leave on disable (Renderer::JoinLists).
//
// The world is cut into square cells of kCellSize units. A renderer is filed in every cell its
// bounds touch (GetWorldBounds, widened by kMargin); one without bounds, or wider than kWideCells
// cells, is in the wide list that every camera reads. Each list is kept in drawing order (sorting
// layer, sorting order, then as listed in Engine::objects(), then component order), by insertion,
// and a camera's candidates are the merge of its lists. Where a renderer is filed follows its
// transform: Refresh re-files the renderers under every object that moved (Engine::TakeMoved). A
// renderer whose bounds or order change without a move (its own fields) is re-filed as soon as a
// camera sees it (Check).
//
// Far moves wait. After re-filing the renderers under a moved object, Refresh keeps a footprint:
// the cells they were filed in, and the object's world matrix then. When the object moves again
// with nothing below it moved, none of its renderers filed since (joined, or re-filed by someone
// else) and its rotation and scale as they were, its renderers have moved by its own move, so the
// footprint shifted by that move says where they are; while that lies more than kFarCells cells from every
// view, they are left where they were filed. Whenever the views change their cells, every subtree left behind
// is looked at again first. So no camera ever reads a renderer's old place where it should read its new one,
// and a far mechanism moving every frame costs one matrix, not its renderers' bounds.

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/RenderTypes.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace bb {
class Engine;
class Renderer;
class SceneObject;
} // namespace bb

namespace bb::internal {

class RendererIndex {
public:
    static constexpr float kCellSize = 16;
    static constexpr float kMargin = 1;
    static constexpr int kWideCells = 64;

    static constexpr int kFarCells = 2;

    static RendererIndex& Of(Engine& engine);

    void Join(Renderer& r);
    void Leave(Renderer& r);
    // Re-files the renderers under the objects that moved since the last call, but for moves that
    // keep them more than kFarCells cells from every rectangle of `views` (what the cameras draw
    // this frame; see above).
    void Refresh(Engine& engine, const std::vector<Rect>& views);
    // How many renderers had their cells worked out since the last Refresh began (its moves, then
    // the cameras' checks): what far moves save.
    int lastPlaced() const { return m_placed; }
    // The renderers filed where `view` may see them, each once, in drawing order.
    void Query(const Rect& view, std::vector<Renderer*>& out);
    // Re-files `r` if its order or bounds changed since it was filed; true if it did.
    bool Check(Renderer& r);

    std::size_t size() const { return m_count; }

private:
    struct CellRange {
        int x0 = 0, y0 = 0, x1 = -1, y1 = -1; // inclusive; empty when x1 < x0
        bool operator==(const CellRange&) const = default;
    };
    static CellRange CellsOf(const Rect& r);
    static bool Overlap(const CellRange& a, const CellRange& b) {
        return a.x1 >= a.x0 && b.x1 >= b.x0 && a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1;
    }
    // Where a moved object's renderers were filed, and how the object stood then.
    struct Footprint {
        Handle object;
        Affine world;              // kept only when it has cells
        std::uint64_t clock = 0;   // the transform clock then: nothing below it may have changed since
        std::uint64_t filings = 0; // m_filings then: its renderers' filing serials are at most this
        CellRange cells;           // the union of its renderers' cells; empty if none
        bool wide = false;         // one of them is in the wide list: never left behind
        bool behind = false;       // moved since, its renderers still where `cells` says
    };
    static long long CellKey(int x, int y) {
        return (static_cast<long long>(x) << 32) ^ static_cast<std::uint32_t>(y);
    }
    static bool Before(const Renderer* a, const Renderer* b);
    static long long SortKey(const Renderer& r);
    // Where `r` belongs now: its cells, or wide.
    static void Place(const Renderer& r, CellRange& cells, bool& wide);
    void File(Renderer& r);
    void Unfile(Renderer& r);
    static void Insert(std::vector<Renderer*>& list, Renderer* r);
    static void Erase(std::vector<Renderer*>& list, Renderer* r);
    void RefreshSubtree(SceneObject& object);
    void RefreshMoved(SceneObject& object);
    // True if the renderers under `object` are still where `f` puts them, moved along with it, and
    // that is clear of every view by kFarCells.
    bool StillFar(const SceneObject& object, const Footprint& f) const;
    // Nothing below `object` moved (`top`: the object itself may have) and none of its renderers
    // was filed since `f` was made.
    bool SubtreeUnchangedSince(const SceneObject& object, const Footprint& f, bool top) const;
    void RecordFootprint(SceneObject& object);
    void Unite(const SceneObject& object, Footprint& f) const;
    // The views changed: every subtree left behind is brought up to date unless still far.
    void CatchUp();

    std::unordered_map<long long, std::vector<Renderer*>> m_cells;
    std::vector<Renderer*> m_wide;
    std::size_t m_count = 0;
    std::uint64_t m_pass = 0; // stamps the renderers a query already took
    std::vector<SceneObject*> m_moved;
    std::vector<const std::vector<Renderer*>*> m_lists; // a query's lists
    std::unordered_map<const SceneObject*, Footprint> m_footprints;
    std::uint64_t m_filings = 0;                 // the last filing serial given
    std::vector<CellRange> m_views, m_lastViews; // the views' cells, widened by kFarCells
    int m_placed = 0;
};

} // namespace bb::internal
