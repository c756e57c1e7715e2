/*
 * Writes a two-room chapter into a scratch assets folder, runs the scene-check binary on it and
 * reads the verdict from its exit code and printed report. The builder turns a room position, a
 * trigger size and a look into scene JSON, and each row of the case table bends one of those three
 * values. A clean scene must exit with 0, a faulty one with 1 and the right number of matching
 * lines.
 */
#include "RunBinary.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using e2e::CountOf;
using e2e::RunProgram;
using e2e::WriteText;
using nlohmann::json;

namespace {

// A chapter of two rooms: "A" at the origin, "B" at `second`, each framed by a camera of
// orthographic size 6 (21.33 x 12 at 16:9) and with a room trigger of `trigger` size at its centre;
// a save point in A whose activated picture has the look `unlockLook`.
json TwoRooms(std::array<float, 2> second, std::array<float, 2> trigger, const char* unlockLook) {
    json objects = json::array({{{"id", "Levels"}}});
    // The first pair fixes the list's element type, which lets the second be a bare brace list.
    for (const auto& [room, at] : {std::pair{"A", std::array<float, 2>{0, 0}}, {"B", second}}) {
        const std::string id = room;
        objects.push_back({{"id", id},
                           {"parent", "Levels"},
                           {"position", {at[0], at[1], 0}},
                           {"components", {{{"type", "Level"}}}}});
        objects.push_back({{"id", id + "-vcam"},
                           {"parent", id},
                           {"components", {{{"type", "VirtualCamera"}, {"orthographicSize", 6}}}}});
        objects.push_back({{"id", id + "-trigger"},
                           {"parent", id},
                           {"tag", "CurrLevel"},
                           {"components",
                            {{{"type", "BoxCollider2D"}, {"size", trigger}, {"isTrigger", true}},
                             {{"type", "CurrLevel"}}}}});
    }
    objects.push_back({{"id", "save"},
                       {"parent", "A"},
                       {"tag", "SavePoint"},
                       {"components",
                        {{{"type", "BoxCollider2D"}, {"isTrigger", true}},
                         {{"type", "SavePoint"},
                          {"_lock", "save-lock#SpriteRenderer"},
                          {"_unlock", "save-unlock#SpriteRenderer"},
                          {"level", "A"}}}}});
    // The lock picture is fixed to "Decor", so passing "Decor" as unlockLook makes both states
    // look alike.
    for (const auto& [name, look] : {std::pair{"lock", "Decor"}, {"unlock", unlockLook}}) {
        objects.push_back({{"id", std::string("save-") + name},
                           {"parent", "save"},
                           {"components", {{{"type", "SpriteRenderer"}, {"look", look}}}}});
    }
    return {{"objects", objects}};
}

TEST(SceneCheck, RoomTriggersMustMeetAtSharedBordersAndASavePointMustLightUp) {
    // View width at orthographic size 6: 2 x 6 x 16 / 9. A room placed this far right of A shares
    // the border x = 10.67 with it.
    constexpr float kWidth = 21.3333f;
    struct Case {
        const char* name;
        std::array<float, 2> second, trigger;
        const char* unlockLook;
        const char* problem; // nullptr: the scene passes
        int count;
    };
    // Triggers are centred, so a width of kWidth - 1 ends half a unit short of the border on both
    // sides, and the problem is counted once per room. An overlap is counted once for the pair. In
    // "apart" the views lie 5 units from each other, so there is no shared border and the short
    // triggers pass.
    const Case cases[] = {
        {"meeting", {kWidth, 0}, {kWidth, 12}, "Usable", nullptr, 0},
        {"gap", {kWidth, 0}, {kWidth - 1, 12}, "Usable", "stop short of it", 2},
        {"thin gap", {kWidth, 0}, {kWidth - 0.05f, 12}, "Usable", "stop short of it", 2},
        {"overlap", {kWidth, 0}, {kWidth + 1, 12}, "Usable", "triggers overlap", 1},
        {"stacked gap", {0, 12}, {kWidth, 11}, "Usable", "share the border y = 6.00", 2},
        {"apart", {kWidth + 5, 0}, {kWidth - 1, 12}, "Usable", nullptr, 0},
        {"dark save point", {kWidth, 0}, {kWidth, 12}, "Decor", "look the same (Decor)", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one folder name; each rewrites both files before its run.
        const auto dir = e2e::TestFolder(std::string("scenecheck-rooms"));
        std::filesystem::create_directories(dir / "assets" / "scenes");
        WriteText(dir / "assets" / "project.json", R"({"layers": ["Default"]})");
        WriteText(dir / "assets" / "scenes" / "Rooms.json",
                  TwoRooms(c.second, c.trigger, c.unlockLook).dump(1));
        const auto r = RunProgram("--assets " + (dir / "assets").string(), dir, BUGBOUND_SCENECHECK);
        if (c.problem == nullptr) {
            EXPECT_EQ(r.exitCode, 0) << r.out;
            EXPECT_NE(r.out.find("0 problem(s)"), std::string::npos) << r.out;
        } else {
            EXPECT_EQ(r.exitCode, 1) << r.out;
            EXPECT_EQ(CountOf(r.out, c.problem), c.count) << r.out;
            // The total must equal the count of the expected message, so an unrelated extra
            // problem also fails the case.
            EXPECT_NE(r.out.find(std::to_string(c.count) + " problem(s)"), std::string::npos) << r.out;
        }
    }
}

} // namespace
