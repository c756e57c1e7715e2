/*
 * Mixes a frozen frame with the live one through a material. Setup supplies the renderer, Execute
 * captures once and then copies and draws on each run, FrameCleanup drops the live copy, and Reset
 * ends the capture's life.
 */
#include "engine/render/TransitionRenderPass.h"

#include "engine/render/FrameRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderTexture.h"

namespace bb {

TransitionRenderPass::TransitionRenderPass(int event, std::shared_ptr<Material> material)
    : m_transitionMaterial(std::move(material)), m_currentFrameID(Material::PropertyToID("_CurrentFrame")),
      m_nextFrameID(Material::PropertyToID("_NextFrame")) {
    renderPassEvent = event;
}

void TransitionRenderPass::Setup(FrameRenderer& renderer) {
    m_renderer = &renderer;
    m_context = &renderer.context();
}

void TransitionRenderPass::Reset() {
    // The flag guards against releasing a target that was never taken; m_context is null until the
    // first Setup.
    if (m_hasCapturedCurrentFrame && m_context) m_context->ReleaseTemporaryRT(m_currentFrameID);
    m_hasCapturedCurrentFrame = false;
}

void TransitionRenderPass::Execute(RenderContext& context, const RenderingData&) {
    if (!m_transitionMaterial || !m_renderer) return;
    RenderTexture* colour = m_renderer->cameraColorTarget();
    if (!colour) return;
    const RenderTargetDescriptor desc = context.cameraTargetDescriptor();
    if (!m_hasCapturedCurrentFrame) {
        context.Blit(*colour, context.GetTemporaryRT(m_currentFrameID, desc));
        m_hasCapturedCurrentFrame = true;
    }
    RenderTexture& next = context.GetTemporaryRT(m_nextFrameID, desc);
    // The draw below writes to the colour target, so the material reads the live frame from this
    // copy.
    context.Blit(*colour, next);
    // Looked up by ID because, after the first run, the capture dates from an earlier Execute.
    context.SetGlobalTexture(m_currentFrameID, context.FindTemporaryRT(m_currentFrameID));
    context.SetGlobalTexture(m_nextFrameID, &next);
    context.DrawFullScreen(*colour, *m_transitionMaterial);
}

void TransitionRenderPass::FrameCleanup(RenderContext& context) {
    // The capture stays for the whole transition; only the live copy is per frame.
    context.ReleaseTemporaryRT(m_nextFrameID);
}

} // namespace bb
