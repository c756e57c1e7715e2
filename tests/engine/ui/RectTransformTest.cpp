#include "UiFixture.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/RectTransformUtility.h"

#include <filesystem>
#include <fstream>

using namespace bb;
using bb::test::UiFixture;

namespace {

using RectTransforms = UiFixture;

void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
    EXPECT_NEAR(a.z, b.z, 1e-3f);
}

TEST(CanvasScale, FollowsTheReferenceResolution) {
    struct Case {
        Vec2 screen, reference;
        float match, expected;
    };
    const Case cases[] = {
        {{1920, 1080}, {0, 0}, 0, 1}, // no reference: one unit per pixel
        {{3840, 2160}, {1920, 1080}, 0, 2},
        {{1000, 1080}, {1920, 1080}, 1, 1}, // matching height ignores the width
        {{3840, 1080}, {1920, 1080}, 0.5f, std::sqrt(2.0f)},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Canvas::ScaleFactorFor(c.screen, c.reference, c.match), c.expected, 1e-5f);
}

TEST_F(RectTransforms, AnchorsPivotAndSizePlaceTheWorldCornersInScreenPixels) {
    canvas->referenceResolution = {500, 250}; // scale factor 2 on the 1000x500 screen
    canvas->FitToScreen({1000, 500});
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2);
    SceneObject* o = Widget("panel", {});
    auto* rect = o->GetComponent<RectTransform>();
    // Stretched over the right half of the canvas, 10 units in from each edge.
    rect->SetAnchorMin({0.5f, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta({-20, -20});
    rect->SetAnchoredPosition({0, 0});
    EXPECT_EQ(rect->rect(), (UiRect{-115, -115, 230, 230}));
    const auto corners = rect->GetWorldCorners();
    ExpectNear(corners[0], {520, 20, 0});  // bottom-left
    ExpectNear(corners[1], {520, 480, 0}); // top-left
    ExpectNear(corners[2], {980, 480, 0}); // top-right
    ExpectNear(corners[3], {980, 20, 0});  // bottom-right

    // A bigger screen at one unit per pixel: the canvas grows, the anchored position stays and the
    // corners follow the anchors.
    canvas->referenceResolution = {0, 0};
    canvas->FitToScreen({2000, 1000});
    EXPECT_EQ(rect->anchoredPosition(), (Vec2{0, 0}));
    ExpectNear(rect->GetWorldCorners()[0], {1010, 10, 0});
    ExpectNear(rect->GetWorldCorners()[2], {1990, 990, 0});
}

TEST_F(RectTransforms, MovingTheTransformMovesTheAnchoredPosition) {
    SceneObject* o = Widget("icon", {100, 50, 40, 40});
    auto* rect = o->GetComponent<RectTransform>();
    EXPECT_EQ(rect->anchoredPosition(), (Vec2{100, 50}));
    o->transform().SetPosition({300, 200, 0}); // a drag places the icon in world (screen) space
    EXPECT_EQ(rect->anchoredPosition(), (Vec2{300, 200}));
    canvas->FitToScreen({1000, 500});
    EXPECT_EQ(rect->anchoredPosition(), (Vec2{300, 200}));
    // Re-parented keeping its world position, it keeps its place on screen.
    SceneObject* other = Widget("slot", {500, 100, 100, 100});
    o->SetParent(other, true);
    ExpectNear(o->transform().position(), {300, 200, 0});
    EXPECT_EQ(rect->anchoredPosition(), (Vec2{-200, 100}));
}

TEST_F(RectTransforms, AWidgetLoadedInactiveTakesItsPlaceWhenShown) {
    // A hidden tip below the centre: the canvas lays out (and resizes) before the tip ever wakes.
    const auto dir = std::filesystem::path(BUGBOUND_TEST_TMP) / "ui-inactive";
    std::filesystem::create_directories(dir);
    const auto file = dir / "Tip.json";
    std::ofstream(file) << R"({"objects": [
      {"id": "ui", "components": [{"type": "RectTransform"}, {"type": "Canvas", "sortingOrder": 1}]},
      {"id": "tip", "parent": "ui", "active": false, "components": [
        {"type": "RectTransform", "sizeDelta": [200, 40], "anchoredPosition": [0, -80]},
        {"type": "Image"}]}]})";
    const ReadStatus status = engine.InstantiateSceneFile(file, engine.persistentScene());
    ASSERT_TRUE(status) << status.message();
    canvasObject->SetActive(false);
    Frame();
    events->SetScreenSize({800, 600});
    Frame();
    SceneObject* tip = engine.Find("ui")->children().front();
    tip->SetActive(true);
    Frame();
    const UiRect r = RectTransformUtility::ScreenRect(*tip->GetComponent<RectTransform>());
    EXPECT_EQ(r, (UiRect{300, 200, 200, 40}));
    EXPECT_EQ(tip->GetComponent<RectTransform>()->anchoredPosition(), (Vec2{0, -80}));
}

