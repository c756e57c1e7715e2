// Which renderers each camera reads: the renderer index files them by where they are, so the tests
// move, re-order, grow and look at renderers that lie far from the camera and check what is drawn.
#include "RenderFixture.h"

using namespace bb;
using rendertest::RenderWorld;

namespace {

constexpr Color32 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};

// The colours of the rectangles the null device filled last frame, in drawing order.
std::vector<Color32> Fills(const NullRenderDevice& device) {
    std::vector<Color32> out;
    for (const auto& call : device.calls()) {
        if (call.kind == NullRenderDevice::Call::Kind::FillRect && call.color.a == 255 &&
            (call.color == kRed || call.color == kGreen || call.color == kBlue))
            out.push_back(call.color);
    }
    return out;
}

class RendererIndexTest : public RenderWorld {
protected:
    std::vector<Color32> DrawFrame() {
        null->ClearCalls();
        render->RenderFrame(*engine);
        return Fills(*null);
    }
};

TEST_F(RendererIndexTest, WhatMovesIntoViewFromFarAwayIsDrawnWhetherItOrAParentMoved) {
    UseNullDevice();
    MainCamera();
    SceneObject* room = engine->CreateObject("far room");
    room->transform().SetPosition({500, 300, 0});
    auto* child = Sprite("in the far room", {500, 300}, SpriteShape::Rectangle, ToColor(kRed));
    child->object().SetParent(room);
    auto* alone = Sprite("far alone", {-400, 0}, SpriteShape::Rectangle, ToColor(kBlue));
    EXPECT_TRUE(DrawFrame().empty());
    EXPECT_EQ(render->stats().culled, 2);

    room->transform().SetPosition({0, 0, 0}); // the child comes along
    EXPECT_EQ(DrawFrame(), (std::vector<Color32>{kRed}));
    alone->transform().SetPosition({2, 0, 0});
    EXPECT_EQ(DrawFrame(), (std::vector<Color32>{kRed, kBlue}));
    room->transform().SetPosition({0, -900, 0}); // and goes again
    EXPECT_EQ(DrawFrame(), (std::vector<Color32>{kBlue}));
}

TEST_F(RendererIndexTest, AnOrderChangedOutOfViewHoldsWhenTheCameraArrives) {
    UseNullDevice();
    Camera* camera = MainCamera();
    auto* first = Sprite("first", {300, 0}, SpriteShape::Rectangle, ToColor(kRed));
    Sprite("second", {301, 0}, SpriteShape::Rectangle, ToColor(kGreen));
    EXPECT_TRUE(DrawFrame().empty());
    first->sortingOrder = 3; // changed while no camera sees it
    camera->transform().SetPosition({300, 0, -10});
    EXPECT_EQ(DrawFrame(), (std::vector<Color32>{kGreen, kRed}));
    first->sortingOrder = -1;
    EXPECT_EQ(DrawFrame(), (std::vector<Color32>{kRed, kGreen}));
}

TEST_F(RendererIndexTest, EachCameraReadsWhatItsOwnViewTouches) {
    UseNullDevice();
    MainCamera();
    // A minimap-like camera into a texture, looking at the whole strip of rooms.
    SceneObject* map = engine->CreateObject("map camera");
    map->transform().SetPosition({200, 0, -10});
    auto* mapCamera = map->AddComponent<Camera>();
    mapCamera->orthographicSize = 120;
    mapCamera->targetTexture = RenderTexture::Create(320, 180, "map");
    Sprite("here", {0, 0}, SpriteShape::Rectangle, ToColor(kBlue));
    Sprite("three rooms on", {64, 0}, SpriteShape::Rectangle, ToColor(kRed));
    Sprite("the last room", {300, 0}, SpriteShape::Rectangle, ToColor(kGreen));
    render->RenderFrame(*engine);
    EXPECT_EQ(render->stats().drawn, 4); // three in the map, one on the screen
    EXPECT_EQ(render->stats().culled, 2);
}

