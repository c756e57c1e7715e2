// UiOverlay on real pixels: the UI's rectangles land where the event system put them (bottom-left
// screen pixels), named sprites are stretched and tinted, text shows, and text textures are reused.

#include "engine/ui/UiOverlay.h"

#include "UiFixture.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/render/sdl/SdlRenderDevice.h"
#include "engine/ui/Text.h"

namespace bb::test {
namespace {

class UiOverlayTest : public UiFixture {
protected:
    void SetUp() override {
        std::string error;
        auto device = SdlRenderDevice::CreateSurface(1000, 500, error);
        ASSERT_TRUE(device) << error;
        render = &engine.AddSystem(std::make_unique<RenderSystem>(std::move(device)));
        overlay = &engine.AddSystem(std::make_unique<UiOverlay>(*events, *render));
    }
    std::shared_ptr<Texture> Shot() {
        Frame();
        auto image = Texture::Create(1, 1);
        EXPECT_TRUE(render->ReadPixels(nullptr, *image));
        return image;
    }
    // Bottom-left pixel coordinates, as the UI counts them.
    static Color32 At(const Texture& image, int x, int y) {
        return ToColor32(image.GetPixel(x, image.height() - 1 - y));
    }
    static bool Same(Color32 a, Color32 b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

    RenderSystem* render = nullptr;
    UiOverlay* overlay = nullptr;
};

TEST_F(UiOverlayTest, RectsFillAtBottomLeftPixelsAndSpritesAreTinted) {
    ImageWidget("fill", {100, 50, 200, 100})->GetComponent<Image>()->color = {1, 0, 0, 1};
    Image* sprite = ImageWidget("sprite", {600, 300, 64, 64})->GetComponent<Image>();
    sprite->sprite = "Checker";
    sprite->color = {0, 1, 0, 1};
    auto image = Shot();
    EXPECT_TRUE(Same(At(*image, 150, 100), {255, 0, 0, 255}));
    EXPECT_FALSE(Same(At(*image, 150, 160), {255, 0, 0, 255})); // above the rect: not flipped
    EXPECT_FALSE(Same(At(*image, 150, 40), {255, 0, 0, 255}));
    // The checker's two greens (0x2C and 0x1F times the green tint): no red or blue, both squares.
    int lighter = 0, darker = 0;
    for (int x = 600; x < 664; x += 4) {
        const Color32 c = At(*image, x, 332);
        EXPECT_LE(c.r + c.b, 2);
        if (c.g >= 0x28 && c.g <= 0x30) ++lighter;
        if (c.g >= 0x1B && c.g <= 0x23) ++darker;
    }
    EXPECT_EQ(lighter, 8);
    EXPECT_EQ(darker, 8);
}

TEST_F(UiOverlayTest, TextShowsAndKeepsOneTexturePerSurface) {
    SceneObject* label = Widget("label", {100, 200, 400, 80});
    Text* text = label->AddComponent<Text>();
    text->text = "<b>你好</b>，<color=#FF6060>世界</color>";
    text->fontSize = 40;
    auto image = Shot();
    int inked = 0, red = 0;
    for (int y = 200; y < 280; y += 2) {
        for (int x = 100; x < 500; x += 2) {
            const Color32 c = At(*image, x, y);
            if (c.r + c.g + c.b > 200) ++inked;
            if (c.r > 180 && c.g < 140) ++red;
        }
    }
    EXPECT_GT(inked, 50);
    EXPECT_GT(red, 10); // the coloured run keeps its colour
    EXPECT_EQ(overlay->cachedTextCount(), 1u);
    Shot();
    EXPECT_EQ(overlay->cachedTextCount(), 1u);
    label->SetActive(false);
    for (int i = 0; i < 130; ++i)
        Frame();
    EXPECT_EQ(overlay->cachedTextCount(), 0u); // unused texts are let go
}

} // namespace
} // namespace bb::test
