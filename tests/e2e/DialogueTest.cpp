// A new game started from the menu with the keyboard plays the opening conversation, and dismissing
// its last line records it in the player's save file.

#include "Picture.h"
#include "RunBinary.h"

#include <gtest/gtest.h>

using e2e::Picture;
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

// Lit, light and red pixels in a bottom-left-origin box of a picture.
struct Ink {
    int light = 0, red = 0, lit = 0;
};

Ink CountInk(const Picture& p, int x0, int y0, int x1, int y1) {
    Ink ink;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const std::uint32_t px = p.At(x, p.height - 1 - y);
            const int r = (px >> 16) & 0xFF, g = (px >> 8) & 0xFF, b = px & 0xFF;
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
    const Picture picture = e2e::LoadPicture(shot);
    ASSERT_EQ(picture.error, "");
    const Ink typed = CountInk(picture, 240, 100, 665, 140);
    const Ink colour = CountInk(picture, 665, 100, 690, 140);
    const Ink rest = CountInk(picture, 715, 100, 1000, 140);
    EXPECT_GT(typed.light, 300) << "the typed part of the line";
    EXPECT_GT(colour.red, 20) << "the word being typed keeps its colour";
    EXPECT_EQ(rest.light + rest.red, 0) << "the end of the line is not typed yet";
    const Ink speaker = CountInk(picture, 82, 52, 198, 168);
    const Ink listener = CountInk(picture, 1082, 52, 1198, 168);
    EXPECT_GT(speaker.light, 500) << "the speaking side is bright";
    EXPECT_GT(listener.lit, 500) << "the listener's portrait is drawn";
    EXPECT_LT(listener.light, speaker.light / 4) << "the listening side is dimmed but shown";
}

} // namespace
