/*
 * Tests which part of the world the minimap camera may show and how wheel, drag and click act on
 * it. MinimapViewTest sets up a 16:9 main camera and a minimap camera that carries the bound, then
 * checks the base box, the clamping and the state after reopening. MinimapInputTest adds an image
 * with the input component, calls its handlers directly and reads the result from the camera. The
 * expected numbers follow from orthographicSize, which is half the visible height, and the 16:9
 * aspect.
 */
#include "engine/core/SceneObject.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "game/minimap/MiniMapClickDrag.h"
#include "game/minimap/MiniMapSimpleBound.h"
#include "game/support/GameTest.h"

#include <cmath>

namespace {

using game::MiniMapClickDrag;
using game::MiniMapSimpleBound;

// The game's main camera with its fixed 16:9 view and the minimap camera (1920x1080 texture, the
// bound on it).
class MinimapViewTest : public gametest::GameTest {
protected:
    // Both cameras must exist before the Step at the end, because the bound works out its box and
    // moves the camera home on that first frame. The input tests pass Standard, as they need the
    // InputSystem.
    void Make(Systems systems = Systems::Tweens) {
        MakeEngine(nullptr, systems);
        auto* main = engine->CreateObject("MainCamera")->AddComponent<bb::Camera>();
        main->object().SetTag("MainCamera");
        main->fixedAspect = 16.0f / 9.0f;
        bb::SceneObject* o = engine->CreateObject("MinimapCamera");
        camera = o->AddComponent<bb::Camera>();
        camera->targetTexture = bb::RenderTexture::Create(1920, 1080);
        bound = o->AddComponent<MiniMapSimpleBound>();
        Step();
    }
    bb::Vec3 CameraAt() const { return camera->transform().position(); }

