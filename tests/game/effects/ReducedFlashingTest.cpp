// Reduced flashing on the screen: the glitch without its colour split, the death transition as a
// plain fade, on the same timings.
#include "engine/render/Camera.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/RGBSplitGlitchFeature.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/sdl/SdlRenderDevice.h"
#include "game/effects/RenderFeatureManager.h"
#include "game/options/GameOptions.h"
#include "game/support/GameTest.h"

#include <SDL_image.h>
#include <cstdlib>

namespace {

// A screenshot's pixel, top row first.
struct Rgb {
    int r = 0, g = 0, b = 0;
    // The defaulted comparison also lets whole screenshots, as vectors of pixels, be compared with
    // one operator.
    bool operator==(const Rgb&) const = default;
};

class ReducedFlashingTest : public gametest::GameTest {
protected:
    // A 320x180 picture on the software renderer: a white column on `background`.
    void MakeScreen(bb::Color32 background) {
        MakeEngine();
        std::string error;
        // The width has to agree with kWidth, which At uses to find a pixel's row.
        auto device = bb::SdlRenderDevice::CreateSurface(320, 180, error);
        ASSERT_TRUE(device) << error;
        render = &engine->AddSystem(std::make_unique<bb::RenderSystem>(std::move(device)));
        bb::SceneObject* eye = engine->CreateObject("Main Camera");
        eye->SetTag("MainCamera");
        eye->transform().SetPosition({0, 0, -10});
        auto* camera = eye->AddComponent<bb::Camera>();
        // The orthographic size is half the visible height: 180 pixels over 3 units gives 60 a
        // unit.
        camera->orthographicSize = 1.5f; // 60 pixels a unit
        camera->backgroundColor = bb::ToColor(background);
        auto* column = engine->CreateObject("column")->AddComponent<bb::SpriteRenderer>();
        column->shape = bb::SpriteShape::Rectangle;
        // 30 pixels wide and the full 180 high, centred, so the column covers x from about 145 to
        // 175. Samples at x 4 and 315 therefore fall on the background, and one at x 160 on white.
        column->size = {0.5f, 3};
        // Its material set before it is enabled, as the scene gives it.
        bb::SceneObject* manager = engine->CreateObject("RenderFeatureManager");
        manager->SetActive(false);
        effects = manager->AddComponent<game::RenderFeatureManager>();
        effects->transitionMaterial = bb::MaterialLibrary::Get("Transition");
        manager->SetActive(true);
        Step();
    }
    // The last frame as the headless screenshot writes it.
    std::vector<Rgb> Screenshot(const std::string& name) {
        const std::filesystem::path file = dataDir / name;
        std::string error;
        EXPECT_TRUE(render->SaveScreenshot(file, error)) << error;
        std::vector<Rgb> pixels;
        SDL_Surface* png = IMG_Load(file.string().c_str());
        if (png == nullptr) {
            ADD_FAILURE() << IMG_GetError();
            return pixels;
        }
        // Whatever format the file was loaded in, the bytes are now red, green, blue and alpha in
        // that order, which the indexing by 4 * x relies on.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(png);
        EXPECT_EQ(rgba->w, kWidth);
        for (int y = 0; y < rgba->h; ++y) {
            // Rows are found by pitch, as SDL may pad a row beyond its width times four bytes.
            const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
            for (int x = 0; x < rgba->w; ++x)
                pixels.push_back({row[4 * x], row[4 * x + 1], row[4 * x + 2]});
        }
        SDL_FreeSurface(rgba);
        return pixels;
    }
    static Rgb At(const std::vector<Rgb>& shot, int x, int y) {
        // Pixels are stored row by row: x 4, y 90 is entry 90 * 320 + 4 = 28804.
        return shot[static_cast<std::size_t>(y) * kWidth + x];
    }
    static constexpr int kWidth = 320;
    bb::RenderSystem* render = nullptr;
    game::RenderFeatureManager* effects = nullptr;
};

TEST_F(ReducedFlashingTest, TheGlitchFrameHasNoColourSplitYetStillGlitches) {
    struct Case {
        bool soft;
        bool split;
    };
    // The unreduced case runs as well, to prove that the measure below does detect a split when
    // there is one.
    for (const Case c : {Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(c.soft ? "reduced flashing" : "as designed");
        game::Options().reducedFlashing = c.soft;
        MakeScreen({0, 0, 0, 255});
        const std::vector<Rgb> plain = Screenshot("plain.png");
        effects->ToggleFeatureByType<bb::RGBSplitGlitchFeature>(true);
        Step();
        const std::vector<Rgb> glitched = Screenshot("glitched.png");
        // The split pulls red and blue apart at the white column's edges: red or blue alone there.
        // The torn bands' tint is faint (a few tens of levels at most).
        int split = 0;
        for (const Rgb& p : glitched)
            split += std::abs(p.r - p.b) > 64;
        EXPECT_EQ(split > 0, c.split) << split << " pixels of one channel apart from the other";
        // Guards against passing for the wrong reason: a glitch that did not run at all would also
        // show no split.
        EXPECT_NE(glitched, plain) << "the glitch runs";
        // Destroys the engine before the next round builds its own. The render and effects
        // pointers are stale from here until MakeScreen sets them again.
        engine.reset();
    }
}

TEST_F(ReducedFlashingTest, TheDeathTransitionIsAPlainFadeOnTheSameTimings) {
    struct Case {
        bool soft;
    };
    std::vector<int> coveredAt;
    for (const Case c : {Case{false}, Case{true}}) {
        SCOPED_TRACE(c.soft ? "reduced flashing" : "as designed");
        game::Options().reducedFlashing = c.soft;
        MakeScreen({40, 80, 240, 255});
        int covered = 0, frame = 0;
        // The callback runs once the screen is covered. It reads frame by reference, so covered
        // receives the number of the frame being stepped at that moment.
        ASSERT_TRUE(effects->StartTransition([&] { covered = frame; }));
        for (frame = 1; frame <= 13; ++frame)
            Step(); // a quarter of the way
        const std::vector<Rgb> quarter = Screenshot("quarter.png");
        // One sample near each side edge, both clear of the white column, so without an effect
        // they would be equal.
        const Rgb left = At(quarter, 4, 90), right = At(quarter, 315, 90);
        if (c.soft) {
            for (int y : {5, 90, 175})
                EXPECT_EQ(At(quarter, 4, y), At(quarter, 315, y)) << "no bars: the whole frame alike";
            // Blue starts at 240. A value between 60 and 200 means the fade is under way but not
            // complete.
            EXPECT_GT(left.b, 60) << "darker";
            EXPECT_LT(left.b, 200);
        } else {
            EXPECT_EQ(left, (Rgb{0, 0, 0})) << "a shutter";
            EXPECT_EQ(right, (Rgb{40, 80, 240})) << "the live frame";
        }
        // Continues counting from frame 14. Zero still means the callback has not run, which is
        // why the count starts at 1.
        for (; covered == 0 && frame < 100; ++frame)
            Step();
        coveredAt.push_back(covered);
        const std::vector<Rgb> middle = Screenshot("middle.png");
        // This pixel lies on the white column, so black here can only come from the cover.
        EXPECT_EQ(At(middle, 160, 90), (Rgb{0, 0, 0})) << "covered at the middle";
        // The second half uncovers the screen and is started separately, after the first half has
        // reported that it is covered.
        ASSERT_TRUE(effects->StartTransition2());
        for (int i = 0; i < 60 && effects->isTransitioning; ++i)
            Step();
        EXPECT_FALSE(effects->isTransitioning);
        // In the shutter case this same pixel was black a quarter of the way in, so the full
        // background colour shows that the effect has gone.
        EXPECT_EQ(At(Screenshot("after.png"), 4, 90), (Rgb{40, 80, 240})) << "uncovered";
        engine.reset();
    }
    // Entry 0 is the designed transition and entry 1 the plain fade. Equal frame numbers mean the
    // option changes the look but not the moment the callback runs.
    EXPECT_EQ(coveredAt[0], coveredAt[1]) << "the respawn comes on the same frame";
}

} // namespace
