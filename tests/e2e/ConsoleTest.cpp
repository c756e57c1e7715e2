// The on-screen log console in the built game: hidden by default, shown from the start with
// --console, toggled by F12, and on a phone by a three-finger tap. A headless screenshot shows it.

#include "RunBinary.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

namespace {

// Light pixels of the console's header row (its title and toggle caption), where the menu has none.
int ConsoleTextPixels(const std::filesystem::path& file) {
    SDL_Surface* png = IMG_Load(file.string().c_str());
    if (!png) return -1;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_ARGB8888, 0);
    int light = 0;
    for (int y = 12; y < 45; ++y) {
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(static_cast<const char*>(argb->pixels) + y * argb->pitch);
        for (int x = 12; x < 220; ++x) {
            const std::uint32_t p = row[x];
            if (((p >> 16) & 0xff) > 180 && ((p >> 8) & 0xff) > 180 && (p & 0xff) > 180) ++light;
        }
    }
    SDL_FreeSurface(argb);
    SDL_FreeSurface(png);
    return light;
}

TEST(Console, ShownByTheFlagByF12AndByAThreeFingerTapOnAPhone) {
    const auto dir = e2e::TestFolder("console");
    struct Case {
        const char* name;
        std::string args;
        std::string script; // empty: none
        bool shown;
    };
    const Case cases[] = {
        {"hidden by default", "", "", false},
        {"--console", "--console", "", true},
        {"F12 shows", "", "5 key_down f12\n6 key_up f12\n", true},
        {"F12 hides what --console showed", "--console", "5 key_down f12\n6 key_up f12\n", false},
        {"three fingers on a phone", "--platform android",
         "5 touch_down 0 100 100\n5 touch_down 1 200 100\n6 touch_down 2 300 100\n8 touch_up 0\n8 touch_up "
         "1\n"
         "8 touch_up 2\n",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto picture = dir / "console.png";
        std::filesystem::remove(picture);
        std::string args = "--headless --dt 0.0166667 --frames 30 --data-dir " + (dir / "data").string() +
                           " --screenshot " + picture.string() + " " + c.args;
        if (!c.script.empty()) {
            e2e::WriteText(dir / "input.txt", c.script);
            args += " --input " + (dir / "input.txt").string();
        }
        const auto r = e2e::RunProgram(args, dir);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        const int light = ConsoleTextPixels(picture);
        if (c.shown) {
            EXPECT_GT(light, 60);
        } else {
            EXPECT_LT(light, 5);
        }
    }
}

} // namespace
