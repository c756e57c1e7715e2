#include "Picture.h"
#include "RunBinary.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using e2e::CountOf;
using e2e::ReadFile;
using e2e::RunProgram;
using e2e::WriteText;

namespace {

constexpr int kFrames = 720;
constexpr int kMapShot = 330; // the map is open from about frame 283 to the click at about 363

// The screen pixels (top-left origin) of a world rectangle on the minimap at its home and widest
// zoom, in a 1280x720 window: the image is the largest 16:9 box inside the panel's margins (60 and
// 96 canvas units at a scale of 2/3), centred, showing x -13.33..253.33 and y -167..-17.
struct MapBox {
    int x0, y0, x1, y1;
};
MapBox OnMap(float left, float bottom, float right, float top, int inset = 4) {
    const float scale = 720.0f / 1080.0f;
    const float h = (1080 - 2 * 96) * scale, w = h * 16 / 9;
    const float ox = (1280 - w) / 2, oy = (720 - h) / 2;
    const auto sx = [&](float x) { return ox + (x + 13.3333f) / 266.6667f * w; };
    const auto sy = [&](float y) { return oy + (-17 - y) / 150 * h; };
    return {static_cast<int>(sx(left)) + inset, static_cast<int>(sy(top)) + inset,
            static_cast<int>(sx(right)) - inset, static_cast<int>(sy(bottom)) - inset};
}
// Room n of the chapter (21.333 x 12, centred on y = -24).
MapBox Room(int n) {
    const float cx = (n - 1) * 21.3333f;
    return OnMap(cx - 10.6667f, -30, cx + 10.6667f, -18);
}
int CountPixels(const e2e::Picture& p, MapBox b, bool (*keep)(int r, int g, int bl)) {
    int n = 0;
    for (int y = b.y0; y < b.y1; ++y) {
        for (int x = b.x0; x < b.x1; ++x) {
            const std::uint32_t c = p.At(x, y);
            n += keep((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF) ? 1 : 0;
        }
    }
    return n;
}
bool Bright(int r, int g, int b) {
    return std::max({r, g, b}) > 150;
}
bool Cyan(int r, int g, int b) {
    return g > 150 && b > 150 && r < 120;
}

// New game, walk to Level1's teleport point, E, click Level3's point on the map, OK with Enter;
// then walk left into Level3's spikes and respawn at the point.
TEST(MinimapTravel, ANewGameTravelsFromLevel1sPointToLevel3sSavesThereAndRespawnsThere) {
    const auto dir = e2e::TestFolder("minimap-travel");
    std::multimap<int, std::string> events = {
        {10, "key_down return"}, {12, "key_up return"}, {130, "key_down right"}};
    std::string script = e2e::PlayScript(std::move(events), kFrames);
    // Level1's save point stops the character for its conversation: then on to the teleport point.
    script += "wait_log SOUND_SAVE_POINT\n1 key_up right\n70 key_down right\n105 key_up right\n"
              "130 key_down e\n132 key_up e\n";
    // Level3's point (49.67, -27 on the map's click collider) at the widest zoom; Enter answers OK.
    script += "wait_log OpenMinimap\n80 mouse_move 359 619\n81 mouse_down left\n83 mouse_up left\n"
              "110 key_down return\n112 key_up return\n";
    script += "wait_log Appoint level: Level3\n30 key_down left\n90 key_up left\n";
    WriteText(dir / "play.txt", script);
    const std::string args = "--headless --frames " + std::to_string(kFrames) + " --dt 0.0166667 --seed 0" +
                             " --input " + (dir / "play.txt").string() + " --data-dir " +
                             (dir / "data").string() + " --log-file " + (dir / "log.txt").string() +
                             " --screenshot " + (dir / "map.png").string() + " --screenshot-frame " +
                             std::to_string(kMapShot);
    const auto r = RunProgram(args, dir);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::string log = ReadFile(dir / "log.txt");
    EXPECT_EQ(CountOf(log, " W "), 0) << log;
    EXPECT_EQ(CountOf(log, " E "), 0) << log;
    ASSERT_EQ(CountOf(log, "OpenMinimap"), 1) << log;
    ASSERT_EQ(CountOf(log, "Appoint level: Level3"), 1) << "the click and OK travelled\n" << log;
    EXPECT_EQ(CountOf(log, "HideMinimap"), 1) << log;
    EXPECT_LT(log.find("scaleFactor:"), log.find("Appoint level: Level3"));
    ASSERT_EQ(CountOf(log, "SOUND_DIE"), 1) << log;
    EXPECT_GT(log.find("Reset level: Level3"), log.find("SOUND_DIE")) << "respawned in the point's room";

    const auto world = nlohmann::json::parse(ReadFile(dir / "data" / "dataGame.sav"));
    EXPECT_EQ(world["SaveLevel"], "Level3");
    EXPECT_NEAR(world["PlayerPosition"]["x"].get<float>(), 58.6667f, 1e-3) << "local to the player manager";
    EXPECT_NEAR(world["PlayerPosition"]["y"].get<float>(), 0, 1e-3);
    const auto player = nlohmann::json::parse(ReadFile(dir / "data" / "dataPlayer.sav"));
    EXPECT_EQ(player["EnterLevels"], nlohmann::json::array({"Level1", "Level3"}));

    // The open map: the rooms entered show their walls, the others are shaded, and the teleport
    // points show through the shades.
    const e2e::Picture map = e2e::LoadPicture(dir / "map.png");
    ASSERT_TRUE(map.error.empty()) << map.error;
    EXPECT_GT(CountPixels(map, Room(1), Bright), 100) << "Level1, entered";
    for (int n : {2, 4, 5})
        EXPECT_LT(CountPixels(map, Room(n), Bright), 10) << "Level" << n << " shaded";
    for (int n : {3, 6})
        EXPECT_GT(CountPixels(map, Room(n), Cyan), 20) << "Level" << n << "'s point";
}

} // namespace
