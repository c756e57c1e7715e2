/*
 * Checks the render features that change a finished frame, a screen transition and a
 * channel-splitting glitch, from their passes and temporary targets down to single pixels. The
 * fixture adds a feature on first use; a test then sets properties on its material, renders a
 * frame and reads either the counters or the pixels. The transition's material has to be in its
 * settings before Create, and the frame it captures at the start is kept until it is reset. The
 * pixel tests work at 60 pixels a unit, which is how their coordinates follow from world
 * positions.
 */
#include "RenderFixture.h"
#include "engine/render/Material.h"
#include "engine/render/RGBSplitGlitchFeature.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/TransitionRenderFeature.h"
#include "engine/render/internal/RGBSplitGlitchShader.h"
#include "engine/render/internal/TransitionShader.h"

#include <SDL_image.h>
#include <cmath>
#include <filesystem>

using namespace bb;
using rendertest::Near;
using rendertest::RenderWorld;

namespace {

class Pipeline : public RenderWorld {
protected:
    // The pipeline starts empty; each feature is added on first use, as a game adds its own.
    TransitionRenderFeature& Transition() {
        RendererData& data = render->rendererData();
        if (auto* feature = data.FindFeature<TransitionRenderFeature>()) return *feature;
        return data.AddFeature(std::make_unique<TransitionRenderFeature>());
    }
    RGBSplitGlitchFeature& Glitch() {
        RendererData& data = render->rendererData();
        if (auto* feature = data.FindFeature<RGBSplitGlitchFeature>()) return *feature;
        auto glitch = std::make_unique<RGBSplitGlitchFeature>();
        glitch->passMaterial = MaterialLibrary::Get("RGBSplitGlitch");
        // It starts inactive, so that a test can hold the feature without altering its frames
        // until it turns it on.
        glitch->SetActive(false);
        return data.AddFeature(std::move(glitch));
    }
    // Starts a transition as the game's manager does: material set, feature recreated, flag on.
    std::shared_ptr<Material> StartTransition(float progress, float blackout) {
        auto material = MaterialLibrary::Get("Transition");
        material->SetFloat("_Progress", progress);
        material->SetFloat("_Blackout", blackout);
        Transition().settings.transitionMaterial = material;
        // Create builds the pass from the settings, so the material has to be in them first; a
        // pass made earlier would keep the material it had, or none.
        Transition().Create();
        Transition().isTransitioning = true;
        return material;
    }
    // Pixels outside `view` (bottom-left origin) that are not black.
    static int LitOutside(const Texture& image, const Rect& view) {
        int lit = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // The pixel's centre is tested, so none falls on the view's border: for a view
                // that starts at y 30, row 29 (29.5) is outside and row 30 (30.5) inside.
                const Vec2 p{x + 0.5f, y + 0.5f};
                lit += !view.Contains(p) && !(At(image, x, y) == Color32{0, 0, 0, 255});
            }
        }
        return lit;
    }
    int currentId = Material::PropertyToID("_CurrentFrame");
    int nextId = Material::PropertyToID("_NextFrame");
};

