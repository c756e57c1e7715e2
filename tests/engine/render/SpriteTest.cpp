/*
 * Checks what renderers draw, from sorting and culling down to single pixels. Tests on the null
 * device read its recorded calls or only need objects to exist; tests on the software renderer
 * draw a frame and probe its pixels, with y counted from the bottom. A test that draws must pick
 * its device first, because the fixture's render pointer is null until then. Small outputs of
 * 320x180 use a camera size of 1.5, which keeps 180 / (2 * 1.5) = 60 pixels per unit, with world
 * (0, 0) at pixel (160, 90). The wedge geometry is checked directly, without an engine.
 */
#include "RenderFixture.h"
#include "engine/core/ProjectSettings.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/ShapeStyle.h"
#include "engine/render/internal/RadialFillShader.h"

using namespace bb;
using rendertest::Near;
using rendertest::RenderWorld;

namespace {

constexpr Color32 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};

// The sprites are created almost in reverse of the order expected, so creation order alone would
// fail. The sorting layer outranks the order: "front" keeps its default order and still draws
// after "high" with 5.
TEST_F(RenderWorld, RenderersDrawByLayerThenOrderThenCreationAndOffscreenOnesAreCulled) {
    UseNullDevice();
    MainCamera();
    auto* front = Sprite("front", {0, 0}, SpriteShape::Rectangle, ToColor(kRed));
    front->sortingLayer = "Foreground";
    auto* high = Sprite("high", {0, 0}, SpriteShape::Rectangle, ToColor(kGreen));
    high->sortingOrder = 5;
    Sprite("first", {0, 0}, SpriteShape::Rectangle, ToColor(kBlue));
    Sprite("second", {1, 0}, SpriteShape::Rectangle, ToColor(kBlue));
    Sprite("far away", {40, 0}, SpriteShape::Rectangle, ToColor(kRed));
    auto* hidden = Sprite("on another layer", {0, 0}, SpriteShape::Rectangle, ToColor(kRed));
    // This layer decides which cameras see the object and has nothing to do with sortingLayer,
    // which only orders the drawing. If the mask let it through, it would show up below as a
    // second "front".
    hidden->object().SetLayer(engine->projectSettings().NameToLayer("Minimap"));
    Camera::main()->cullingMask = {"Default"};
    render->RenderFrame(*engine);

    std::vector<std::string> order;
    for (const auto& call : null->calls()) {
        if (call.kind != NullRenderDevice::Call::Kind::FillRect) continue;
        // Both blue sprites look the same, so the left edge tells them apart: "first" is centred
        // on pixel 640 and 60 wide, which puts its edge at 640 - 30 = 610, while "second" starts
        // at 670.
        if (call.color == kBlue) order.push_back(call.destination.x == 610 ? "first" : "second");
        if (call.color == kGreen) order.push_back("high");
        if (call.color == kRed) order.push_back("front");
    }
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "high", "front"}));
    EXPECT_EQ(render->stats().drawn, 4);
    // One is out of view, at x = 40 where the view ends near 6 * 1280 / 720 = 10.7; the other is
    // on a layer the mask leaves out.
    EXPECT_EQ(render->stats().culled, 2);
}

