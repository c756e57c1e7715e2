// The game decides which screen effects run: its effects manager adds them to the engine's empty
// pipeline when it wakes, and gives the transition the palette's edge colour.
#include "game/effects/RenderFeatureManager.h"

#include "engine/render/Material.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/RGBSplitGlitchFeature.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TransitionRenderFeature.h"
#include "engine/render/null/NullRenderDevice.h"
#include "game/look/Palette.h"
#include "game/support/GameTest.h"

namespace {

class RenderFeatureManagerTest : public gametest::GameTest {};

TEST_F(RenderFeatureManagerTest,
       WakingItAddsTheTransitionAndTheSwitchedOffGlitchOnceAndATransitionTakesTheEdgeColour) {
    MakeEngine();
    auto& render =
        engine->AddSystem(std::make_unique<bb::RenderSystem>(std::make_unique<bb::NullRenderDevice>()));
    // Checked before the component exists, so the two features counted below can come from the
    // manager alone.
    ASSERT_TRUE(render.rendererData().features().empty());
    auto* effects = engine->CreateObject("RenderFeatureManager")->AddComponent<game::RenderFeatureManager>();
    // The material is assigned after AddComponent, and no frame is stepped before the features are
    // counted. Adding them therefore happens inside AddComponent and cannot depend on this field.
    effects->transitionMaterial = bb::MaterialLibrary::Get("Transition");

    const bb::RendererData& data = render.rendererData();
    ASSERT_EQ(data.features().size(), 2u);
    auto* transition = data.FindFeature<bb::TransitionRenderFeature>();
    auto* glitch = data.FindFeature<bb::RGBSplitGlitchFeature>();
    ASSERT_NE(transition, nullptr);
    ASSERT_NE(glitch, nullptr);
    // The manager keeps a pointer to the same feature object that the pipeline lists, not to a
    // second one.
    EXPECT_EQ(effects->renderFeature, transition);
    // Switched off still means listed: the glitch counts towards the two features and already has
    // its pass material.
    EXPECT_FALSE(glitch->isActive());
    EXPECT_EQ(glitch->passMaterial, bb::MaterialLibrary::Get("RGBSplitGlitch"));
    EXPECT_EQ(Count(bb::LogLevel::Info, "Disabled Feature: RGBSplitGlitchFeature"), 1);
    // A direct second call on the same pipeline, which must leave the count at two.
    game::RenderFeatureManager::AddFeatures(render.rendererData());
    EXPECT_EQ(data.features().size(), 2u) << "a pipeline that has them gets no second copy";

    // The edge colour is expected on the material assigned above, so that assignment has to come
    // before this call.
    ASSERT_TRUE(effects->StartTransition(nullptr));
    EXPECT_EQ(effects->transitionMaterial->GetColor("_EdgeColor"), game::palette::TransitionEdge);
}

} // namespace
