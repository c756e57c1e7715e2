// The UI in the binary's pictures: a headless run of the test canvas shows its Chinese rich text over
// the world, at the screen's size.

#include "Picture.h"
#include "RunBinary.h"

#include <gtest/gtest.h>

namespace {

using e2e::Picture;

// Pixels of a bottom-left-origin box of a picture that look like ink: light, and red.
struct Ink {
    int light = 0, red = 0;
};

Ink CountInk(const Picture& p, int x0, int y0, int x1, int y1) {
    Ink ink;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const std::uint32_t px = p.At(x, p.height - 1 - y);
            const int r = (px >> 16) & 0xFF, g = (px >> 8) & 0xFF, b = px & 0xFF;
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
    const Picture picture = e2e::LoadPicture(file);
    ASSERT_EQ(picture.error, "");
    EXPECT_EQ(picture.width, 1280);
    EXPECT_EQ(picture.height, 720);
    // The title line ("你好" light and bold, "世界" red) sits in the panel's top band.
    const Ink title = CountInk(picture, 350, 434, 930, 524);
    EXPECT_GT(title.light, 500);
    EXPECT_GT(title.red, 500);
    // The world around the panel stays the camera's background: no stray UI.
    const Ink margin = CountInk(picture, 0, 0, 300, 150);
    EXPECT_EQ(margin.light + margin.red, 0);
}

} // namespace