TEST_F(Pipeline, TheTransitionCapturesOneStartingFrameAndAFreshOneAfterAReset) {
    UseNullDevice();
    MainCamera();
    EXPECT_TRUE(render->rendererData().features().empty()) << "the engine runs no effect of its own";
    EXPECT_EQ(Transition().renderPassEvent(), 550);
    Glitch();
    const RenderContext& context = render->context();
    render->RenderFrame(*engine);
    EXPECT_EQ(render->stats().passes, 0); // idle: nothing added, nothing allocated
    EXPECT_EQ(context.counters().allocations, 0u);

    StartTransition(0.1f, 0);
    render->RenderFrame(*engine);
    EXPECT_EQ(render->stats().passes, 1);
    EXPECT_EQ(context.counters().allocations, 2u); // "_CurrentFrame" and "_NextFrame"
    EXPECT_TRUE(Transition().renderPass()->hasCapturedCurrentFrame());
    EXPECT_NE(context.FindTemporaryRT(currentId), nullptr); // kept for the whole transition
    EXPECT_EQ(context.FindTemporaryRT(nextId), nullptr);    // released at the frame's end
    render->RenderFrame(*engine);
    render->RenderFrame(*engine);
    // The first transition frame took 2 and the next two took 1 each, 2 + 1 + 1 = 4; capturing
    // anew in each frame would have made it 6.
    EXPECT_EQ(context.counters().allocations, 4u); // "_NextFrame" only, each frame

    Transition().ResetTransitionState();
    EXPECT_FALSE(Transition().isTransitioning);
    EXPECT_EQ(context.FindTemporaryRT(currentId), nullptr);
    render->RenderFrame(*engine);
    EXPECT_EQ(render->stats().passes, 0);
    Transition().isTransitioning = true;
    render->RenderFrame(*engine);
    EXPECT_EQ(context.counters().allocations, 6u); // a fresh capture
    // Only "_CurrentFrame" outlives the frame; a count of 2 would mean that "_NextFrame" was not
    // given back.
    EXPECT_EQ(context.temporaryCount(), 1u);
}

TEST_F(Pipeline, APreparedTransitionMakesNoTargetInItsFirstFrame) {
    UseSoftwareDevice();
    MainCamera();
    const RenderContext& context = render->context();
    Transition().Prepare(render->context()); // at load
    EXPECT_EQ(context.counters().targetsMade, 2u);
    Transition().Prepare(render->context()); // a second load finds them there
    EXPECT_EQ(context.counters().targetsMade, 2u);
    render->RenderFrame(*engine);
    StartTransition(0.1f, 0);
    render->RenderFrame(*engine);
    render->RenderFrame(*engine);
    // One counter goes up with each request, the other only when a target is really created: the
    // two transition frames ask 2 + 1 = 3 times, and the two reserved targets serve them all.
    EXPECT_EQ(context.counters().allocations, 3u);
    EXPECT_EQ(context.counters().targetsMade, 2u) << "the first death frame takes the reserved targets";
    EXPECT_EQ(context.FindTemporaryRT(currentId)->width(), 1280);
}

TEST_F(Pipeline, ATransitionWithoutMaterialAndInactiveFeaturesAddNothing) {
    UseNullDevice();
    MainCamera();
    Transition().isTransitioning = true; // no material yet
    render->RenderFrame(*engine);
    EXPECT_EQ(render->stats().passes, 0);
    EXPECT_FALSE(Glitch().isActive());
    Glitch().SetActive(true);
    render->RenderFrame(*engine);
    EXPECT_EQ(render->stats().passes, 1);
    // The pass keeps the material it was made with; a material set later reaches it on Create.
    Transition().settings.transitionMaterial = MaterialLibrary::Get("Transition");
    EXPECT_EQ(Transition().renderPass()->transitionMaterial(), nullptr);
    render->RenderFrame(*engine);
    // One pass is the glitch's, the other the transition's: the feature goes by its settings,
    // which now have a material, while its pass still holds the null one from when it was made.
    EXPECT_EQ(render->stats().passes, 2); // the feature adds it; the pass draws nothing
    Transition().Create();
    EXPECT_EQ(Transition().renderPass()->transitionMaterial(), Transition().settings.transitionMaterial);
}

TEST_F(Pipeline, EffectsApplyToTheScreenNotToRenderTextureCameras) {
    UseNullDevice();
    MainCamera();
    SceneObject* o = engine->CreateObject("Minimap Camera");
    auto* minimap = o->AddComponent<Camera>();
    minimap->targetTexture = RenderTexture::Create(320, 180, "Minimap");
    Glitch().SetActive(true);
    StartTransition(0.2f, 1);
    render->RenderFrame(*engine);
    EXPECT_EQ(render->stats().cameras, 2);
    EXPECT_EQ(render->stats().passes, 2); // once for the screen, none for the minimap
    EXPECT_EQ(render->context().FindTemporaryRT(currentId)->width(), 1280);
}

