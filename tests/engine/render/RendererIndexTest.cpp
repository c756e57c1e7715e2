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

} // namespace
