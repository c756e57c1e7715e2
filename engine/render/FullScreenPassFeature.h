#pragma once
// FullScreenPassFeature: a feature that redraws the whole camera frame through one material
// (a code-free effect whose look is its material's shader and properties).

#include "engine/render/FullScreenPass.h"
#include "engine/render/RenderFeature.h"

#include <memory>

namespace bb {

class Material;

class FullScreenPassFeature : public RenderFeature {
public:
    explicit FullScreenPassFeature(std::string name) : RenderFeature(std::move(name)) {}

    // The material drawn over the frame; without one the feature adds nothing.
    std::shared_ptr<Material> passMaterial;
    int injectionPoint = RenderPassEvent::AfterRenderingPostProcessing;

    void Create() override;
    void AddRenderPasses(FrameRenderer& renderer, const RenderingData& data) override;
    FullScreenPass* pass() const { return m_pass.get(); }

private:
    std::unique_ptr<FullScreenPass> m_pass;
};

} // namespace bb
