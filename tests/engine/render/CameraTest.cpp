/*
 * Checks how a camera maps points between world, viewport and screen, how it gets its aspect and
 * pixel area, and which cameras and screen size belong to the current engine. The expected numbers
 * follow from the view's half-height and the output's size. The screen's size comes either from a
 * rendered frame, which takes the device's size, or from Screen::SetSize, so one of the two has to
 * happen before a camera is asked about a screen that is not the default one.
 */
#include "RenderFixture.h"
#include "engine/render/RenderTexture.h"

using namespace bb;
using rendertest::RenderWorld;

namespace {

void ExpectVec(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3);
    EXPECT_NEAR(actual.y, expected.y, 1e-3);
    EXPECT_NEAR(actual.z, expected.z, 1e-3);
}

TEST_F(RenderWorld, WorldViewportAndScreenConvertBothWays) {
    UseNullDevice();
    Camera* camera = MainCamera({10, 5}, 6); // shows x 10 +- 10.667, y 5 +- 6
    struct Case {
        const char* what;
        Vec3 world, viewport, screen;
    };
    // The view is 12 units high and 12 x 16/9 = 21.333 wide, so 1280x720 gives 60 pixels a unit.
    // The point (11, 6) is one unit off the centre: x 640 + 60 = 700, y 360 + 60 = 420. The third
    // component is the distance from the camera, 10 for world z 0 and 12 for z 2. Points outside
    // the view are extrapolated, not clamped.
    const Case cases[] = {
        {"centre", {10, 5, 0}, {0.5f, 0.5f, 10}, {640, 360, 10}},
        {"bottom-left corner", {10 - 32.0f / 3, -1, 0}, {0, 0, 10}, {0, 0, 10}},
        {"top-right corner", {10 + 32.0f / 3, 11, 0}, {1, 1, 10}, {1280, 720, 10}},
        {"one unit right and up", {11, 6, 2}, {0.5f + 0.75f / 16, 0.5f + 1.0f / 12, 12}, {700, 420, 12}},
        {"outside the view", {30, -10, 0}, {1.4375f, -0.75f, 10}, {1840, -540, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectVec(camera->WorldToViewportPoint(c.world), c.viewport);
        ExpectVec(camera->WorldToScreenPoint(c.world), c.screen);
        ExpectVec(camera->ViewportToWorldPoint(c.viewport), c.world);
        ExpectVec(camera->ScreenToWorldPoint(c.screen), c.world);
        ExpectVec(camera->ScreenToViewportPoint(c.screen), c.viewport);
    }
}

TEST_F(RenderWorld, AspectFollowsTheScreenOrTheTargetTextureUnlessSet) {
    UseNullDevice({1000, 1000});
    Camera* camera = MainCamera();
    render->RenderFrame(*engine); // the screen takes the device's size
    EXPECT_EQ(Screen::width(), 1000);
    EXPECT_FLOAT_EQ(camera->aspect(), 1.0f);
    EXPECT_FLOAT_EQ(camera->WorldViewRect().width, 12.0f);

    camera->targetTexture = RenderTexture::Create(320, 180);
    EXPECT_FLOAT_EQ(camera->aspect(), 16.0f / 9.0f);
    ExpectVec(camera->WorldToScreenPoint({0, 0, 0}), {160, 90, 10}); // pixels of the texture

    camera->SetAspect(2);
    EXPECT_FLOAT_EQ(camera->WorldViewRect().width, 24.0f);
    // The aspect set by hand has to go first, or it would hide the one that follows from the
    // viewport rect: 0.5 x 320 = 160 pixels by 180.
    camera->ResetAspect();
    camera->viewportRect = {0.5f, 0, 0.5f, 1}; // the right half of the texture
    EXPECT_FLOAT_EQ(camera->aspect(), 160.0f / 180.0f);
    ExpectVec(camera->ViewportToScreenPoint({0, 0, 0}), {160, 0, 0});
}

TEST_F(RenderWorld, AViewThatKeepsItsShapeSitsCentredBetweenBarsAtEveryWindowShape) {
    Camera* camera = MainCamera({10, 5}, 6); // shows x 10 +- 10.667, y 5 +- 6 at 16:9
    camera->fixedAspect = 16.0f / 9.0f;
    SceneObject* o = engine->CreateObject("Minimap Camera");
    auto* minimap = o->AddComponent<Camera>();
    minimap->targetTexture = RenderTexture::Create(320, 180);
    const Rect view{10 - 32.0f / 3, -1, 64.0f / 3, 12};
    struct Case {
        int width, height;
        Rect pixels; // where the view sits, bottom-left origin
    };
    // A window narrower than 16:9 keeps its width and gives up height: 800 / (16/9) = 450, which
    // leaves 150 rows, 75 on each side. Results are whole pixels: 1000x700 would need 562.5 rows,
    // gets 563, and starts at row 68 of the 137 left over.
    const Case cases[] = {
        {1280, 720, {0, 0, 1280, 720}},  {800, 600, {0, 75, 800, 450}},      {1000, 700, {0, 68, 1000, 563}},
        {720, 1280, {0, 437, 720, 405}}, {2560, 1080, {320, 0, 1920, 1080}}, {3840, 2160, {0, 0, 3840, 2160}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        Screen::SetSize(c.width, c.height);
        const Rect r = camera->pixelRect();
        EXPECT_EQ(r, c.pixels) << r.x << ", " << r.y << ", " << r.width << ", " << r.height;
        EXPECT_FLOAT_EQ(camera->aspect(), 16.0f / 9.0f);
        const Rect shown = camera->WorldViewRect();
        EXPECT_FLOAT_EQ(shown.x, view.x);
        EXPECT_FLOAT_EQ(shown.width, view.width);
        EXPECT_FLOAT_EQ(shown.height, view.height);
        // The view's corners land on the picture's corners, not the window's, and back.
        const Vec3 topRight{view.xMax(), view.yMax(), 0};
        ExpectVec(camera->WorldToScreenPoint({view.x, view.y, 0}), {r.x, r.y, 10});
        ExpectVec(camera->WorldToScreenPoint(topRight), {r.xMax(), r.yMax(), 10});
        ExpectVec(camera->ScreenToWorldPoint({r.xMax(), r.yMax(), 10}), topRight);
        ExpectVec(camera->ScreenToWorldPoint({r.x + r.width / 2, r.y + r.height / 2, 10}), {10, 5, 0});
        const bool bars = r.x > 0 || r.y > 0;
        // Pixel (1, 1) lies in the bar whenever there is one, so one viewport coordinate goes
        // negative; without bars both are small but positive.
        const Vec3 corner = camera->ScreenToViewportPoint({1, 1, 0});
        EXPECT_EQ(corner.x < 0 || corner.y < 0, bars) << "a pointer on a bar is outside the view";
        // A camera drawing into a texture never minds the window.
        EXPECT_EQ(minimap->pixelRect(), (Rect{0, 0, 320, 180}));
        EXPECT_FLOAT_EQ(minimap->aspect(), 16.0f / 9.0f);
    }
    // Within a viewport rect: the right half of a 16:9 screen holds a 16:9 view in its middle.
    Screen::SetSize(1280, 720);
    camera->viewportRect = {0.5f, 0, 0.5f, 1};
    // The right half is 640x720; a 16:9 view 640 wide is 360 high, which leaves 180 rows below it.
    EXPECT_EQ(camera->pixelRect(), (Rect{640, 180, 640, 360}));
    EXPECT_EQ(Camera::FitAspect({0, 0, 0, 10}, 2), (Rect{0, 0, 0, 10})) << "an empty area stays empty";
}

TEST_F(RenderWorld, TheMainCameraIsTheTaggedOneElseTheFirstEnabled) {
    UseNullDevice();
    SceneObject* plain = engine->CreateObject("Minimap Camera");
    auto* minimap = plain->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), minimap);
    Camera* main = MainCamera();
    EXPECT_EQ(Camera::main(), main);
    // A disabled camera no longer counts even with the tag, so the choice falls back to the
    // minimap; deactivating that one's object then leaves no candidate.
    main->SetEnabled(false);
    EXPECT_EQ(Camera::main(), minimap);
    plain->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

// The screen and the cameras are the engine's: a new engine (one run) starts at the default size
// with no camera, whatever the one before it did, and a camera belongs to its own engine only.
TEST_F(RenderWorld, TheScreenAndTheCamerasBelongToTheirEngine) {
    UseNullDevice({1000, 600});
    Camera* first = MainCamera();
    render->RenderFrame(*engine);
    ASSERT_EQ(Screen::width(), 1000);
    {
        Engine beside; // current while it lives
        EXPECT_EQ(Camera::main(), nullptr) << "the other engine's camera is not this one's";
        EXPECT_TRUE(Camera::allCameras().empty());
        EXPECT_EQ(Screen::width(), Screen::kDefaultWidth);
        EXPECT_EQ(Screen::height(), Screen::kDefaultHeight);
    }
    EXPECT_EQ(Camera::main(), first);
    EXPECT_EQ(Screen::width(), 1000);

    // The new engine is built before the assignment destroys the old one, the reverse of the
    // nested engine above, so the old one's end must not disturb what is current by then.
    engine = std::make_unique<Engine>();
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Screen::width(), Screen::kDefaultWidth);
    EXPECT_EQ(Screen::height(), Screen::kDefaultHeight);
    EXPECT_FLOAT_EQ(Screen::aspect(), 16.0f / 9.0f);
}

} // namespace
