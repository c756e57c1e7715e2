/*
 * Ties the transition pass to the pipeline: Create builds it, Prepare reserves its targets, and
 * AddRenderPasses queues it while a transition runs. Until Create has run, nothing is queued.
 */
#include "engine/render/TransitionRenderFeature.h"

#include "engine/render/FrameRenderer.h"
#include "engine/render/RenderContext.h"

namespace bb {

void TransitionRenderFeature::Create() {
    m_renderPass =
        std::make_unique<TransitionRenderPass>(settings.renderPassEvent, settings.transitionMaterial);
}

void TransitionRenderFeature::Prepare(RenderContext& context) {
    context.ReserveTemporaryRTs(context.cameraTargetDescriptor(), 2);
}

void TransitionRenderFeature::AddRenderPasses(FrameRenderer& renderer, const RenderingData&) {
    if (!isTransitioning || !settings.transitionMaterial || !m_renderPass) return;
    // Setup must come before the pass runs, since Execute returns early without a renderer.
    m_renderPass->Setup(renderer);
    renderer.EnqueuePass(*m_renderPass);
}

void TransitionRenderFeature::ResetTransitionState() {
    isTransitioning = false;
    if (m_renderPass) m_renderPass->Reset();
}

} // namespace bb
