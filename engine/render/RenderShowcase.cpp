/*
 * Plays a looping demo of the ring, the views, the glitch and the transition. Awake makes sure the
 * pipeline has both features, then each Update passes the unscaled time to Show. What is shown is
 * worked out from that time rather than added up frame by frame, so a long frame causes no drift.
 * The glitch and the transition share one repeating cycle, while the ring and the views run on
 * periods of their own.
 */
#include "engine/render/RenderShowcase.h"

#include "engine/core/Engine.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/RGBSplitGlitchFeature.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TransitionRenderFeature.h"

#include <cmath>

namespace bb {

namespace {
// The part of the current period that has passed, from 0 up to but not including 1: 7 seconds with
// a period of 4 gives 0.75. A period of zero or less gives 0, which also holds the cycle at its
// start.
double Fraction(double seconds, double period) {
    if (period <= 0) return 0;
    return seconds / period - std::floor(seconds / period);
}
} // namespace

void RenderShowcase::Awake() {
    RenderSystem* render = RenderSystem::Current();
    if (!render) return;
    RendererData& data = render->rendererData();
    if (!data.FindFeature<TransitionRenderFeature>())
        data.AddFeature(std::make_unique<TransitionRenderFeature>());
    if (!data.FindFeature<RGBSplitGlitchFeature>()) {
        auto glitch = std::make_unique<RGBSplitGlitchFeature>();
        glitch->passMaterial = MaterialLibrary::Get("RGBSplitGlitch");
        // Features start out active, so this one is switched off before it joins the pipeline;
        // ShowGlitch turns it on in its window. An existing glitch feature is left as it is.
        glitch->SetActive(false);
        data.AddFeature(std::move(glitch));
    }
}

void RenderShowcase::Update() {
    Show(engine().time().unscaledTime);
}

void RenderShowcase::Show(double seconds) {
    ShowRing(seconds);
    ShowView(seconds);
    const double inCycle = Fraction(seconds, cycle) * cycle;
    ShowGlitch(inCycle);
    ShowTransition(inCycle);
}

void RenderShowcase::ShowRing(double seconds) {
    SpriteRenderer* r = ring.get();
    if (!r) return;
    const auto& m = r->material();
    // Counts down from 360 towards 0 over each period: with a period of 4, second 1 gives 270.
    m->SetFloat("_Angle", static_cast<float>(360.0 * (1.0 - Fraction(seconds, ringPeriod))));
    m->SetInt("_Clockwise", 1);
}

void RenderShowcase::ShowView(double seconds) {
    if (views.empty() || viewPeriod <= 0) return;
    // With three views of 2 seconds each, second 7 is in slot 3, which wraps to view 0. An empty
    // entry still takes up its slot.
    const int index = static_cast<int>(std::floor(seconds / viewPeriod)) % static_cast<int>(views.size());
    // The views are switched only when the index changes, not on each frame.
    if (index == m_view) return;
    m_view = index;
    for (std::size_t i = 0; i < views.size(); ++i) {
        if (SceneObject* o = views[i].get()) o->SetActive(static_cast<int>(i) == index);
    }
}

void RenderShowcase::ShowGlitch(double inCycle) {
    RenderSystem* render = RenderSystem::Current();
    auto* glitch = render ? render->rendererData().FindFeature<RGBSplitGlitchFeature>() : nullptr;
    if (!glitch) return;
    // Set on every call, so a SetActive made elsewhere lasts only until the next one. A window
    // that runs past the end of the cycle is cut off there, as `inCycle` starts again from 0.
    glitch->SetActive(inCycle >= glitchStart && inCycle < glitchStart + glitchLength);
}

void RenderShowcase::ShowTransition(double inCycle) {
    RenderSystem* render = RenderSystem::Current();
    auto* feature = render ? render->rendererData().FindFeature<TransitionRenderFeature>() : nullptr;
    if (!feature || transitionLength <= 0) return;
    const double t = inCycle - transitionStart;
    if (t < 0 || t >= transitionLength) {
        if (feature->isTransitioning) feature->ResetTransitionState();
        return;
    }
    auto material = MaterialLibrary::Get("Transition");
    // Create rebuilds the passes, so it runs only when the material differs, and after the new one
    // is in the settings.
    if (feature->settings.transitionMaterial != material) {
        feature->settings.transitionMaterial = material;
        feature->Create();
    }
    feature->isTransitioning = true;
    // The game's two halves: 0 -> 0.5, then 0.5 -> about 0.75.
    const double half = transitionLength * 0.5;
    // The second half moves at half the speed of the first. With a length of 2, t = 0.5 gives
    // 0.25, t = 1 gives 0.5 and t = 1.5 gives 0.625.
    const double progress = t < half ? 0.5 * t / half : 0.5 + 0.25 * (t - half) / half;
    material->SetFloat("_Progress", static_cast<float>(progress));
    material->SetFloat("_Blackout", blackout);
    material->SetColor("_EdgeColor", edgeColor);
}

// `m_view` is left out, being playback state that ShowView works out from the time.
void RenderShowcase::Describe(TypeInfo<RenderShowcase>& t) {
    t.Field("ring", &RenderShowcase::ring)
        .Field("ringPeriod", &RenderShowcase::ringPeriod)
        .Field("views", &RenderShowcase::views)
        .Field("viewPeriod", &RenderShowcase::viewPeriod)
        .Field("cycle", &RenderShowcase::cycle)
        .Field("glitchStart", &RenderShowcase::glitchStart)
        .Field("glitchLength", &RenderShowcase::glitchLength)
        .Field("transitionStart", &RenderShowcase::transitionStart)
        .Field("transitionLength", &RenderShowcase::transitionLength)
        .Field("blackout", &RenderShowcase::blackout)
        .Field("edgeColor", &RenderShowcase::edgeColor);
}

} // namespace bb

BB_REGISTER_COMPONENT(bb::RenderShowcase)