TEST_F(Pipeline, TheTransitionCoversTheScreenAtHalfAndUncoversItAfterwards) {
    UseSoftwareDevice(320, 180);
    MainCamera({0, 0}, 1.5f);
    Camera::main()->backgroundColor = ToColor(Color32{0, 0, 255, 255});
    StartTransition(0.0f, 1);
    // This is the same object that StartTransition put into the pass, so a property set on it
    // shows in the next frame without another Create.
    auto material = MaterialLibrary::Get("Transition");
    // The capture is made in this first frame, while the background is blue; the check without
    // blackout further down depends on it.
    auto frame = Frame();
    EXPECT_TRUE(Near(At(*frame, 160, 90), {0, 0, 255, 255})); // progress 0: the live frame
    material->SetFloat("_Progress", 0.5f);
    frame = Frame();
    for (int y : {5, 90, 175}) {
        EXPECT_TRUE(Near(At(*frame, 5, y), {0, 0, 0, 255})); // blacked out edge to edge
        EXPECT_TRUE(Near(At(*frame, 315, y), {0, 0, 0, 255}));
    }
    // Without blackout the bars show the frame captured when the transition began, dimmed.
    Camera::main()->backgroundColor = ToColor(Color32{0, 255, 0, 255});
    material->SetFloat("_Blackout", 0);
    frame = Frame();
    // Blue without green proves the source: the live background is green by now, so only the
    // captured frame can give blue, and a value between 100 and 200 shows it dimmed from 255.
    const Color32 mid = At(*frame, 160, 90);
    EXPECT_EQ(mid.g, 0);
    EXPECT_GT(mid.b, 100);
    EXPECT_LT(mid.b, 200);
    material->SetFloat("_Progress", 0.75f);
    frame = Frame();
    EXPECT_TRUE(Near(At(*frame, 160, 90), {0, 255, 0, 255})); // uncovered: the live frame again
}

TEST_F(Pipeline, TheFadeDarkensTheWholeFrameAlikeCoversItAtHalfAndUncoversItBy075) {
    UseSoftwareDevice(320, 180);
    MainCamera({0, 0}, 1.5f);
    Camera::main()->backgroundColor = ToColor(Color32{0, 0, 255, 255});
    auto material = StartTransition(0.25f, 1);
    material->SetFloat("_Fade", 1);
    struct Case {
        float progress;
        int blueFrom, blueTo; // the blue left, the same everywhere
    };
    // At 0.625, midway between full cover at 0.5 and a clear frame at 0.75, a medium blue is
    // expected, as at 0.25; the wide range leaves the exact curve open.
    for (const Case c :
         {Case{0.25f, 60, 200}, Case{0.5f, 0, 0}, Case{0.625f, 60, 200}, Case{0.75f, 255, 255}}) {
        SCOPED_TRACE(c.progress);
        material->SetFloat("_Progress", c.progress);
        auto frame = Frame();
        const Color32 first = At(*frame, 2, 2);
        EXPECT_GE(first.b, c.blueFrom);
        EXPECT_LE(first.b, c.blueTo);
        for (int x : {2, 160, 317})
            for (int y : {2, 90, 177})
                EXPECT_EQ(At(*frame, x, y), first) << "no bars and no edges: " << x << ", " << y;
    }
}

