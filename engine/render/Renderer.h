#pragma once
// Renderer: the base of every component that draws in the world (SpriteRenderer, skeleton
// renderers). An enabled renderer on an active object is in its engine's renderer index (it joins
// on enable, leaves on disable; docs/rendering.md): each camera draws the renderers filed where it
// looks, by sorting layer, then sorting order, then creation order, culled against its view, and
// calls Draw with a world-space DrawList. Renderers far from every camera cost nothing.
//
// A subclass overrides Draw (and GetWorldBounds for culling and filing) and registers with
//   static void Describe(TypeInfo<MyRenderer>& t) { t.Base<Renderer>().Field(...); }
// It needs nothing else to be drawn. If its bounds change without its transform moving (a size
// field, a growing beam), it calls BoundsChanged(), or returns false from GetWorldBounds.

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTypes.h"

#include <memory>
#include <string>

namespace bb {

class DrawList;
namespace internal {
class RendererIndex;
}

class Renderer : public Component {
    BB_COMPONENT(Renderer)
public:
    // Sorting layer by name: "Background", "Default", "Foreground" unless assets/project.json
    // lists others under "sortingLayers". Later layers draw on top.
    std::string sortingLayer = "Default";
    // Within a layer, higher orders draw on top.
    int sortingOrder = 0;

    // The material this renderer draws with, shared with others (null: the plain sprite look).
    // Never copies.
    const std::shared_ptr<Material>& sharedMaterial() const { return m_material; }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // This renderer's own material: on first call a copy of the shared one (or a new plain
    // material) becomes this renderer's material; later calls return the same copy, and
    // sharedMaterial() returns it too.
    const std::shared_ptr<Material>& material();
    // True once material() has made the private copy.
    bool hasOwnMaterial() const { return m_ownsMaterial; }

    // The index of `sortingLayer` (unknown names sort with "Default").
    int sortingLayerIndex() const;
    // Draws this renderer. Called by the render system, once per camera that sees it.
    virtual void Draw(DrawList& list);
    // The world-space box this renderer covers; false means "unknown" (never culled).
    virtual bool GetWorldBounds(Rect& out) const;

    // The object's local-to-world matrix, cached until its transform (or a parent's) changes.
    const Affine& localToWorld() const;
    // Re-files this renderer in the index after its bounds changed with no move of its transform.
    void BoundsChanged();
    // `c` as a renderer if it is in the index, else nullptr (no cast).
    static Renderer* FiledIn(Component& c);

    static void Describe(TypeInfo<Renderer>& t);

protected:
    void JoinLists() override;
    void LeaveLists() override;

private:
    friend class internal::RendererIndex;
    // Where the index filed it (RendererIndex's bookkeeping).
    struct Filing {
        long long key = 0;                    // sorting layer and order when filed
        int x0 = 0, y0 = 0, x1 = -1, y1 = -1; // cells, inclusive
        bool wide = false;                    // in the list every camera reads
        bool filed = false;
        std::uint64_t pass = 0;   // the last query that took it
        std::uint64_t serial = 0; // grows each time it is filed (the index's count of filings)
    };
    Filing m_filing;
    std::shared_ptr<Material> m_material;
    bool m_ownsMaterial = false;
    mutable int m_layerIndex = -2;       // cached sortingLayerIndex; -2 = not resolved
    mutable std::string m_layerResolved; // the name the cache was made for
};

} // namespace bb
