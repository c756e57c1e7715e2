#pragma once
// FrameRenderer: the 2D renderer of one camera frame, as renderer features see it: they enqueue
// passes on it and read its camera colour target.

#include "engine/render/RenderPass.h"

#include <vector>

namespace bb {

class Camera;
class RenderContext;
class RenderTexture;

class FrameRenderer {
public:
    explicit FrameRenderer(RenderContext& context) : m_context(context) {}

    // Adds `pass` to this camera frame (it must outlive the frame).
    void EnqueuePass(RenderPass& pass) { m_passes.push_back(&pass); }
    const std::vector<RenderPass*>& passes() const { return m_passes; }
    void ClearPasses() { m_passes.clear(); }

    RenderContext& context() const { return m_context; }
    // The colour target of the camera being drawn.
    RenderTexture* cameraColorTarget() const;
    Camera* camera() const { return m_camera; }
    void SetCamera(Camera* camera) { m_camera = camera; }

private:
    RenderContext& m_context;
    Camera* m_camera = nullptr;
    std::vector<RenderPass*> m_passes;
};

} // namespace bb
