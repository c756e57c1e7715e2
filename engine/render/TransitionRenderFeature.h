#pragma once
// TransitionRenderFeature: a screen transition (the game plays one on a death). While
// `isTransitioning` is true and a transition material is set, each camera frame gets the
// TransitionRenderPass. A game adds it to the pipeline (RendererData::AddFeature) to use it.

#include "engine/render/RenderFeature.h"
#include "engine/render/TransitionRenderPass.h"

#include <memory>

namespace bb {

class Material;

struct TransitionRenderFeatureSettings {
    std::shared_ptr<Material> transitionMaterial; // set by the game at run time
    int renderPassEvent = RenderPassEvent::BeforeRenderingPostProcessing;
};

class TransitionRenderFeature : public RenderFeature {
public:
    explicit TransitionRenderFeature(std::string name = "TransitionRenderFeature")
        : RenderFeature(std::move(name)) {}

    TransitionRenderFeatureSettings settings;
    // The pass is added to frames only while true.
    bool isTransitioning = false;

    // Makes a new pass from settings.renderPassEvent and settings.transitionMaterial (a material
    // set later reaches the pass only when Create runs again; AddRenderPasses checks it at once).
    void Create() override;
    // Reserves the pass's two full-screen targets (the captured and the live frame).
    void Prepare(RenderContext& context) override;
    // Enqueues the pass when transitioning with a material set; else adds nothing.
    void AddRenderPasses(FrameRenderer& renderer, const RenderingData& data) override;
    // Stops the transition and clears the pass's capture.
    void ResetTransitionState();

    TransitionRenderPass* renderPass() const { return m_renderPass.get(); }
    // Where the pass runs in the frame (settings.renderPassEvent when the pass was made).
    int renderPassEvent() const {
        return m_renderPass ? m_renderPass->renderPassEvent : settings.renderPassEvent;
    }

private:
    std::unique_ptr<TransitionRenderPass> m_renderPass;
};

} // namespace bb
