/*
 * Adds the game's screen effects to the render pipeline and drives them. Awake adds the features
 * and switches the glitch off, OnEnable readies the transition feature, and Update keeps the
 * glitch material in line with the reduced flashing option. The death transition is two routines
 * joined by isTransitioning: the first sets it and ends at progress 0.5, the second can start only
 * while it is set and clears it at the end.
 */
#include "game/effects/RenderFeatureManager.h"

#include "engine/core/Time.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/RGBSplitGlitchFeature.h"
#include "engine/render/RenderSystem.h"
#include "game/options/GameOptions.h"

#include <algorithm>

namespace game {

void RenderFeatureManager::Awake() {
    SingletonComponent::Awake();
    // An object marked for destruction must not touch the pipeline.
    if (object().destroyPending()) return;
    if (bb::RenderSystem* render = bb::RenderSystem::Current()) {
        rendererData = &render->rendererData();
        AddFeatures(*rendererData);
    }
    if (rendererData != nullptr) CloseAllFeatures();
    ApplyFlashingToGlitch();
}

void RenderFeatureManager::Update() {
    ApplyFlashingToGlitch();
}

void RenderFeatureManager::OnDestroy() {
    // Only 1 means that the soft values are in the material; at -1 or 0 it still has its own.
    if (m_glitchMaterial && m_glitchSoftened == 1) {
        m_glitchMaterial->SetFloat("_Intensity", m_glitchLook.intensity);
        m_glitchMaterial->SetFloat("_Split", m_glitchLook.split);
    }
}

void RenderFeatureManager::ApplyFlashingToGlitch() {
    // The search repeats on each call until a material is found. Its look is read once, before the
    // first write below, so soft values are never kept as the material's own.
    if (!m_glitchMaterial && rendererData != nullptr) {
        if (auto* glitch = rendererData->FindFeature<bb::RGBSplitGlitchFeature>()) {
            m_glitchMaterial = glitch->passMaterial;
            if (m_glitchMaterial) {
                m_glitchLook.intensity = m_glitchMaterial->GetFloat("_Intensity", m_glitchLook.intensity);
                m_glitchLook.split = m_glitchMaterial->GetFloat("_Split", m_glitchLook.split);
            }
        }
    }
    if (!m_glitchMaterial) return;
    const bool soft = Options().reducedFlashing;
    // The initial -1 matches neither 0 nor 1, so the first call with a material writes. For an
    // intensity of 1 the soft value is 0.4.
    if (m_glitchSoftened == static_cast<int>(soft)) return;
    m_glitchSoftened = static_cast<int>(soft);
    m_glitchMaterial->SetFloat("_Intensity",
                               soft ? m_glitchLook.intensity * kSoftGlitchStrength : m_glitchLook.intensity);
    m_glitchMaterial->SetFloat("_Split", soft ? 0.0f : m_glitchLook.split);
}

// The list outlives this manager, so each feature is looked for first; otherwise a later manager
// would add it again.
void RenderFeatureManager::AddFeatures(bb::RendererData& data) {
    if (data.FindFeature<bb::TransitionRenderFeature>() == nullptr)
        data.AddFeature(std::make_unique<bb::TransitionRenderFeature>());
    if (data.FindFeature<bb::RGBSplitGlitchFeature>() == nullptr) {
        auto glitch = std::make_unique<bb::RGBSplitGlitchFeature>();
        glitch->passMaterial = bb::MaterialLibrary::Get("RGBSplitGlitch");
        glitch->SetActive(false);
        data.AddFeature(std::move(glitch));
    }
}

void RenderFeatureManager::OnEnable() {
    FindRenderFeature();
}

void RenderFeatureManager::CloseAllFeatures() {
    ToggleFeatureByType<bb::RGBSplitGlitchFeature>(false);
}

void RenderFeatureManager::FindRenderFeature() {
    // Found once and kept, so enabling the component again does not reset a transition.
    if (renderFeature != nullptr) return;
    bb::RenderSystem* render = bb::RenderSystem::Current();
    // Runs without rendering (tools, tests) have no pipeline to search; transitions then never
    // start and the character respawns at once (Role::Die warns).
    if (render == nullptr) return;
    renderFeature = render->rendererData().FindFeature<bb::TransitionRenderFeature>();
    if (renderFeature == nullptr) {
        bb::Log::Error("RenderFeatureManager: no TransitionRenderFeature in the pipeline's renderers");
        return;
    }
    // Set before Create and Prepare, so that the feature has its material when they run.
    renderFeature->settings.transitionMaterial = transitionMaterial;
    renderFeature->Create();
    renderFeature->Prepare(render->context()); // a first death must not stall its frame
    SetProgress(0);
    renderFeature->ResetTransitionState();
    isTransitioning = false;
}

void RenderFeatureManager::SetProgress(float value) {
    progress = value;
    if (transitionMaterial) transitionMaterial->SetFloat("_Progress", value);
}

bool RenderFeatureManager::StartTransition(std::function<void()> action) {
    if (isTransitioning || !CanRun()) return false;
    // The action is moved into the routine, which outlives this call.
    StartRoutine(FirstHalf(std::move(action)));
    return true;
}

bool RenderFeatureManager::StartTransition2() {
    if (!isTransitioning || !CanRun()) return false;
    StartRoutine(SecondHalf());
    return true;
}

bb::Routine RenderFeatureManager::FirstHalf(std::function<void()> action) {
    isTransitioning = true;
    renderFeature->isTransitioning = true;
    progress = 0;
    transitionMaterial->SetFloat("_Blackout", blackoutIntensity);
    transitionMaterial->SetColor("_EdgeColor", edgeColor);
    // Read only here, so a change of the option midway does not alter the transition under way.
    transitionMaterial->SetFloat("_Fade", Options().reducedFlashing ? 1.0f : 0.0f);
    co_await bb::NextFrame();
    const float half = transitionTime * 0.5f;
    // Dividing by the whole time takes this half from 0 to 0.5: at 0.25 s of a 1 s transition the
    // progress is 0.25. A time of zero skips the loop and its division.
    for (float elapsed = 0; elapsed < half;) {
        elapsed += bb::Time::deltaTime();
        SetProgress(std::clamp(elapsed / transitionTime, 0.0f, 1.0f));
        co_await bb::NextFrame();
    }
    // The last step can overshoot, to 0.51 for example, so the exact middle is set before the
    // action runs.
    SetProgress(0.5f);
    // isTransitioning is still true here, so the action itself may call StartTransition2.
    if (action) action();
}

bb::Routine RenderFeatureManager::SecondHalf() {
    const float half = transitionTime * 0.5f;
    for (float elapsed = 0; elapsed < half;) {
        elapsed += bb::Time::deltaTime();
        SetProgress(0.5f + 0.5f * std::clamp(elapsed / transitionTime, 0.0f, 1.0f));
        co_await bb::NextFrame();
    }
    SetProgress(1);
    co_await bb::NextFrame();
    SetProgress(0);
    if (renderFeature != nullptr) renderFeature->ResetTransitionState();
    // Cleared last: StartTransition refuses a new transition until the feature has been reset.
    isTransitioning = false;
}

void RenderFeatureManager::Describe(bb::TypeInfo<RenderFeatureManager>& t) {
    t.Field("transitionMaterial", &RenderFeatureManager::transitionMaterial)
        .Field("transitionTime", &RenderFeatureManager::transitionTime)
        .Field("blackoutIntensity", &RenderFeatureManager::blackoutIntensity)
        .Field("edgeColor", &RenderFeatureManager::edgeColor);
}

} // namespace game

BB_REGISTER_COMPONENT(game::RenderFeatureManager);
