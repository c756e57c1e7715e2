#pragma once
// RenderFeatureManager: the one way gameplay uses screen effects. When it wakes it adds the game's
// renderer features to the pipeline (the transition, and the RGB split glitch switched off). It
// switches features on and off by type (the glitch while an ability is learned) and plays the
// two-half death transition: the first half covers the screen, its callback respawns the
// character, and StartTransition2 uncovers it.
//
// With the reduced flashing option on, the glitch is softer (a fraction of its strength, no
// channel split) and the death transition is a plain fade to black and back; the timings stay.

#include "engine/core/Routine.h"
#include "engine/io/Log.h"
#include "engine/render/Material.h"
#include "engine/render/RendererData.h"
#include "engine/render/TransitionRenderFeature.h"
#include "game/framework/SingletonComponent.h"
#include "game/look/Palette.h"

#include <functional>
#include <memory>
#include <typeinfo>

namespace game {

class RenderFeatureManager : public SingletonComponent<RenderFeatureManager> {
    BB_COMPONENT(RenderFeatureManager)
public:
    // The pipeline's feature list (the render system's), taken on creation; none without one.
    bb::RendererData* rendererData = nullptr;
    std::shared_ptr<bb::Material> transitionMaterial;
    // Seconds of a whole transition; each half takes half of it.
    float transitionTime = 1;
    // Written to "_Blackout" when a transition starts.
    float blackoutIntensity = 1;
    // Written to "_EdgeColor" when a transition starts: the colour of the shutters' leading edges.
    bb::Color edgeColor = palette::TransitionEdge;
    // The pipeline's transition feature, owned by the render system (which outlives this manager).
    bb::TransitionRenderFeature* renderFeature = nullptr;
    // The last value written to "_Progress".
    float progress = 0;
    bool isTransitioning = false;

    // Adds the features the game runs that `data` lacks: TransitionRenderFeature, and
    // RGBSplitGlitchFeature (inactive, with the shared "RGBSplitGlitch" material).
    static void AddFeatures(bb::RendererData& data);
    void CloseAllFeatures();
    // Sets the active flag of the first feature of type T; a warning if there is none.
    template <class T> void ToggleFeatureByType(bool isActive);
    template <class T> bool IsFeatureActive() const;
    void FindRenderFeature();
    // Starts the first half; `action` runs when the screen is covered. False, and `action` is not
    // run, while a transition is running or without the feature or the material.
    bool StartTransition(std::function<void()> action);
    // Starts the second half; only while a transition is running. False otherwise.
    bool StartTransition2();

    // The share of the glitch's strength left with reduced flashing.
    static constexpr float kSoftGlitchStrength = 0.4f;

    static void Describe(bb::TypeInfo<RenderFeatureManager>& t);

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    // The glitch material is shared by every run of the process: it gets its own values back.
    void OnDestroy() override;

private:
    bool CanRun() const { return renderFeature != nullptr && transitionMaterial != nullptr; }
    void SetProgress(float value);
    bb::Routine FirstHalf(std::function<void()> action);
    bb::Routine SecondHalf();
    // Writes the glitch material's strength and split for the reduced flashing option, when it
    // changed since the last time (the material's own values are kept to go back to).
    void ApplyFlashingToGlitch();

    struct GlitchLook {
        float intensity = 1;
        float split = 0.008f;
    };
    std::shared_ptr<bb::Material> m_glitchMaterial;
    GlitchLook m_glitchLook;   // the material's values as the game made it
    int m_glitchSoftened = -1; // -1 not written yet, else whether the soft look is written
};

template <class T> void RenderFeatureManager::ToggleFeatureByType(bool isActive) {
    if (rendererData == nullptr) return;
    if (T* feature = rendererData->FindFeature<T>()) {
        feature->SetActive(isActive);
        bb::Log::Info("{} Feature: {}", isActive ? "Enabled" : "Disabled", feature->name());
        return;
    }
    bb::Log::Warning("No renderer feature of type {}", typeid(T).name());
}

template <class T> bool RenderFeatureManager::IsFeatureActive() const {
    if (rendererData == nullptr) return false;
    const T* feature = rendererData->FindFeature<T>();
    return feature != nullptr && feature->isActive();
}

} // namespace game