TEST_F(RenderWorld, SpritesShowTheirShapeColourAndTransformInPixels) {
    UseSoftwareDevice();
    MainCamera();
    // A black background gives the ring's hole and the half-transparent square a known colour to
    // be compared with.
    Camera::main()->backgroundColor = ToColor(Color32{0, 0, 0, 255});
    Sprite("square", {-4, 0}, SpriteShape::Rectangle, ToColor(kRed), {2, 2});
    Sprite("circle", {0, 0}, SpriteShape::Circle, ToColor(kGreen), {2, 2});
    auto* ring = Sprite("ring", {4, 0}, SpriteShape::Ring, ToColor(kBlue), {2, 2});
    // The ring's outer radius is 60 pixels and its band 0.3 * 60 = 18 wide, so it covers 42 to 60
    // from the centre. The probe at 51 hits the middle of it.
    ring->ringWidth = 0.3f;
    auto* half = Sprite("half", {0, 4}, SpriteShape::Rectangle, ToColor(kRed).WithAlpha(0.5f), {1, 1});
    half->sortingOrder = 1;
    auto image = Frame();
    ASSERT_EQ(image->width(), 1280);
    ASSERT_EQ(image->height(), 720);
    struct Probe {
        const char* what;
        int x, y;
        Color32 expected;
    };
    // The square spans 340 to 460, so 345 is inside and 335 outside. The circle's radius is 60,
    // and a probe 55 off on both axes is about 78 away, inside the box but outside the circle.
    // Half of 255 over black gives about 128.
    const Probe probes[] = {
        {"square centre", 400, 360, kRed},
        {"square corner inside", 400 - 55, 360 + 55, kRed},
        {"just outside the square", 400 - 65, 360, {0, 0, 0, 255}},
        {"circle centre", 640, 360, kGreen},
        {"outside the circle at its box corner", 640 - 55, 360 - 55, {0, 0, 0, 255}},
        {"ring band", 880 + 51, 360, kBlue},
        {"ring hole", 880, 360, {0, 0, 0, 255}},
        {"half-transparent red over black", 640, 600, {128, 0, 0, 255}},
    };
    for (const Probe& p : probes)
        EXPECT_TRUE(Near(At(*image, p.x, p.y), p.expected)) << p.what;
}

TEST_F(RenderWorld, AHalfTurnAboutYMirrorsATextureAndScaleAndRollPlaceIt) {
    UseSoftwareDevice(320, 180);
    MainCamera({0, 0}, 1.5f);                     // 60 pixels per unit again
    auto image = Texture::Create(8, 4, "halves"); // red left half, blue right half
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 8; ++x)
            image->SetPixel(x, y, ToColor(x < 4 ? kRed : kBlue));
    }
    image->MarkDirty();
    auto* plain = Sprite("plain", {-1.2f, 0}, SpriteShape::Texture, Color{});
    plain->texture = image;
    auto* mirrored = Sprite("mirrored", {1.2f, 0}, SpriteShape::Texture, Color{});
    mirrored->texture = image;
    mirrored->transform().SetLocalEulerAngles({0, 180, 0});
    auto frame = Frame();
    const int y = 90;
    // The sprites are centred 1.2 * 60 = 72 pixels either side of the middle and are 60 wide, so
    // 15 pixels off centre is the middle of each half.
    EXPECT_TRUE(Near(At(*frame, 160 - 72 - 15, y), kRed)); // left half of the plain sprite
    EXPECT_TRUE(Near(At(*frame, 160 - 72 + 15, y), kBlue));
    EXPECT_TRUE(Near(At(*frame, 160 + 72 - 15, y), kBlue)); // mirrored: blue on the left
    EXPECT_TRUE(Near(At(*frame, 160 + 72 + 15, y), kRed));

    // Rolled a quarter turn after halving x: the red half lies below the blue one, 30 pixels tall
    // and 60 wide.
    mirrored->transform().SetLocalEulerAngles({0, 0, 90});
    // Scale applies before the roll: the image shrinks along its own x, from 60 to 30, and the
    // quarter turn then stands that axis upright.
    mirrored->transform().SetLocalScale({0.5f, 1, 1});
    frame = Frame();
    EXPECT_TRUE(Near(At(*frame, 160 + 72, y - 10), kRed));
    EXPECT_TRUE(Near(At(*frame, 160 + 72, y + 10), kBlue));
    // 25 pixels sideways is inside the half width of 30. Had the scale worked on the world's x
    // after the roll, the half width would be 15 and this probe would miss.
    EXPECT_TRUE(Near(At(*frame, 160 + 72 + 25, y - 10), kRed));
    // 20 pixels up is past the half height of 15. The background is not set in this test, so it is
    // read from a corner that neither sprite reaches.
    EXPECT_TRUE(Near(At(*frame, 160 + 72, y + 20), At(*frame, 5, 5))); // background above it
}