    bb::Camera* camera = nullptr;
    MiniMapSimpleBound* bound = nullptr;
};

// Half the width seen at the widest zoom: half height 75 times the aspect.
constexpr float kHalfWidth = 75 * 16.0f / 9.0f; // 133.33

TEST_F(MinimapViewTest, TheBaseBoundsAreWhatTheCameraSeesFromHomeAtItsWidestZoom) {
    bb::Screen::SetSize(800, 600); // a 4:3 window: the game view stays 16:9
    Make();
    EXPECT_FLOAT_EQ(bound->_aspectRatio, 16.0f / 9.0f);
    // Home is (120, -92), so x runs from 120 - 133.33 = -13.33 to 253.33 and y from -92 - 75 =
    // -167 to -17. The log check below looks for the same numbers.
    EXPECT_NEAR(bound->mapBaseBounds.min().x, 120 - kHalfWidth, 1e-3);
    EXPECT_NEAR(bound->mapBaseBounds.max().x, 120 + kHalfWidth, 1e-3);
    EXPECT_NEAR(bound->mapBaseBounds.min().y, -167, 1e-4);
    EXPECT_NEAR(bound->mapBaseBounds.max().y, -17, 1e-4);
    EXPECT_EQ(bound->mapBaseBounds.center.z, 0);
    EXPECT_EQ(bound->mapBaseBounds.extents.z, 0);
    EXPECT_EQ(CameraAt(), (bb::Vec3{120, -92, -10})) << "moved home on the first frame";
    EXPECT_EQ(Count(bb::LogLevel::Info, "X[-13.3"), 1) << "logged once";
    EXPECT_EQ(Count(bb::LogLevel::Info, "Y[-167,-17]"), 1);

    bb::Screen::SetSize(1000, 1000);
    Step(3);
    EXPECT_NEAR(bound->mapBaseBounds.max().x, 120 + kHalfWidth, 1e-3) << "a resize is not followed";
    // The screen size is static and outlives this test, so it is set to the 1280x720 that the
    // input tests take as their default.
    bb::Screen::SetSize(1280, 720);
}

TEST_F(MinimapViewTest, ClampingKeepsTheViewInsideTheBaseBoundsAtEveryZoom) {
    Make();
    struct Case {
        float size;
        bb::Vec3 in;
        bb::Vec3 out;
    };
    const float halfSafe = kHalfWidth / 2; // at 37.5 the safe box is half the base box
    // The safe box is the base box shrunk by half the view. At 37.5 it reaches 133.33 - 66.67 =
    // 66.67 to each side, so x 500 becomes 186.67. At 100 the half view of 177.78 is 44.44 too
    // wide: the lower x is 164.44 and the upper 75.56, so 0 gives 164.44 and 500 gives 75.56.
    const Case cases[] = {
        {75, {0, 0, -10}, {120, -92, -10}},
        {75, {500, -500, 3}, {120, -92, 3}},
        {75, {120, -92, 7}, {120, -92, 7}},
        {37.5f, {500, 0, -10}, {120 + halfSafe, -92 + 37.5f, -10}},
        {37.5f, {-500, -500, -10}, {120 - halfSafe, -92 - 37.5f, -10}},
        {37.5f, {130, -100, 1}, {130, -100, 1}},
        // Wider than the box: the safe lower corner lies above the upper one. Below lower gives
        // lower; anything else gives upper.
        {100, {0, -300, -10}, {120 + (100 - 75) * 16.0f / 9.0f, -92 + 25, -10}},
        {100, {500, 0, -10}, {120 - (100 - 75) * 16.0f / 9.0f, -92 - 25, -10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        camera->orthographicSize = c.size;
        const bb::Vec3 got = bound->ClampCameraPos(c.in);
        EXPECT_NEAR(got.x, c.out.x, 1e-3);
        EXPECT_NEAR(got.y, c.out.y, 1e-3);
        EXPECT_EQ(got.z, c.in.z) << "z unchanged";
    }
    // The last case left the size at 100, and the safe box depends on the current size.
    camera->orthographicSize = 37.5f;
    const game::MapBounds safe = bound->GetSafeBounds();
    EXPECT_NEAR(safe.extents.x, bound->mapBaseBounds.extents.x / 2, 1e-3);
    EXPECT_NEAR(safe.extents.y, bound->mapBaseBounds.extents.y / 2, 1e-3);
    EXPECT_NEAR(safe.center.x, 120, 1e-3);
    EXPECT_NEAR(safe.center.y, -92, 1e-3);
}

TEST_F(MinimapViewTest, EachOpeningStartsAtTheWidestZoomWhereTheLastOneWasPanned) {
    Make();
    camera->orthographicSize = 20;
    // At size 75 clamping would send the camera back to (120, -92), so finding it still here after
    // reopening shows that only the zoom is reset.
    camera->transform().SetPosition({60, -50, -10});
    camera->object().SetActive(false);
    Step();
    camera->object().SetActive(true);
    Step();
    EXPECT_EQ(camera->orthographicSize, 75);
    EXPECT_EQ(CameraAt(), (bb::Vec3{60, -50, -10}));
}

// The map's input on an image that fills a screen of `screen` pixels.
class MinimapInputTest : public MinimapViewTest {
protected:
    void MakeMap(bb::Vec2 screen = {1280, 720}) {
        Make(Systems::Standard);
        input = engine->GetSystem<bb::InputSystem>();
        bb::SceneObject* image = engine->CreateObject("map");
        rect = image->AddComponent<bb::RectTransform>();
        rect->SetSizeDelta(screen);
        // Centred at half its size, the image covers the pixels from (0, 0) to `screen`.
        image->transform().SetPosition({screen.x / 2, screen.y / 2, 0});
        map = image->AddComponent<MiniMapClickDrag>();
        map->miniMapCam = camera;
        Step();
    }
    void Scroll(float dy) {
        bb::PointerEventData e;
        e.scrollDelta = {0, dy};
        map->OnScroll(e);
    }

    // The frame after the event lets the input system take in the new position. The drag handlers
    // need that, because the tests hand them an event with no position set.
    void MoveMouse(float x, float y) {
        input->Inject({bb::InputEventType::MouseMove, "", x, y});
        Step();
    }

    bb::InputSystem* input = nullptr;
    bb::RectTransform* rect = nullptr;
    MiniMapClickDrag* map = nullptr;
};

TEST_F(MinimapInputTest, TheWheelZoomsByItsStepsBetweenTenAndTheBoundsWidestZoom) {
    MakeMap();
    Scroll(1);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 74) << "scrolling up zooms in";
    Scroll(0.05f);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 74) << "below 0.1 is ignored";
    // More steps than needed: from 74 the limit is reached after 64, and the rest must change
    // nothing.
    for (int i = 0; i < 100; ++i)
        Scroll(1);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 10);
    for (int i = 0; i < 100; ++i)
        Scroll(-3);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 75) << "the bound's widest zoom, not maxSize 150";
}

