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
    camera->ResetAspect();
    camera->viewportRect = {0.5f, 0, 0.5f, 1}; // the right half of the texture
    EXPECT_FLOAT_EQ(camera->aspect(), 160.0f / 180.0f);
    ExpectVec(camera->ViewportToScreenPoint({0, 0, 0}), {160, 0, 0});
}

TEST_F(RenderWorld, TheMainCameraIsTheTaggedOneElseTheFirstEnabled) {
    UseNullDevice();
    SceneObject* plain = engine->CreateObject("Minimap Camera");
    auto* minimap = plain->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), minimap);
    Camera* main = MainCamera();
    EXPECT_EQ(Camera::main(), main);
    main->SetEnabled(false);
    EXPECT_EQ(Camera::main(), minimap);
    plain->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

} // namespace