TEST_F(RenderWorld, TheRingMaterialShowsOnlyItsAngleInItsDirection) {
    UseSoftwareDevice(320, 180);
    MainCamera({0, 0}, 1.5f);
    Camera::main()->backgroundColor = ToColor(Color32{0, 0, 0, 255});
    auto* ring = Sprite("ring", {0, 0}, SpriteShape::Circle, ToColor(kGreen), {2, 2});
    ring->SetSharedMaterial(MaterialLibrary::Get("RadialFill"));
    // This is the renderer's own copy, and it stays the one in use, so changing its properties in
    // the loop below is enough to change the next frame.
    const auto& own = ring->material();
    // The four quadrants, probed halfway between centre and rim: top-right, bottom-right, ...
    const struct { int dx, dy; } quadrants[4] = {{20, 20}, {20, -20}, {-20, -20}, {-20, 20}};
    struct Case {
        float angle;
        int clockwise;
        bool shown[4];
    };
    // The angle starts at twelve o'clock. 90 clockwise fills only the top right, 90
    // counter-clockwise only the top left, and 270 counter-clockwise everything but the top right.
    const Case cases[] = {
        {360, 1, {true, true, true, true}},   {90, 1, {true, false, false, false}},
        {90, 0, {false, false, false, true}}, {180, 1, {true, true, false, false}},
        {270, 0, {false, true, true, true}},  {0, 1, {false, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.angle << (c.clockwise ? " clockwise" : " counter-clockwise"));
        own->SetFloat("_Angle", c.angle);
        own->SetInt("_Clockwise", c.clockwise);
        auto frame = Frame();
        for (int q = 0; q < 4; ++q) {
            const bool lit = At(*frame, 160 + quadrants[q].dx, 90 + quadrants[q].dy).g > 128;
            EXPECT_EQ(lit, c.shown[q]) << "quadrant " << q;
        }
    }
    // The shared material was never touched: only this renderer's copy was.
    EXPECT_FALSE(MaterialLibrary::Get("RadialFill")->HasProperty("_Angle"));
}

TEST(RadialFill, TheWedgeFollowsTheRectangleRimThroughItsCorners) {
    const Rect box{-1, -1, 2, 2};
    // The sweep runs from (0, 1) to (1, 0). Without the corner (1, 1) between them the wedge would
    // cut straight across and lose the outer half of the quarter.
    const auto quarter = internal::RadialFillShader::Wedge(box, 90, true);
    ASSERT_EQ(quarter.size(), 4u); // centre, twelve o'clock, the corner, three o'clock
    EXPECT_EQ(quarter[0], (Vec2{0, 0}));
    EXPECT_NEAR(quarter[1].x, 0, 1e-5);
    EXPECT_NEAR(quarter[1].y, 1, 1e-5);
    EXPECT_NEAR(quarter[2].x, 1, 1e-5);
    EXPECT_NEAR(quarter[2].y, 1, 1e-5);
    EXPECT_NEAR(quarter[3].x, 1, 1e-5);
    EXPECT_NEAR(quarter[3].y, 0, 1e-5);
    // An angle of zero leaves only the centre, which spans no area, so nothing is filled.
    EXPECT_EQ(internal::RadialFillShader::Wedge(box, 0, true).size(), 1u);
    const auto back = internal::RadialFillShader::Wedge(box, 45, false);
    EXPECT_NEAR(back.back().x, -1, 1e-5); // counter-clockwise: towards the top-left corner
    EXPECT_NEAR(back.back().y, 1, 1e-5);
}

TEST_F(RenderWorld, MaterialCopiesArePrivateToTheirRenderer) {
    UseNullDevice();
    auto shared = Material::Create("RadialFill", "countdown");
    shared->SetFloat("_Angle", 360);
    auto* a = Sprite("a", {0, 0}, SpriteShape::Ring, Color{});
    auto* b = Sprite("b", {0, 0}, SpriteShape::Ring, Color{});
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);
    EXPECT_EQ(a->sharedMaterial(), b->sharedMaterial());
    // The first call to material() copies the shared material and puts the copy in its place on
    // this renderer, so sharedMaterial() returns the copy from then on. The other renderer keeps
    // the original.
    const auto own = a->material();
    EXPECT_NE(own, shared);
    EXPECT_EQ(a->material(), own); // the same copy every time
    EXPECT_EQ(a->sharedMaterial(), own);
    EXPECT_EQ(own->name(), "countdown (Instance)");
    own->SetFloat("_Angle", 90);
    own->SetInt("_Clockwise", 0);
    // The copy began with the shared 360, and its change to 90 reaches neither the original nor
    // the renderer still using it.
    EXPECT_EQ(shared->GetFloat("_Angle"), 360);
    EXPECT_EQ(b->sharedMaterial()->GetFloat("_Angle"), 360);
    EXPECT_EQ(own->GetFloat("_Angle"), 90);
    // Integers and floats read either way; unset properties give the fallback.
    EXPECT_EQ(own->GetFloat("_Clockwise"), 0);
    EXPECT_EQ(own->GetInt("_Angle"), 90);
    EXPECT_EQ(own->GetFloat("_Missing", 7), 7);
    EXPECT_EQ(Material::PropertyToID("_Angle"), Material::PropertyToID("_Angle"));
    EXPECT_EQ(Material::IDToProperty(Material::PropertyToID("_Angle")), "_Angle");
}

