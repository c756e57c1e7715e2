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

    static RendererIndex& Of(Engine& engine);

    void Join(Renderer& r);
    void Leave(Renderer& r);
    // Re-files the renderers under the objects that moved since the last call.
    void Refresh(Engine& engine);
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

    std::unordered_map<long long, std::vector<Renderer*>> m_cells;
    std::vector<Renderer*> m_wide;
    std::size_t m_count = 0;
    std::uint64_t m_pass = 0; // stamps the renderers a query already took
    std::vector<SceneObject*> m_moved;
    std::vector<const std::vector<Renderer*>*> m_lists; // a query's lists
};

} // namespace bb::internal