TEST_F(Pipeline, TheShuttersLeadingEdgesTakeTheMaterialsEdgeColourAndAreWhiteWithoutOne) {
    UseSoftwareDevice(320, 180);
    MainCamera({0, 0}, 1.5f);
    auto material = StartTransition(0.25f, 1);
    // The top band's edge: the two pixels left of where its shutter ends, in its middle row.
    const int x = static_cast<int>(std::lround(internal::TransitionShader::Cover(0, 0.25f).to * 320)) - 1;
    // Rows are counted from the bottom, so this is row 169, ten below the top one.
    const int y = 180 - 1 - 10;
    EXPECT_TRUE(Near(At(*Frame(), x, y), {255, 255, 255, 255}));
    material->SetColor("_EdgeColor", ToColor(Color32{255, 0, 0, 255}));
    EXPECT_TRUE(Near(At(*Frame(), x, y), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(At(*Frame(), x - 3, y), {0, 0, 0, 255})) << "the shutter itself, blacked out";
}

TEST_F(Pipeline, TheGlitchSplitsTheChannelsAndKeepsTheFrameSize) {
    UseSoftwareDevice(320, 180);
    MainCamera({0, 0}, 1.5f);
    Camera::main()->backgroundColor = ToColor(Color32{0, 0, 0, 255});
    // Half a unit is 30 pixels, so the column fills x 145 to 174. The pixels read below, 143 and
    // 176, lie two outside it, within reach of even the smallest split of 3.
    Sprite("bar", {0, 0}, SpriteShape::Rectangle, Color{}, {0.5f, 3}); // a white column
    auto plain = Frame();
    Glitch().SetActive(true);
    // Torn bands would shift parts of the picture and scanlines would darken rows, so both are off
    // to leave the split as the only change.
    Glitch().passMaterial->SetInt("_BandCount", 0);
    Glitch().passMaterial->SetFloat("_Scanlines", 0);
    Glitch().passMaterial->SetFloat("_Split", 0.02f); // 3 to 6 pixels here
    auto glitched = Frame();
    ASSERT_EQ(glitched->width(), 320);
    // Left of the column only red arrives, right of it only blue; inside it stays white.
    const Color32 left = At(*glitched, 160 - 15 - 2, 90), right = At(*glitched, 160 + 15 + 1, 90);
    EXPECT_TRUE(Near(At(*glitched, 160, 90), {255, 255, 255, 255}));
    EXPECT_TRUE(Near(left, {255, 0, 0, 255}));
    EXPECT_TRUE(Near(right, {0, 0, 255, 255}));
    EXPECT_TRUE(Near(At(*plain, 160 - 15 - 2, 90), {0, 0, 0, 255}));
}

TEST_F(Pipeline, AGlitchWithASplitOfZeroPullsNoChannelApartButStillDrawsItsScanlines) {
    UseSoftwareDevice(320, 180);
    MainCamera({0, 0}, 1.5f);
    Camera::main()->backgroundColor = ToColor(Color32{0, 0, 0, 255});
    Sprite("bar", {0, 0}, SpriteShape::Rectangle, Color{}, {0.5f, 3}); // a white column
    Glitch().SetActive(true);
    Glitch().passMaterial->SetInt("_BandCount", 0);
    Glitch().passMaterial->SetFloat("_Split", 0);
    auto glitched = Frame();
    for (int y : {89, 90}) {
        EXPECT_TRUE(Near(At(*glitched, 160 - 15 - 2, y), {0, 0, 0, 255})) << "no red left of the column";
        EXPECT_TRUE(Near(At(*glitched, 160 + 15 + 1, y), {0, 0, 0, 255})) << "no blue right of it";
    }
    // The column is 3 units or 180 pixels high, so it covers rows 0 and 1 as well. Both are white
    // beneath, and with no bands and no split a difference between them can only come from the
    // scanlines.
    const Color32 even = At(*glitched, 160, 0), odd = At(*glitched, 160, 1); // y from the bottom
    EXPECT_EQ(even.r, even.b);
    EXPECT_NE(even.r, odd.r) << "every other row darker";
}

// The glitch works on the frame in place on the software renderer; its picture must stay the one
// its CPU formula gives for the frame beneath, alone and after the transition (which runs first).
TEST_F(Pipeline, TheGlitchedFrameIsItsFormulaAppliedToTheFrameBeneath) {
    UseSoftwareDevice(320, 180);
    MainCamera({0, 0}, 1.5f);
    Camera::main()->backgroundColor = ToColor(Color32{20, 30, 60, 255});
    Sprite("a", {-1.2f, 0.4f}, SpriteShape::Circle, ToColor(Color32{250, 200, 40, 255}), {1, 1});
    Sprite("b", {0.3f, -0.5f}, SpriteShape::Rectangle, ToColor(Color32{40, 230, 255, 255}), {2, 0.6f});
    Sprite("c", {1.5f, 0.8f}, SpriteShape::Ring, ToColor(Color32{255, 60, 60, 255}), {0.8f, 0.8f});
    // The layout depends on the time, so the clock is pinned to the value passed to MakeLayout
    // below; at another time the expected bands would sit elsewhere.
    engine->time().unscaledTime = 1.37;
    const auto& material = *Glitch().passMaterial;
    const auto layout = internal::RGBSplitGlitchShader::MakeLayout(material, 1.37, 320, 180);
    ASSERT_FALSE(layout.bands.empty()); // a time whose layout tears bands
    ASSERT_GT(layout.scanlines, 0.0f);
    // Runs the CPU formula over the picture without the glitch and demands the same 57,600 pixels
    // bit for bit, with no tolerance for rounding.
    auto expectGlitchOf = [&](const Texture& beneath, const Texture& glitched) {
        std::vector<std::uint32_t> expected(static_cast<std::size_t>(320) * 180);
        internal::RGBSplitGlitchShader::Apply(layout, beneath.pixels(), expected.data(), 320, 180);
        int differing = 0;
        for (std::size_t i = 0; i < expected.size(); ++i)
            differing += expected[i] != glitched.pixels()[i];
        EXPECT_EQ(differing, 0);
    };
    struct Case {
        const char* name;
        bool transition;
    };
    for (const Case c : {Case{"glitch alone", false}, Case{"after the transition", true}}) {
        SCOPED_TRACE(c.name);
        Glitch().SetActive(false);
        if (c.transition) StartTransition(0.3f, 0);
        // The two pictures of a case share scene, clock and progress and differ by the glitch
        // alone, so this one is what the next was made from.
        auto beneath = Frame();
        Glitch().SetActive(true);
        auto glitched = Frame();
        EXPECT_EQ(render->stats().passes, c.transition ? 2 : 1);
        expectGlitchOf(*beneath, *glitched);
        Transition().ResetTransitionState();
    }
}

TEST_F(Pipeline, BarsStayBlackAroundAViewThatKeepsItsShapeAndTheEffectsStayInsideIt) {
    struct Case {
        int width, height;
        Rect view; // bottom-left origin
    };
    // A 16:9 view, 320x180, letterboxed in 4:3 and pillarboxed in 20:9.
    for (const Case& c : {Case{320, 240, {0, 30, 320, 180}}, Case{400, 180, {40, 0, 320, 180}}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        engine.reset(); // the old engine first: it hands "current" back as it goes
        engine = std::make_unique<Engine>();
        UseSoftwareDevice(c.width, c.height);
        Camera* camera = MainCamera({0, 0}, 1.5f); // 60 pixels a unit in the view
        camera->fixedAspect = 16.0f / 9.0f;
        camera->backgroundColor = ToColor(Color32{0, 0, 255, 255});
        // The square is 30 pixels wide and reaches from 135 to 165 right of the view's centre,
        // while the view ends at 160. Its last 5 pixels would land on the right bar of the 400x180
        // output if the view did not cut them off.
        Sprite("white", {2.5f, 1}, SpriteShape::Rectangle, Color{}, {0.5f, 0.5f});
        const Color32 blue{0, 0, 255, 255}, white{255, 255, 255, 255};
        // The view is 320x180 in both cases, so half of that added to its corner gives the centre:
        // (160, 120) in the first case, (200, 90) in the second.
        const int cx = static_cast<int>(c.view.x) + 160, cy = static_cast<int>(c.view.y) + 90;

        auto frame = Frame();
        EXPECT_EQ(LitOutside(*frame, c.view), 0);
        EXPECT_TRUE(Near(At(*frame, static_cast<int>(c.view.x), static_cast<int>(c.view.y)), blue));
        EXPECT_TRUE(
            Near(At(*frame, static_cast<int>(c.view.xMax()) - 1, static_cast<int>(c.view.yMax()) - 1), blue));
        EXPECT_TRUE(Near(At(*frame, cx + 150, cy + 60), white)) << "world (2.5, 1) in the view";

        // Effects work on the view alone: the capture has its size, and no shutter, torn band or
        // split channel reaches a bar.
        auto transition = StartTransition(0.25f, 0);
        frame = Frame();
        const RenderTexture* captured = render->context().FindTemporaryRT(currentId);
        ASSERT_NE(captured, nullptr);
        EXPECT_EQ(captured->width(), 320);
        EXPECT_EQ(captured->height(), 180);
        EXPECT_EQ(LitOutside(*frame, c.view), 0);
        Glitch().SetActive(true);
        // This split is up to 0.05 x 320 = 16 pixels, enough to reach well into a 40 pixel bar if
        // it were not held back. The torn bands change with the time, hence the several times
        // below.
        Glitch().passMaterial->SetFloat("_Split", 0.05f);
        for (double t : {0.4, 1.37, 2.9}) {
            engine->time().unscaledTime = t;
            frame = Frame();
            EXPECT_EQ(LitOutside(*frame, c.view), 0) << "at " << t << " s";
        }
        // A view that fills the output, then one that does not (a window made 16:9 and back), while
        // the transition shows the live frame.
        Glitch().SetActive(false);
        transition->SetFloat("_Progress", 0);
        camera->fixedAspect = 0;
        // The picture itself is not looked at; this frame is rendered for the colour it leaves
        // where the bars are about to be, which the next frame has to cover with black again.
        Frame();
        camera->fixedAspect = 16.0f / 9.0f;
        frame = Frame();
        EXPECT_EQ(LitOutside(*frame, c.view), 0) << "after a frame that filled the output";
        EXPECT_TRUE(Near(At(*frame, cx + 150, cy + 60), white)) << "the view in place";
        Transition().ResetTransitionState();
        frame = Frame();
        EXPECT_EQ(LitOutside(*frame, c.view), 0);
        EXPECT_TRUE(Near(At(*frame, cx + 150, cy + 60), white));
    }
}

TEST_F(Pipeline, AScreenshotIsAPngOfTheFrameAndABadFolderIsReported) {
    UseSoftwareDevice(320, 180);
    MainCamera({0, 0}, 1.5f);
    Sprite("red", {0, 0}, SpriteShape::Rectangle, ToColor(Color32{255, 0, 0, 255}), {1, 1});
    const auto folder = std::filesystem::path(BUGBOUND_TEST_TMP) / "render-screenshot";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const auto file = folder / "frame.png";
    render->RenderFrame(*engine);
    std::string error;
    ASSERT_TRUE(render->SaveScreenshot(file, error)) << error;
    SDL_Surface* png = IMG_Load(file.string().c_str());
    ASSERT_NE(png, nullptr) << IMG_GetError();
    EXPECT_EQ(png->w, 320);
    EXPECT_EQ(png->h, 180);
    // ARGB8888 packs a pixel into one 32-bit number as alpha, red, green, blue, so opaque red
    // reads 0xFFFF0000 whatever layout the file was loaded in.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_ARGB8888, 0);
    const auto* pixels = static_cast<const std::uint32_t*>(rgba->pixels);
    // The pitch is in bytes and may include padding, so a quarter of it is the row length in
    // pixels. SDL counts rows from the top, but the square spans rows 60 to 119 from either side,
    // so row 90 is red.
    EXPECT_EQ(pixels[90 * (rgba->pitch / 4) + 160], 0xFFFF0000u);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(png);

    // The folder "missing" was not made, and the save is expected to fail with a message rather
    // than create it.
    EXPECT_FALSE(render->SaveScreenshot(folder / "missing" / "frame.png", error));
    EXPECT_FALSE(error.empty());
}

TEST_F(Pipeline, TheNullDeviceHasNoPicture) {
    UseNullDevice();
    MainCamera();
    render->RenderFrame(*engine);
    std::string error;
    EXPECT_FALSE(render->SaveScreenshot(std::filesystem::path(BUGBOUND_TEST_TMP) / "none.png", error));
    EXPECT_EQ(error, "the null renderer has no pixels");
}

} // namespace
