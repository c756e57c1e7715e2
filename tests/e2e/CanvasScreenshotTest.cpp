// The UI in the binary's pictures: a headless run of the test canvas shows its Chinese rich text over
// the world, at the screen's size.

#include "RunBinary.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

namespace {

// Pixels of a bottom-left-origin box of an ARGB8888 picture that look like ink: light, and red.
struct Ink {
    int light = 0, red = 0;
};

Ink CountInk(SDL_Surface& argb, int x0, int y0, int x1, int y1) {
    Ink ink;
    for (int y = y0; y < y1; ++y) {
        const int row = argb.h - 1 - y;
        const auto* px =
            reinterpret_cast<const std::uint32_t*>(static_cast<const char*>(argb.pixels) + row * argb.pitch);
        for (int x = x0; x < x1; ++x) {
            const int r = (px[x] >> 16) & 0xFF, g = (px[x] >> 8) & 0xFF, b = px[x] & 0xFF;
            if (r + g + b > 500) ++ink.light;
            if (r > 200 && g < 140 && b < 140) ++ink.red;
        }
    }
    return ink;
}

TEST(CanvasScreenshot, TheTestCanvasShowsItsRichTextInAHeadlessPicture) {
    const auto dir = e2e::TestFolder("screenshot-canvas");
    const auto file = dir / "canvas.png";
    const auto r = e2e::RunProgram(
        "--headless --scene TestCanvas --frames 10 --dt 0.0166 --screenshot " + file.string(), dir);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    SDL_Surface* png = IMG_Load(file.string().c_str());
    ASSERT_NE(png, nullptr) << IMG_GetError();
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(png);
    ASSERT_NE(argb, nullptr);
    EXPECT_EQ(argb->w, 1280);
    EXPECT_EQ(argb->h, 720);
    // The title line ("你好" light and bold, "世界" red) sits in the panel's top band.
    const Ink title = CountInk(*argb, 350, 434, 930, 524);
    EXPECT_GT(title.light, 500);
    EXPECT_GT(title.red, 500);
    // The world around the panel stays the camera's background: no stray UI.
    const Ink margin = CountInk(*argb, 0, 0, 300, 150);
    EXPECT_EQ(margin.light + margin.red, 0);
    SDL_FreeSurface(argb);
}

} // namespace
