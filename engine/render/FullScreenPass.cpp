#include "engine/render/FullScreenPass.h"

#include "engine/render/Material.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderTexture.h"

namespace bb {

FullScreenPass::FullScreenPass(int event, std::shared_ptr<Material> material)
    : m_material(std::move(material)), m_sourceID(Material::PropertyToID("_SourceFrame")) {
    renderPassEvent = event;
}

void FullScreenPass::Execute(RenderContext& context, const RenderingData&) {
    RenderTexture* colour = context.cameraColorTarget();
    if (!m_material || !colour) return;
    RenderTexture& source = context.GetTemporaryRT(m_sourceID, context.cameraTargetDescriptor());
    context.Blit(*colour, source);
    context.SetGlobalTexture(m_sourceID, &source);
    context.DrawFullScreen(*colour, *m_material, &source);
}

void FullScreenPass::FrameCleanup(RenderContext& context) {
    context.ReleaseTemporaryRT(m_sourceID);
}

} // namespace bb