// An orthographic camera looking along +z, as the minimap's: 1 world unit = `pixelsPerUnit` pixels.
class OrthoCamera : public UiCamera {
public:
    Vec3 position{0, 0, -10};
    float pixelsPerUnit = 10;
    Vec2 screen{1000, 500};
    ScreenRay ScreenPointToRay(Vec2 p) const override {
        return {{position.x + (p.x - screen.x / 2) / pixelsPerUnit,
                 position.y + (p.y - screen.y / 2) / pixelsPerUnit, position.z},
                {0, 0, 1}};
    }
    Vec2 WorldToScreenPoint(Vec3 w) const override {
        return {(w.x - position.x) * pixelsPerUnit + screen.x / 2,
                (w.y - position.y) * pixelsPerUnit + screen.y / 2};
    }
};

TEST_F(RectTransforms, ScreenPointConversionsWithAndWithoutACamera) {
    SceneObject* o = Widget("map", {200, 100, 400, 200});
    auto* rect = o->GetComponent<RectTransform>();
    Vec2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, {250, 130}, nullptr, local));
    EXPECT_EQ(local, (Vec2{50, 30})); // the pivot is the bottom-left corner
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(*rect, {600, 300})); // edges count
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*rect, {601, 300}));

    // Scaled to half size about its pivot (a pop-out): local points grow accordingly.
    o->transform().SetLocalScale({0.5f, 0.5f, 1});
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, {250, 130}, nullptr, local));
    EXPECT_EQ(local, (Vec2{100, 60}));
    o->transform().SetLocalScale({1, 1, 1});

    OrthoCamera camera;
    Vec3 world;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToWorldPointInRectangle(*rect, {600, 300}, &camera, world));
    ExpectNear(world, {10, 5, 0}); // on the rectangle's plane, z = 0
    EXPECT_EQ(RectTransformUtility::WorldToScreenPoint(&camera, {10, 5, 0}), (Vec2{600, 300}));
    EXPECT_EQ(RectTransformUtility::WorldToScreenPoint(nullptr, {12, 34, 5}), (Vec2{12, 34}));
    // A plane behind the camera is not hit; an edge-on rectangle has no intersection at all.
    camera.position.z = 10;
    EXPECT_FALSE(RectTransformUtility::ScreenPointToWorldPointInRectangle(*rect, {600, 300}, &camera, world));
    o->transform().SetLocalEulerAngles({0, 90, 0});
    EXPECT_FALSE(RectTransformUtility::ScreenPointToWorldPointInRectangle(*rect, {600, 300}, nullptr, world));
}

} // namespace

namespace {

TEST_F(RectTransforms, AnAspectFitterKeepsItsShapeAsLargeAsFitsInsideTheMargins) {
    SceneObject* o = Widget("picture", {});
    auto* rect = o->GetComponent<RectTransform>();
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
    rect->SetAnchoredPosition({0, 0});
    auto* fitter = o->AddComponent<AspectRatioFitter>();
    fitter->aspectRatio = 16.0f / 9.0f;
    fitter->margin = {50, 25};
    struct Case {
        Vec2 screen;
        Vec2 size;
    };
    const Case cases[] = {
        {{1000, 500}, {800, 450}},     // wide: the height limits it
        {{600, 1000}, {500, 281.25f}}, // tall: the width does
        {{1600, 950}, {1600 - 100, 1500 * 9.0f / 16}},
    };
    for (const Case& c : cases) {
        canvas->FitToScreen(c.screen);
        fitter->Fit();
        EXPECT_NEAR(rect->rect().width, c.size.x, 1e-2f) << c.screen.x;
        EXPECT_NEAR(rect->rect().height, c.size.y, 1e-2f) << c.screen.x;
    }
}

} // namespace
