#pragma once
// TransitionRenderPass: while a transition runs, captures the frame once as "_CurrentFrame" (the
// first time it runs after a Reset), copies the live frame to "_NextFrame" every frame, and redraws
// the camera colour target through the transition material, which mixes the two under "_Progress"
// and "_Blackout" (shader "Transition", see docs/rendering.md).
//
// The captured "_CurrentFrame" is kept for the whole transition: FrameCleanup releases only
// "_NextFrame"; Reset (through the feature's ResetTransitionState) lets the captured frame go.

#include "engine/render/RenderPass.h"

#include <memory>

namespace bb {

class FrameRenderer;
class Material;

class TransitionRenderPass : public RenderPass {
public:
    TransitionRenderPass(int event, std::shared_ptr<Material> material);

    // Stores the renderer whose camera colour target the pass reads and writes.
    void Setup(FrameRenderer& renderer);
    // The next Execute captures a fresh "_CurrentFrame"; the old capture is released.
    void Reset();
    void Execute(RenderContext& context, const RenderingData& data) override;
    void FrameCleanup(RenderContext& context) override;

    bool hasCapturedCurrentFrame() const { return m_hasCapturedCurrentFrame; }
    const std::shared_ptr<Material>& transitionMaterial() const { return m_transitionMaterial; }
    int currentFrameID() const { return m_currentFrameID; }
    int nextFrameID() const { return m_nextFrameID; }

private:
    std::shared_ptr<Material> m_transitionMaterial;
    int m_currentFrameID;
    int m_nextFrameID;
    bool m_hasCapturedCurrentFrame = false;
    FrameRenderer* m_renderer = nullptr;
    RenderContext* m_context = nullptr; // where the capture is held (outlives every frame)
};

} // namespace bb
