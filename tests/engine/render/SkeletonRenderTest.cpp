// SkeletonRenderer on real pixels: concave slots keep their hollows, slots stack in draw order, and
// the skeleton as a whole sorts among sprites by its order.

#include "RenderFixture.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonRenderer.h"
#include "engine/animation/internal/SkeletonCache.h"

#include <filesystem>
#include <fstream>

namespace rendertest {
namespace {

// A red "U" two units wide (the notch spans x -0.5..0.5 above y = -0.5) and, drawn after it, a green
// ball on its right arm.
const char* kSkeleton = R"({
  "bones": [{"name": "root"}],
  "slots": [{"name": "body", "bone": "root", "attachment": "u"},
            {"name": "ball", "bone": "root", "attachment": "ball"}],
  "skins": {"default": {
    "body": {"u": {"type": "polygon", "color": "#FF0000",
                   "points": [[-1, -1], [1, -1], [1, 1], [0.5, 1], [0.5, -0.5], [-0.5, -0.5], [-0.5, 1], [-1, 1]]}},
    "ball": {"ball": {"type": "circle", "radius": 0.2, "x": 0.75, "y": 0.75, "color": "#00FF00"}}}}
})";

class SkeletonRender : public RenderWorld {
protected:
    void SetUp() override {
        RenderWorld::SetUp();
        // A folder per test: ctest runs the tests of this file side by side, and one rewriting the
        // file while another reads it would leave the other without its skeleton.
        root = std::filesystem::path(BUGBOUND_TEST_TMP) / "skeleton-render" /
               ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::create_directories(root / "skeletons");
        std::ofstream(root / "skeletons" / "u-shape.json") << kSkeleton;
        bb::internal::SkeletonCache::Clear();
        bb::EngineConfig config;
        config.assetRoot = root;
        engine.reset();
        engine = std::make_unique<bb::Engine>(config);
        UseSoftwareDevice();
        MainCamera();
    }
    bb::SkeletonAnimation* Skeleton(bb::Vec2 at, int order) {
        bb::SceneObject* o = engine->CreateObject("U");
        o->transform().SetPosition({at.x, at.y, 0});
        auto* animation = o->AddComponent<bb::SkeletonAnimation>();
        animation->skeletonData = "u-shape";
        animation->sortingOrder = order;
        o->AddComponent<bb::SkeletonRenderer>();
        return animation;
    }
    // World point -> bottom-left pixel of the fixture's camera.
    static bb::Color32 AtWorld(const bb::Texture& image, float x, float y) {
        return At(image, 640 + static_cast<int>(x * 60), 360 + static_cast<int>(y * 60));
    }
    std::filesystem::path root;
};

const bb::Color32 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};

TEST_F(SkeletonRender, ConcavePolygonKeepsItsNotchAndSlotsStackInDrawOrder) {
    Skeleton({0, 0}, 0);
    auto image = Frame();
    const bb::Color32 background = AtWorld(*image, 0, 2);
    EXPECT_TRUE(Near(AtWorld(*image, -0.75f, 0.5f), kRed));  // left arm
    EXPECT_TRUE(Near(AtWorld(*image, 0, -0.75f), kRed));     // bottom bar
    EXPECT_TRUE(Near(AtWorld(*image, 0, 0.5f), background)); // the notch stays empty
    EXPECT_TRUE(Near(AtWorld(*image, 0.2f, 0.8f), background));
    EXPECT_TRUE(Near(AtWorld(*image, 0.75f, 0.75f), kGreen)); // the later slot on top
    EXPECT_TRUE(Near(AtWorld(*image, 0.75f, 0.2f), kRed));
}

TEST_F(SkeletonRender, SortsAsAWholeAmongSpritesAndFollowsItsObject) {
    bb::SkeletonAnimation* skeleton = Skeleton({1, 0}, 5);
    Sprite("under", {1, -0.75f}, bb::SpriteShape::Rectangle, {0, 0, 1, 1}, {0.4f, 0.4f})->sortingOrder = 4;
    Sprite("over", {1.75f, 0.75f}, bb::SpriteShape::Rectangle, {0, 0, 1, 1}, {0.2f, 0.2f})->sortingOrder = 6;
    auto image = Frame();
    EXPECT_TRUE(Near(AtWorld(*image, 1, -0.75f), kRed));     // over the lower sprite
    EXPECT_TRUE(Near(AtWorld(*image, 1.75f, 0.75f), kBlue)); // under the higher one, ball included
    EXPECT_TRUE(Near(AtWorld(*image, 0.25f, 0.5f), kRed));   // moved one unit right with its object

    skeleton->SetEnabled(false);
    image = Frame();
    EXPECT_FALSE(Near(AtWorld(*image, 0.25f, 0.5f), kRed)); // a disabled animation draws nothing
}

} // namespace
} // namespace rendertest