TEST_F(MinimapInputTest, ADragMovesTheMapWithThePointerInsideTheBounds) {
    MakeMap();
    bb::PointerEventData drag;
    MoveMouse(600, 300);
    map->OnBeginDrag(drag);
    MoveMouse(100, 500);
    map->OnDrag(drag);
    EXPECT_EQ(CameraAt(), (bb::Vec3{120, -92, -10})) << "at the widest zoom the camera stays home";

    camera->orthographicSize = 10;
    // Starts a new drag at (100, 500). The pointer then goes 100 pixels right and the camera 100 *
    // 0.1 = 10 units left, from 120 to 110, which makes the map follow the pointer.
    map->OnBeginDrag(drag);
    MoveMouse(200, 500);
    map->OnDrag(drag); // 100 pixels to the right at 0.1
    EXPECT_NEAR(CameraAt().x, 110, 1e-4);
    EXPECT_NEAR(CameraAt().y, -92, 1e-4);
    // Far beyond the box, so the camera stops at the lower safe corner: x 120 - 133.33 + 17.78 =
    // 4.44 and y -157.
    map->MoveCamera({-1000, -1000});
    EXPECT_NEAR(CameraAt().x, 120 - kHalfWidth + 10 * 16.0f / 9.0f, 1e-3);
    EXPECT_NEAR(CameraAt().y, -167 + 10, 1e-3);
    EXPECT_EQ(CameraAt().z, -10);
}

TEST_F(MinimapInputTest, AClickIsReadThroughTheImagesRectangle) {
    MakeMap({3840, 2160});
    bb::Vec2 pixel;
    // The image is twice as large as the 1920x1080 texture, so click coordinates are halved.
    ASSERT_TRUE(map->ClickToTexturePixel({1000, 600}, pixel));
    EXPECT_NEAR(pixel.x, 500, 1e-3);
    EXPECT_NEAR(pixel.y, 300, 1e-3);

    // An image of a third of the screen, off centre: a click lands where it is on the image.
    rect->SetSizeDelta({1280, 720});
    rect->transform().SetPosition({1000, 1500, 0});
    // 320 of 1280 pixels is a quarter of the width, which is 480 of 1920 texture pixels right of
    // the middle; 180 of 720 down is likewise 270 of 1080. The image begins at x 1000 - 640 = 360,
    // so the click at 100 below misses it.
    ASSERT_TRUE(map->ClickToTexturePixel({1000 + 320, 1500 - 180}, pixel));
    EXPECT_NEAR(pixel.x, 960 + 480, 1e-2);
    EXPECT_NEAR(pixel.y, 540 - 270, 1e-2);
    EXPECT_FALSE(map->ClickToTexturePixel({100, 100}, pixel)) << "outside the image";
}

TEST_F(MinimapInputTest, ALocalPointOfTheImageMapsIntoTheCamerasHorizontalPlane) {
    MakeMap();
    const bb::Vec3 centre = map->ConvertMinimapLocalPosToWorld({640, 360});
    EXPECT_NEAR(centre.x, 120, 1e-3);
    EXPECT_NEAR(centre.y, -92, 1e-3);
    EXPECT_NEAR(centre.z, -10, 1e-3);
    // The image's height is laid along z, not y: the top right corner is 133.33 to the right of
    // the centre and 75 further in z, at 65.
    const bb::Vec3 corner = map->ConvertMinimapLocalPosToWorld({1280, 720});
    EXPECT_NEAR(corner.x, 120 + kHalfWidth, 1e-3);
    EXPECT_NEAR(corner.z, -10 + 75, 1e-3);
}

} // namespace