TEST_F(RendererIndexTest, ARendererThatGrowsWithoutMovingIsReadWhereItReaches) {
    UseNullDevice();
    MainCamera();
    // Its centre stays 40 units away; it grows until it covers the view.
    auto* beam = Sprite("beam", {40, 0}, SpriteShape::Rectangle, ToColor(kRed), {1, 1});
    EXPECT_TRUE(DrawFrame().empty());
    beam->size = {90, 1};
    beam->BoundsChanged();
    EXPECT_EQ(DrawFrame(), (std::vector<Color32>{kRed}));
}

TEST_F(RendererIndexTest, DisabledInactiveAndDestroyedRenderersLeaveAndComeBack) {
    UseNullDevice();
    MainCamera();
    auto* sprite = Sprite("s", {0, 0}, SpriteShape::Rectangle, ToColor(kRed));
    sprite->SetEnabled(false);
    EXPECT_TRUE(DrawFrame().empty());
    sprite->SetEnabled(true);
    sprite->object().SetActive(false);
    EXPECT_TRUE(DrawFrame().empty());
    EXPECT_EQ(render->stats().renderers, 0);
    sprite->object().SetActive(true);
    EXPECT_EQ(DrawFrame(), (std::vector<Color32>{kRed}));
    engine->Destroy(&sprite->object());
    engine->Step(1.0 / 60);
    EXPECT_TRUE(DrawFrame().empty());
    EXPECT_EQ(render->stats().renderers, 0);
}

// A far object moving every frame leaves its renderers where they were filed, and they are still
// found wherever a camera meets them: the object jumping into view, the camera going to where it
// has drifted to, a child that moved on its own, a renderer added while it was far.
class FarMovesTest : public RendererIndexTest {
protected:
    void SetUp() override {
        RendererIndexTest::SetUp();
        UseNullDevice();
        camera = MainCamera();
        far = engine->CreateObject("far mechanism");
        far->transform().SetPosition({400, 0, 0});
        red = Sprite("red", {400, 0}, SpriteShape::Rectangle, ToColor(kRed));
        green = Sprite("green", {403, 0}, SpriteShape::Rectangle, ToColor(kGreen));
        red->object().SetParent(far);
        green->object().SetParent(far);
        DrawFrame();
    }
    // Moves the far object a little each frame for `frames` frames, at `x`.
    void Bob(int frames, float x = 400) {
        for (int i = 0; i < frames; ++i) {
            far->transform().SetPosition({x, 0.1f * static_cast<float>(i % 3), 0});
            EXPECT_TRUE(DrawFrame().empty());
        }
    }
    Camera* camera = nullptr;
    SceneObject* far = nullptr;
    SpriteRenderer* red = nullptr;
    SpriteRenderer* green = nullptr;
};

TEST_F(FarMovesTest, ItsRenderersWaitWhileItBobsFarAway) {
    Bob(2);
    Bob(10);
    EXPECT_EQ(render->stats().placed, 0) << "nothing is worked out for a far bobbing object";
    far->transform().SetPosition({1, 0, 0}); // one jump into view
    EXPECT_EQ(DrawFrame(), (std::vector<Color32>{kRed, kGreen}));
}

TEST_F(FarMovesTest, TheCameraFindsItWhereItDriftedTo) {
    Bob(3);
    Bob(5, 700); // 300 units on, still far from the camera; filed where it was
    camera->transform().SetPosition({701, 0, -10});
    EXPECT_EQ(DrawFrame(), (std::vector<Color32>{kRed, kGreen}));
}

TEST_F(FarMovesTest, AChildMovedOnItsOwnOrARendererAddedIsFoundWhenItComesIntoView) {
    Bob(3);
    green->transform().SetLocalPosition({-150, 0, 0}); // farther from the camera, and filed again
    Bob(3);
    auto* blue = Sprite("blue", {0, 0}, SpriteShape::Rectangle, ToColor(kBlue));
    blue->object().SetParent(far, false);
    blue->transform().SetLocalPosition({-160, 0, 0});
    Bob(3);
    far->transform().SetPosition({150, 0, 0}); // green and blue now in view, red not
    EXPECT_EQ(DrawFrame(), (std::vector<Color32>{kGreen, kBlue}));
    far->transform().SetPosition({162, 0, 0}); // blue alone
    EXPECT_EQ(DrawFrame(), (std::vector<Color32>{kBlue}));
}

} // namespace
