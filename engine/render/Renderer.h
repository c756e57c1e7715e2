#pragma once
// Renderer: the base of every component that draws in the world (SpriteRenderer, skeleton
// renderers). The render system collects the enabled renderers on active objects each frame,
// sorts them by sorting layer, then sorting order, then creation order, culls them against each
// camera, and calls Draw with a world-space DrawList.
//
// A subclass overrides Draw (and GetWorldBounds for culling) and registers with
//   static void Describe(TypeInfo<MyRenderer>& t) { t.Base<Renderer>().Field(...); }

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTypes.h"

#include <memory>
#include <string>

namespace bb {

class DrawList;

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

    static void Describe(TypeInfo<Renderer>& t);

private:
    mutable Affine m_world;
    mutable std::uint64_t m_worldVersion = ~std::uint64_t{0};
    mutable const void* m_worldParent = nullptr;
    std::shared_ptr<Material> m_material;
    bool m_ownsMaterial = false;
    mutable int m_layerIndex = -2;       // cached sortingLayerIndex; -2 = not resolved
    mutable std::string m_layerResolved; // the name the cache was made for
};

} // namespace bb
