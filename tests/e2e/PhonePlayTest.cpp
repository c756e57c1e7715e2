// A phone's player: the stand-in host's login, New game and the first rooms, all by touch.

#include "Picture.h"
#include "RunBinary.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using e2e::CountOf;
using e2e::ReadFile;
using e2e::RunProgram;
using e2e::WriteText;

namespace {

constexpr int kFrames = 760;
constexpr int kShot = 330; // walking, the stick held, just after the jump

// On a 2340x1080 phone: finger 0 taps Login and then New game (both in the middle of the screen);
// finger 2 taps the top of the screen every 8 frames to dismiss the conversations; once the game
// has started, finger 0 goes down in the stick's part of the screen and drags right, and holds
// there while finger 1 taps the jump button, until 117 frames into Level2 (the keyboard route's
// moves, on the same checkpoints). The jump tap never meets finger 2's: three fingers at once
// would open the log console.
std::string TouchRoute() {
    std::string s = "10 touch_down 0 1170 540\n11 touch_up 0\n60 touch_down 0 1170 540\n61 touch_up 0\n";
    for (int frame = 70; frame < kFrames; frame += 8)
        s += std::to_string(frame) + " touch_down 2 1170 950\n" + std::to_string(frame + 1) + " touch_up 2\n";
    s += "wait_log Start Game\n"
         "120 touch_down 0 400 500\n121 touch_move 0 440 500\n122 touch_move 0 480 500\n"
         "253 touch_down 1 2020 508\n254 touch_up 1\n"
         "wait_log Current level: Level2\n"
         "117 touch_up 0\n";
    return s;
}

TEST(PhonePlay, TheStickAndTheJumpButtonTakeTheFirstRoomsToTheKeyboardRoutesDeathAndRespawn) {
    const auto dir = e2e::TestFolder("phone-play");
    WriteText(dir / "touch.txt", TouchRoute());
    const auto r = RunProgram(
        "--headless --platform android --size 2340x1080 --frames " + std::to_string(kFrames) +
            " --dt 0.0166667 --seed 0 --input " + (dir / "touch.txt").string() + " --data-dir " +
            (dir / "data").string() + " --log-file " + (dir / "log.txt").string() + " --screenshot " +
            (dir / "phone.png").string() + " --screenshot-frame " + std::to_string(kShot),
        dir);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::string log = ReadFile(dir / "log.txt");
    EXPECT_EQ(CountOf(log, "Host stand-in: login (succeeds"), 1) << log;
    EXPECT_EQ(CountOf(log, "Start Game"), 1) << log;
    EXPECT_EQ(CountOf(log, "(400.00, 500.00)"), 1) << "the stick's finger went down\n" << log;
    EXPECT_EQ(CountOf(log, "SOUND_JUMP"), 1) << log;
    EXPECT_EQ(CountOf(log, "Current level: Level2"), 1) << log;
    EXPECT_EQ(CountOf(log, " E "), 0) << log;
    EXPECT_EQ(CountOf(log, " W "), 0) << log;
    ASSERT_EQ(CountOf(log, "SOUND_DIE"), 1) << log;
    EXPECT_LT(log.find("Current level: Level2"), log.find("SOUND_DIE"));
    EXPECT_NE(log.find("Reset level: Level2"), std::string::npos) << "respawned in the saved room";
    EXPECT_EQ(CountOf(log, "SOUND_SAVE_POINT"), 3) << log;

    const auto player = nlohmann::json::parse(ReadFile(dir / "data" / "dataPlayer.sav"));
    EXPECT_EQ(player["EnterLevels"], nlohmann::json::array({"Level1", "Level2"}));
    EXPECT_EQ(player["DieCount"], 1);
    EXPECT_EQ(player["Dialogues"], nlohmann::json::array({1, 2, 3})) << "GameStart, FirstSavePoint, FirstDie";
    const auto world = nlohmann::json::parse(ReadFile(dir / "data" / "dataGame.sav"));
    EXPECT_EQ(world["SaveLevel"], "Level2");

    // The stick stands where its finger went down, its knob pushed right towards the finger.
    const e2e::Picture shot = e2e::LoadPicture(dir / "phone.png");
    ASSERT_TRUE(shot.error.empty()) << shot.error;
    ASSERT_EQ(shot.width, 2340);
    ASSERT_EQ(shot.height, 1080);
    const auto luminance = [&](int x, int yUp) {
        const std::uint32_t c = shot.At(x, shot.height - yUp);
        return ((c >> 16 & 0xFF) * 3 + (c >> 8 & 0xFF) * 6 + (c & 0xFF)) / 10;
    };
    EXPECT_GT(luminance(480, 500), 110u) << "the knob under the finger";
    EXPECT_LT(luminance(400, 800), 60u) << "the room's dark air above the stick";
}

// The stick, brought by a finger into the room's dark air above the dialogue panel, measured in
// the picture: a 9 mm control is at least 120 pixels tall on a 2340x1080 phone and 80 on a 1280x720
// one, and it lets the room show through.
TEST(PhonePlay, TheStickIsFingerSizedAndSeeThroughOnBothScreenSizes) {
    struct Case {
        int width, height, minimum;
    };
    for (const Case& c : {Case{2340, 1080, 120}, Case{1280, 720, 80}}) {
        const std::string size = std::to_string(c.width) + "x" + std::to_string(c.height);
        const auto dir = e2e::TestFolder("phone-size-" + size);
        const int x = c.width / 5, y = c.height * 55 / 100;
        const std::string centre = std::to_string(c.width / 2) + " " + std::to_string(c.height / 2);
        WriteText(dir / "touch.txt", "10 touch_down 0 " + centre + "\n11 touch_up 0\n60 touch_down 0 " +
                                         centre + "\n61 touch_up 0\nwait_log Start Game\n30 touch_down 0 " +
                                         std::to_string(x) + " " + std::to_string(y) + "\n");
        const auto r = RunProgram("--headless --platform android --size " + size +
                                      " --frames 110 --dt 0.0166667 --input " + (dir / "touch.txt").string() +
                                      " --data-dir " + (dir / "data").string() + " --screenshot " +
                                      (dir / "stick.png").string(),
                                  dir);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        const e2e::Picture shot = e2e::LoadPicture(dir / "stick.png");
        ASSERT_TRUE(shot.error.empty()) << shot.error;
        // The column through the finger: from the base's top edge to its bottom edge.
        int top = -1, bottom = -1, brightest = 0;
        for (int row = std::max(0, c.height - y - c.height / 3);
             row < std::min(c.height, c.height - y + c.height / 3); ++row) {
            const std::uint32_t p = shot.At(x, row);
            const int luminance =
                static_cast<int>(((p >> 16 & 0xFF) * 3 + (p >> 8 & 0xFF) * 6 + (p & 0xFF)) / 10);
            if (luminance < 60) continue;
            if (top < 0) top = row;
            bottom = row;
            brightest = std::max(brightest, luminance);
        }
        ASSERT_GE(top, 0) << size << ": no stick under the finger";
        EXPECT_GE(bottom - top + 1, c.minimum) << size;
        EXPECT_LT(bottom - top + 1, c.height / 2) << size;
        EXPECT_LT(brightest, 220) << size << ": the stick is see-through";
    }
}

} // namespace
