#pragma once
// RendererData: the 2D renderer's list of features, in order. Game code finds features here by
// type or by name and switches them (the render feature manager of the game does).

#include "engine/render/RenderFeature.h"

#include <memory>
#include <string_view>
#include <vector>

namespace bb {

class RendererData {
public:
    // Appends `feature`, calls its Create(), and returns it.
    template <class T> T& AddFeature(std::unique_ptr<T> feature) {
        T& ref = *feature;
        ref.Create();
        m_features.push_back(std::move(feature));
        return ref;
    }
    // The features in list order.
    const std::vector<std::unique_ptr<RenderFeature>>& features() const { return m_features; }
    // The first feature named `name`, or null.
    RenderFeature* FindFeature(std::string_view name) const {
        for (const auto& f : m_features) {
            if (f->name() == name) return f.get();
        }
        return nullptr;
    }
    // The first feature of type T (or derived from it), in list order; null if none.
    template <class T> T* FindFeature() const {
        for (const auto& f : m_features) {
            if (auto* t = dynamic_cast<T*>(f.get())) return t;
        }
        return nullptr;
    }
    // Calls Create() again on every feature (the pipeline was rebuilt).
    void RecreateAll() {
        for (auto& f : m_features)
            f->Create();
    }
    void Clear() { m_features.clear(); }

private:
    std::vector<std::unique_ptr<RenderFeature>> m_features;
};

} // namespace bb
