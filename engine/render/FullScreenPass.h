#pragma once
// FullScreenPass: copies the camera colour target to a temporary "_SourceFrame" and redraws the
// target through a material's shader, which gets the copy as its source. A shader that reads its
// destination in place (Shader::ReadsDestinationInPlace) gets the target itself, uncopied.

#include "engine/render/RenderPass.h"

#include <memory>

namespace bb {

class Material;

class FullScreenPass : public RenderPass {
public:
    FullScreenPass(int event, std::shared_ptr<Material> material);
    void SetMaterial(std::shared_ptr<Material> material) { m_material = std::move(material); }
    const std::shared_ptr<Material>& material() const { return m_material; }
    void Execute(RenderContext& context, const RenderingData& data) override;
    void FrameCleanup(RenderContext& context) override;

private:
    std::shared_ptr<Material> m_material;
    int m_sourceID;
};

} // namespace bb
