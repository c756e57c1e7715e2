// Windows of any shape: a room keeps its 16:9 picture between black bars, the same picture as in a
// 16:9 window, while the UI (the menu, the HUD in the window's corners) fills the whole window.

#include "Picture.h"
#include "RunBinary.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

using e2e::Picture;

struct Rgb {
    int r = 0, g = 0, b = 0;
};

Rgb ColourAt(const Picture& p, int x, int y) {
    const std::uint32_t px = p.At(x, y);
    return {static_cast<int>(px >> 16 & 0xFF), static_cast<int>(px >> 8 & 0xFF), static_cast<int>(px & 0xFF)};
}

bool Black(const Picture& p, int x, int y) {
    const Rgb c = ColourAt(p, x, y);
    return c.r == 0 && c.g == 0 && c.b == 0;
}

// Where a 16:9 picture sits in a window, in PNG rows (top-left origin).
struct View {
    int x, y, width, height;
    bool Contains(int px, int py) const { return px >= x && px < x + width && py >= y && py < y + height; }
};

View ViewIn(int width, int height) {
    if (width * 9 > height * 16) {
        const int w = (height * 16 + 4) / 9;
        return {(width - w) / 2, 0, w, height};
    }
    const int h = (width * 9 + 8) / 16;
    return {0, height - h - (height - h) / 2, width, h};
}

// The mean colour of cell (i, j) of a 32x18 grid over the view.
Rgb Cell(const Picture& p, const View& v, int i, int j) {
    const int x0 = v.x + i * v.width / 32, x1 = v.x + (i + 1) * v.width / 32;
    const int y0 = v.y + j * v.height / 18, y1 = v.y + (j + 1) * v.height / 18;
    long r = 0, g = 0, b = 0, n = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x, ++n) {
            const Rgb c = ColourAt(p, x, y);
            r += c.r;
            g += c.g;
            b += c.b;
        }
    }
    return {static_cast<int>(r / n), static_cast<int>(g / n), static_cast<int>(b / n)};
}

// Whether a pixel lies where the HUD sits, anchored to the window: a strip along the top (the
// counter, the settings button) and a column down the right edge (the ability buttons and the
// pool), in the canvas's 1920x1080 reference units scaled to the window.
bool InHud(const Picture& p, int x, int y) {
    const double scale = std::sqrt(p.width * static_cast<double>(p.height) / (1920.0 * 1080.0));
    return y < 130 * scale || x > p.width - 260 * scale;
}

// Bar pixels (every third row and column) that are not black, outside the HUD.
int LitBarPixels(const Picture& p, const View& v) {
    int lit = 0;
    for (int y = 0; y < p.height; y += 3) {
        for (int x = 0; x < p.width; x += 3)
            lit += !v.Contains(x, y) && !InHud(p, x, y) && !Black(p, x, y);
    }
    return lit;
}

// Whether cell (i, j) of the view reaches into the HUD.
bool CellInHud(const Picture& p, const View& v, int i, int j) {
    const int x0 = v.x + i * v.width / 32, x1 = v.x + (i + 1) * v.width / 32 - 1;
    const int y0 = v.y + j * v.height / 18;
    return InHud(p, x0, y0) || InHud(p, x1, y0);
}

TEST(WindowShape, ARoomKeepsItsSixteenByNinePictureBetweenBarsAndTheMenuFillsTheWindow) {
    const auto dir = e2e::TestFolder("window-shape");
    // New game, the opening conversation tapped away; the character stands in the first room.
    e2e::WriteText(dir / "play.txt", e2e::PlayScript({{10, "key_down return"}, {12, "key_up return"}}, 150));
    auto shoot = [&](const std::string& size, bool room) {
        const auto file = dir / ((room ? "room-" : "menu-") + size + ".png");
        const auto data = dir / ("data-" + size + (room ? "-room" : "-menu"));
        const std::string args = "--headless --frames 160 --dt 0.0166667 --seed 0 --size " + size +
                                 " --data-dir " + data.string() + " --screenshot " + file.string() +
                                 (room ? " --input " + (dir / "play.txt").string() : std::string());
        const auto r = e2e::RunProgram(args, dir);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return e2e::LoadPicture(file);
    };
    const Picture reference = shoot("1280x720", true);
    ASSERT_EQ(reference.width, 1280);
    const View whole{0, 0, 1280, 720};
    for (const auto& [width, height] : {std::pair{800, 600}, {720, 1280}, {2560, 1080}}) {
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        SCOPED_TRACE(size);
        const Picture room = shoot(size, true);
        ASSERT_EQ(room.width, width);
        ASSERT_EQ(room.height, height);
        const View view = ViewIn(width, height);
        EXPECT_EQ(LitBarPixels(room, view), 0);
        int differing = 0;
        for (int j = 0; j < 18; ++j) {
            for (int i = 0; i < 32; ++i) {
                if (CellInHud(room, view, i, j) || CellInHud(reference, whole, i, j)) continue;
                const Rgb a = Cell(room, view, i, j), b = Cell(reference, whole, i, j);
                differing += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 24;
            }
        }
        EXPECT_LE(differing, 6) << "of 576 cells, the room's picture differs from the 16:9 window's";

        const Picture menu = shoot(size, false);
        ASSERT_EQ(menu.width, width);
        for (const auto& [x, y] : {std::pair{0, 0}, {width - 1, 0}, {0, height - 1}, {width - 1, height - 1}})
            EXPECT_FALSE(Black(menu, x, y)) << "the menu's backdrop reaches the corner " << x << ", " << y;
    }
}

} // namespace
