#include "engine/render/FullScreenPassFeature.h"

#include "engine/render/FrameRenderer.h"

namespace bb {

void FullScreenPassFeature::Create() {
    m_pass = std::make_unique<FullScreenPass>(injectionPoint, passMaterial);
}

void FullScreenPassFeature::AddRenderPasses(FrameRenderer& renderer, const RenderingData&) {
    if (!passMaterial || !m_pass) return;
    // The material may be swapped at run time; the pass follows it.
    m_pass->SetMaterial(passMaterial);
    m_pass->renderPassEvent = injectionPoint;
    renderer.EnqueuePass(*m_pass);
}

} // namespace bb