// A renderer drawing several shapes, as a skeleton does, through the shared shape path.
class TwoShapes : public Renderer {
    BB_COMPONENT(TwoShapes)
public:
    // Shapes stack in the order they are drawn here, so the arm covers the body where they
    // overlap. Among other renderers, both take the place of this one's sortingOrder.
    void Draw(DrawList& list) override {
        ShapeStyle body;
        body.shape = SpriteShape::Circle;
        body.color = ToColor(kRed);
        DrawShape(list, body, Affine2::FromAffine(localToWorld()));
        ShapeStyle arm = body;
        arm.shape = SpriteShape::Rectangle;
        arm.color = ToColor(kBlue);
        arm.size = {0.2f, 0.2f};
        // The offset is on the right of the product, so it applies in the renderer's own space and
        // turns and scales with the object. Here 0.3 units puts the arm 18 pixels right of the
        // centre.
        DrawShape(list, arm, Affine2::FromAffine(localToWorld()) * Affine2::Translation({0.3f, 0}));
    }
    static void Describe(TypeInfo<TwoShapes>& t) { t.Base<Renderer>(); }
};
BB_REGISTER_COMPONENT(TwoShapes)

TEST_F(RenderWorld, AnyRendererCanDrawShapesWithItsOwnTransformsAndOrder) {
    UseSoftwareDevice(320, 180);
    MainCamera({0, 0}, 1.5f);
    SceneObject* o = engine->CreateObject("skeleton");
    o->AddComponent<TwoShapes>()->sortingOrder = 3;
    // Created after the shapes, this square would cover them if the orders were equal; its lower
    // order is what puts it behind. It reaches 90 pixels from the centre, so it shows at 50,
    // beyond the body.
    Sprite("behind", {0, 0}, SpriteShape::Rectangle, ToColor(kGreen), {3, 3})->sortingOrder = 2;
    auto frame = Frame();
    EXPECT_TRUE(Near(At(*frame, 160 - 10, 90), kRed));
    // The arm is 0.2 * 60 = 12 pixels wide, so it covers 12 to 24 right of the centre and the
    // probe at 18 hits its middle.
    EXPECT_TRUE(Near(At(*frame, 160 + 18, 90), kBlue)); // drawn after the body, so on top
    EXPECT_TRUE(Near(At(*frame, 160 + 50, 90), kGreen));
}

} // namespace
