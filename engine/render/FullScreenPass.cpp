/*
 * Redraws the camera colour target through a material, with either the target itself or a
 * temporary copy as source. Execute binds that source under one global property id; FrameCleanup
 * must follow it to release the temporary and clear the binding.
 */
#include "engine/render/FullScreenPass.h"

#include "engine/render/Material.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"

namespace bb {

FullScreenPass::FullScreenPass(int event, std::shared_ptr<Material> material)
    : m_material(std::move(material)), m_sourceID(Material::PropertyToID("_SourceFrame")) {
    renderPassEvent = event;
}

void FullScreenPass::Execute(RenderContext& context, const RenderingData&) {
    RenderTexture* colour = context.cameraColorTarget();
    if (!m_material || !colour) return;
    const Shader* shader = Shader::Find(m_material->shader());
    if (shader && shader->ReadsDestinationInPlace(context)) {
        // The shader reads the frame before overwriting it: no copy to a temporary.
        context.SetGlobalTexture(m_sourceID, colour);
        context.DrawFullScreen(*colour, *m_material, colour);
        return;
    }
    // Also the path for an unknown shader. Copying first keeps the source unchanged while the
    // target is being overwritten.
    RenderTexture& source = context.GetTemporaryRT(m_sourceID, context.cameraTargetDescriptor());
    context.Blit(*colour, source);
    context.SetGlobalTexture(m_sourceID, &source);
    context.DrawFullScreen(*colour, *m_material, &source);
}

void FullScreenPass::FrameCleanup(RenderContext& context) {
    // Runs for either path, so the id may have no temporary behind it.
    context.ReleaseTemporaryRT(m_sourceID);
    context.SetGlobalTexture(m_sourceID, nullptr);
}

} // namespace bb
