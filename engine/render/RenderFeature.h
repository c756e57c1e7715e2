#pragma once
// RenderFeature: a switchable part of the render pipeline that adds passes to camera frames (the
// transition, the RGB split glitch). Inactive features add nothing.

#include "engine/render/RenderPass.h"

#include <string>

namespace bb {

class FrameRenderer;
class RenderContext;

class RenderFeature {
public:
    explicit RenderFeature(std::string name) : m_name(std::move(name)) {}
    virtual ~RenderFeature() = default;
    RenderFeature(const RenderFeature&) = delete;
    RenderFeature& operator=(const RenderFeature&) = delete;

    const std::string& name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    // Whether the pipeline asks this feature for passes.
    bool isActive() const { return m_active; }
    void SetActive(bool active) { m_active = active; }

    // (Re)builds the feature's passes; the pipeline calls it when the feature is added.
    virtual void Create() = 0;
    // Makes ahead, at load, what the feature's first frame would otherwise make (render targets), so
    // that frame takes no longer than any other.
    virtual void Prepare(RenderContext& /*context*/) {}
    // Called for each camera frame while active: enqueue passes on `renderer`.
    virtual void AddRenderPasses(FrameRenderer& renderer, const RenderingData& data) = 0;

private:
    std::string m_name;
    bool m_active = true;
};

} // namespace bb
