// What a player sees of a room: the headless picture of Level1 (the character on its save point,
// every conversation already seen) has a backdrop with depth, not a flat colour, and its spike pit
// and teleport point stand out from that backdrop by at least 3:1 in luminance (the spikes at every
// point of their pulse).

#include "Picture.h"
#include "RunBinary.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace {

using e2e::LoadPicture;
using e2e::Picture;
using e2e::WriteText;

// A part of the picture, in pixels from its top-left corner.
struct Area {
    int x0, y0, x1, y1;
};

float Luminance(std::uint32_t argb) {
    const auto lin = [](std::uint32_t byte) {
        const float v = static_cast<float>(byte & 0xFF) / 255.0f;
        return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * lin(argb >> 16) + 0.7152f * lin(argb >> 8) + 0.0722f * lin(argb);
}

std::vector<float> Luminances(const Picture& p, Area a) {
    std::vector<float> out;
    for (int y = a.y0; y < a.y1; ++y) {
        for (int x = a.x0; x < a.x1; ++x)
            out.push_back(Luminance(p.At(x, y)));
    }
    return out;
}

float Median(std::vector<float> v) {
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v[v.size() / 2];
}

float Ratio(float lighter, float darker) {
    return (lighter + 0.05f) / (darker + 0.05f);
}

// Level1 at 1280x720 (60 pixels a unit, the room's top-left corner at the picture's): the open
// room above the floor (left of the pit, right of the save point and the teleport point), and the
// pit's row of teeth (grid columns 19-21 of row 16), and the teleport point's ring (usable, 3.5 units
// left of the room's centre).
constexpr Area kBackdrop{520, 60, 740, 560};
constexpr Area kBackdropTop{520, 60, 740, 120};
constexpr Area kBackdropLow{520, 500, 740, 560};
constexpr Area kSpikes{760, 640, 880, 680};
constexpr Area kTeleportRing{388, 486, 472, 600};

Picture ShootLevel1(const std::filesystem::path& dir, int frame, const std::string& size = "1280x720") {
    std::filesystem::create_directories(dir / "data");
    // On Level1's save point; the position is relative to the player manager at (-9, -28).
    WriteText(
        dir / "data" / "dataGame.sav",
        "{\n  \"SaveChapter\": 0,\n  \"SaveLevel\": \"Level1\",\n  \"PlayerPosition\": {\n    \"x\": 2.0,\n"
        "    \"y\": 0.0,\n    \"z\": 0.0\n  },\n  \"Traps\": {}\n}\n");
    WriteText(dir / "data" / "dataPlayer.sav",
              "{\n  \"Dialogues\": [\n    1,\n    2,\n    3,\n    5\n  ],\n  \"BossDie\": false,\n"
              "  \"BugLogCount\": 0,\n  \"DieCount\": 1,\n  \"EnterLevels\": [\n    \"Level1\"\n  ],\n"
              "  \"Traps\": null,\n  \"Abilities\": null,\n  \"Plugins\": null\n}\n");
    WriteText(dir / "data" / "prefs.json", "{\n  \"BugFirst\": 1\n}\n");
    WriteText(dir / "play.txt", "10 key_down return\n12 key_up return\n");
    const auto file = dir / ("level1-" + std::to_string(frame) + ".png");
    const auto r =
        e2e::RunProgram("--headless --frames " + std::to_string(frame) + " --dt 0.0166667 --seed 0 --input " +
                            (dir / "play.txt").string() + " --data-dir " + (dir / "data").string() +
                            " --size " + size + " --screenshot " + file.string(),
                        dir);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    return LoadPicture(file);
}

TEST(Look, Level1HasABackdropWithDepthAndItsSpikesStandOutByThreeToOneThroughTheirPulse) {
    const auto dir = e2e::TestFolder("look-level1");
    // The spikes pulse 1.5 times a second (40 frames): four pictures a quarter of a pulse apart.
    for (int frame : {150, 160, 170, 180}) {
        SCOPED_TRACE(frame);
        const Picture p = ShootLevel1(dir, frame);
        ASSERT_EQ(p.width, 1280) << p.error;
        ASSERT_EQ(p.height, 720);

        const std::vector<float> backdrop = Luminances(p, kBackdrop);
        std::set<std::uint32_t> colours;
        for (int y = kBackdrop.y0; y < kBackdrop.y1; ++y) {
            for (int x = kBackdrop.x0; x < kBackdrop.x1; ++x)
                colours.insert(p.At(x, y));
        }
        EXPECT_GT(colours.size(), 12u) << "gradient bands, far shapes and motes, not one flat colour";
        EXPECT_GT(Ratio(Median(Luminances(p, kBackdropTop)), Median(Luminances(p, kBackdropLow))), 1.05f)
            << "lighter at the top than low down";

        // What can kill or help stands out from the room by 3:1.
        for (const auto& [what, area] :
             {std::pair{"spikes", kSpikes}, std::pair{"teleport point", kTeleportRing}}) {
            const std::vector<float> thing = Luminances(p, area);
            const float brightest = *std::max_element(thing.begin(), thing.end());
            EXPECT_GE(Ratio(brightest, Median(backdrop)), 3.0f)
                << what << ": brightest " << brightest << ", backdrop " << Median(backdrop);
        }
    }
}

TEST(Look, BandsAndBlocksLeaveNoSeamWhereTheyMeetAtAFractionOfAPixel) {
    // At 800x600 the view is 800x450 between bars, 37.5 pixels a unit: the backdrop's bands and the
    // ground's blocks meet between pixels. No row of the view may show the camera's clear colour.
    const auto dir = e2e::TestFolder("look-seams");
    const Picture p = ShootLevel1(dir, 150, "800x600");
    ASSERT_EQ(p.width, 800) << p.error;
    constexpr std::uint32_t kClear = 0xFF10121C; // the main camera's background (Persistent.json)
    for (int y = 76; y < 524; ++y) {
        int clear = 0;
        for (int x = 0; x < p.width; ++x)
            clear += p.At(x, y) == kClear;
        EXPECT_LT(clear, p.width / 10) << "row " << y;
    }
}

} // namespace
