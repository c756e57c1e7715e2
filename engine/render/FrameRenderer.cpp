/*
 * Asks the context for the target on each call, keeping no copy.
 */
#include "engine/render/FrameRenderer.h"

#include "engine/render/RenderContext.h"

namespace bb {

RenderTexture* FrameRenderer::cameraColorTarget() const {
    return m_context.cameraColorTarget();
}

} // namespace bb
