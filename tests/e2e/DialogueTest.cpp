// A new game started from the menu with the keyboard plays the opening conversation, and dismissing
// its last line records it in the player's save file.

#include "RunBinary.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

using e2e::ReadFile;
using e2e::RunProgram;
using e2e::WriteText;
namespace fs = std::filesystem;

namespace {

TEST(Dialogue, KeyPressesPlayTheOpeningConversationToItsEndAndItIsSaved) {
    const auto dir = e2e::TestFolder("dialogue-gamestart");
    // Enter on New game (the first focused button on a first run), then a key every five frames:
    // each line takes one press to complete and one to move on.
    std::string script = "10 key_down return\n11 key_up return\n";
    for (int frame = 20; frame < 20 + 5 * 16; frame += 5)
        script += std::to_string(frame) + " key_down space\n" + std::to_string(frame + 1) + " key_up space\n";
    WriteText(dir / "input.txt", script);
    const auto r =
        RunProgram("--headless --dt 0.02 --frames 140 --input " + (dir / "input.txt").string() +
                       " --data-dir " + (dir / "data").string() + " --log-file " + (dir / "log.txt").string(),
                   dir);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::string log = ReadFile(dir / "log.txt");
    ASSERT_NE(log.find("I Start Game"), std::string::npos) << "Enter on New game started no game\n" << log;
    EXPECT_NE(log.find("SOUND_DIALOGUE"), std::string::npos) << log;
    const std::string player = ReadFile(dir / "data" / "dataPlayer.sav");
    EXPECT_NE(player.find("\"Dialogues\": [\n    1\n  ]"), std::string::npos) << player;
}

} // namespace

namespace {

// Lit, light and red pixels in a bottom-left-origin box of an ARGB8888 picture.
struct Ink {
    int light = 0, red = 0, lit = 0;
};

Ink CountInk(SDL_Surface& argb, int x0, int y0, int x1, int y1) {
    Ink ink;
    for (int y = y0; y < y1; ++y) {
        const auto* px = reinterpret_cast<const std::uint32_t*>(static_cast<const char*>(argb.pixels) +
                                                                (argb.h - 1 - y) * argb.pitch);
        for (int x = x0; x < x1; ++x) {
            const int r = (px[x] >> 16) & 0xFF, g = (px[x] >> 8) & 0xFF, b = px[x] & 0xFF;
            if (r + g + b > 150) ++ink.lit;
            if (r + g + b > 500) ++ink.light;
            if (r > 200 && g < 120 && b < 120) ++ink.red;
        }
    }
    return ink;
}

TEST(Dialogue, AScreenshotMidLineShowsTheHalfTypedLineWithItsColourAndBothPortraits) {
    const auto dir = e2e::TestFolder("dialogue-midline");
    // New game, then a press at frame 60 moves on to the second line ("…身上全是<color>报错</color>。"),
    // whose red word is being typed at frame 116.
    WriteText(dir / "input.txt",
              "10 key_down return\n11 key_up return\n60 key_down space\n61 key_up space\n");
    const auto shot = dir / "mid.png";
    const auto r = RunProgram("--headless --dt 0.02 --frames 116 --input " + (dir / "input.txt").string() +
                                  " --data-dir " + (dir / "data").string() + " --screenshot " + shot.string(),
                              dir);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    SDL_Surface* png = IMG_Load(shot.string().c_str());
    ASSERT_NE(png, nullptr) << IMG_GetError();
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(png);
    ASSERT_NE(argb, nullptr);
    const Ink typed = CountInk(*argb, 240, 100, 665, 140);
    const Ink colour = CountInk(*argb, 665, 100, 690, 140);
    const Ink rest = CountInk(*argb, 715, 100, 1000, 140);
    EXPECT_GT(typed.light, 300) << "the typed part of the line";
    EXPECT_GT(colour.red, 20) << "the word being typed keeps its colour";
    EXPECT_EQ(rest.light + rest.red, 0) << "the end of the line is not typed yet";
    const Ink speaker = CountInk(*argb, 82, 52, 198, 168);
    const Ink listener = CountInk(*argb, 1082, 52, 1198, 168);
    EXPECT_GT(speaker.light, 500) << "the speaking side is bright";
    EXPECT_GT(listener.lit, 500) << "the listener's portrait is drawn";
    EXPECT_LT(listener.light, speaker.light / 4) << "the listening side is dimmed but shown";
    SDL_FreeSurface(argb);
}

} // namespace
