/*
 * Gives renderers their shared base: material ownership, the sorting layer's index and membership
 * of the engine's two lists, the live list and the spatial index that the render system queries.
 * Derived classes supply the drawing and the bounds; the defaults draw nothing and report no
 * bounds.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Engine.h"
#include "engine/core/LiveList.h"
#include "engine/core/ProjectSettings.h"
#include "engine/render/DrawList.h"
#include "engine/render/internal/RendererIndex.h"

namespace bb {

namespace {
const std::vector<std::string>& DefaultLayers() {
    static const std::vector<std::string> layers{"Background", "Default", "Foreground"};
    return layers;
}
} // namespace

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    m_material = std::move(material);
    m_ownsMaterial = false;
}

// Copies the shared material on first use, so changes made through it touch this renderer alone.
// Later calls return the same copy until SetSharedMaterial replaces it.
const std::shared_ptr<Material>& Renderer::material() {
    if (!m_ownsMaterial) {
        m_material = m_material ? Material::CopyOf(*m_material) : Material::Create();
        m_ownsMaterial = true;
    }
    return m_material;
}

int Renderer::sortingLayerIndex() const {
    // The lookup below never yields -2, so that value means nothing is resolved yet. Otherwise the
    // index is reused until the layer name changes.
    if (m_layerIndex != -2 && m_layerResolved == sortingLayer) return m_layerIndex;
    int index = -1, fallback = 0;
    const auto& raw = engine().projectSettings().raw();
    auto it = raw.find("sortingLayers");
    if (it != raw.end() && it->is_array()) {
        for (std::size_t i = 0; i < it->size(); ++i) {
            const auto& name = (*it)[i];
            if (!name.is_string()) continue;
            if (name.get<std::string>() == sortingLayer) index = static_cast<int>(i);
            if (name.get<std::string>() == "Default") fallback = static_cast<int>(i);
        }
    } else {
        const auto& layers = DefaultLayers();
        for (std::size_t i = 0; i < layers.size(); ++i) {
            if (layers[i] == sortingLayer) index = static_cast<int>(i);
        }
        fallback = 1;
    }
    // With layers Sky, Default, Front, the name Front gives 2 and an unknown name gives 1, the
    // place of Default. A project list without Default falls back to 0.
    m_layerIndex = index >= 0 ? index : fallback;
    m_layerResolved = sortingLayer;
    return m_layerIndex;
}

const Affine& Renderer::localToWorld() const {
    return transform().worldMatrix();
}

void Renderer::JoinLists() {
    LiveList<Renderer>::Of(engine()).Join(*this);
    internal::RendererIndex::Of(engine()).Join(*this);
}

void Renderer::LeaveLists() {
    internal::RendererIndex::Of(engine()).Leave(*this);
    LiveList<Renderer>::Of(engine()).Leave(*this);
}

void Renderer::BoundsChanged() {
    internal::RendererIndex::Of(engine()).Check(*this);
}

Renderer* Renderer::FiledIn(Component& c) {
    // Holds must answer first, as the static_cast does no check of its own.
    return LiveList<Renderer>::Holds(c) ? static_cast<Renderer*>(&c) : nullptr;
}

void Renderer::Draw(DrawList&) {}

bool Renderer::GetWorldBounds(Rect&) const {
    return false;
}

void Renderer::Describe(TypeInfo<Renderer>& t) {
    t.Field("sortingLayer", &Renderer::sortingLayer)
        .Field("sortingOrder", &Renderer::sortingOrder)
        .Field("material", &Renderer::m_material);
}

} // namespace bb

BB_REGISTER_COMPONENT(bb::Renderer)
