/*
 * Runs the chapter checker as a separate program on chapter files and compares its exit code and
 * printed findings with what each chapter should produce. The broken fixtures are passed as they
 * stand, while variants of Playable.json are edited in memory and written to the test's folder
 * first. Check starts the program, and ExpectFindings judges its output for the tests that list
 * their findings. Two further tests read the output themselves: one for a chapter that fails to
 * load, one for a run that is given no chapter path.
 */
#include "RunBinary.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <vector>

using e2e::CountOf;
using e2e::ReadFile;
using e2e::RunProgram;
using e2e::WriteText;
using nlohmann::json;
namespace fs = std::filesystem;

namespace {

const fs::path kFixtures = fs::path(BUGBOUND_SOURCE_DIR) / "tests/e2e/fixtures/chaptercheck";

e2e::RunResult Check(const fs::path& chapter, const fs::path& dir) {
    return RunProgram(chapter.string(), dir, BUGBOUND_CHAPTERCHECK);
}

// Every expected finding is reported (each names its file and object), and nothing else is.
void ExpectFindings(const e2e::RunResult& r, const std::string& file,
                    const std::vector<std::string>& findings) {
    // Having findings is reported through the exit code too: an empty list expects 0, and one or
    // more expects 1.
    EXPECT_EQ(r.exitCode, findings.empty() ? 0 : 1) << r.out;
    // An expected finding may be cut short, because only its start after the file name is matched:
    // "is not reachable" accepts whatever reason follows. It must still match exactly once, so a
    // shortened text has to stay specific enough to fit one finding.
    for (const std::string& finding : findings)
        EXPECT_EQ(CountOf(r.out, file + ": " + finding), 1) << finding << "\n" << r.out;
    // The loop above cannot notice an extra finding; it shows up here because it raises the
    // printed total.
    EXPECT_NE(r.out.find(std::to_string(findings.size()) + " finding(s)"), std::string::npos) << r.out;
}

TEST(ChapterCheck, ReportsEachFaultOfABrokenChapterByName) {
    struct Case {
        const char* fixture;
        std::vector<std::string> findings;
    };
    // One mistake can cost several findings, and all must be listed for the total to fit.
    // LogBeyondMap has x -20.00, left of the minimap's -13.3, and is reported both for the bounds
    // and for lying in no room's view. LogBetweenRooms at (0.00, -40.00) is within the bounds and
    // gets only the second finding.
    const Case cases[] = {
        {"UnreachableRoom.json",
         {"room \"Levels/Level2\" is not reachable from Level1: no opening from a reached room and no "
          "teleport point leads into it"}},
        {"GiverComesLater.json",
         {"room \"Levels/Level2\" is not reachable from Level1: it needs Clone (giver: "
          "Levels/Level3/AbilityGive, not reached before it)",
          "room \"Levels/Level3\" is not reachable from Level1: no opening"}},
        {"SharedSaveKey.json",
         {"save key \"BugLog(1.00, -25.20, 0.00)\" is shared by \"Levels/Level1/BugLog\", "
          "\"Levels/Level1/BugLog\""}},
        {"MisplacedBugLogs.json",
         {"room \"Levels/Level2\" is not reachable",
          "bug log \"Levels/Level1/LogInWall\" at (-3.75, -24.00) lies inside solid ground",
          "bug log \"Levels/Level2/LogShutIn\" at (8.00, -25.20) lies in room \"Level2\", which is not "
          "reachable",
          "bug log \"LogBeyondMap\" at (-20.00, -24.00) lies outside the minimap's bounds (x -13.3 to "
          "253.3, y -167.0 to -17.0)",
          "bug log \"LogBeyondMap\" at (-20.00, -24.00) lies in no room's view",
          "bug log \"LogBetweenRooms\" at (0.00, -40.00) lies in no room's view"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        const auto dir = e2e::TestFolder("chaptercheck-broken");
        ExpectFindings(Check(kFixtures / c.fixture, dir), (kFixtures / c.fixture).string(), c.findings);
    }
}

// Playable.json reaches each room one way: a side opening, a teleport point into a room that needs
// the clone given before it, a drop through a floor. Taking any one away shuts what lies behind it.
TEST(ChapterCheck, EachWayIntoAPlayableChapterCounts) {
    // Level4 is the last room on the way, so each edit below that breaks the route also shuts in
    // its bug log and expects this finding.
    const std::string kLevel4Log =
        "bug log \"Levels/Level4/BugLog\" at (18.00, -29.70) lies in room \"Level4\", which is not reachable";
    const json playable = json::parse(ReadFile(kFixtures / "Playable.json"));
    // Builds a change for the objects with one id. The captures are by value because the returned
    // function outlives this call. An id that matches nothing changes nothing, and the case then
    // fails for lack of its findings.
    const auto edit = [](const char* id, std::function<void(json&)> change) {
        return [id, change](json& objects) {
            for (json& o : objects) {
                if (o["id"] == id) change(o);
            }
        };
    };
    struct Case {
        const char* name;
        std::function<void(json&)> change;
        std::vector<std::string> findings;
    };
    // The first case is the control: the untouched chapter must give no findings, so those of the
    // other cases come from their edits.
    const Case cases[] = {
        {"as it is", [](json&) {}, {}},
        {"no teleport point in the start room",
         [](json& objects) {
             // remove_if only moves the kept objects to the front; erase then drops the leftover
             // tail.
             objects.erase(std::remove_if(objects.begin(), objects.end(),
                                          [](const json& o) { return o["id"] == "Level1-teleport"; }),
                           objects.end());
         },
         {"room \"Levels/Level3\" is not reachable from Level1: no opening",
          "room \"Levels/Level4\" is not reachable from Level1: no opening", kLevel4Log}},
        {"a drop narrower than the character",
         edit("Level3-geometry", [](json& o) { o["components"][0]["rows"][8] = "###### #########"; }),
         {"room \"Levels/Level4\" is not reachable from Level1: no opening", kLevel4Log}},
        {"a hazard in the side opening",
         edit("Level1-geometry",
              [](json& o) {
                  // Rows 1 to 7 are all replaced, so no free row is left at that edge. Losing
                  // Level2 also loses the Clone giver in it, which shuts Level3 although its
                  // teleport point is still there, and Level4 behind it.
                  for (int row = 1; row < 8; ++row)
                      o["components"][0]["rows"][row] = "#              ^";
              }),
         {"room \"Levels/Level2\" is not reachable from Level1: no opening",
          "room \"Levels/Level3\" is not reachable from Level1: it needs Clone (giver: "
          "Levels/Level2/AbilityGive, not reached before it)",
          "room \"Levels/Level4\" is not reachable", kLevel4Log}},
        {"the giver gives another ability",
         edit("Level2-giver", [](json& o) { o["components"][0]["abilityType"] = "Teleport"; }),
         {"room \"Levels/Level3\" is not reachable from Level1: it needs Clone (giver: none in the chapter)",
          "room \"Levels/Level4\" is not reachable", kLevel4Log}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto dir = e2e::TestFolder("chaptercheck-playable");
        // Each case edits its own copy, so changes do not pile up from one case to the next.
        json chapter = playable;
        c.change(chapter["objects"]);
        WriteText(dir / "Chapter.json", chapter.dump(1));
        ExpectFindings(Check(dir / "Chapter.json", dir), (dir / "Chapter.json").string(), c.findings);
    }
}

// A load failure exits with 1 just as findings do, so the message has to tell them apart. The list
// of names is matched exactly as the checker prints it.
TEST(ChapterCheck, AnAbilityNameThatIsNoneFailsTheLoadNamingTheField) {
    json chapter = json::parse(ReadFile(kFixtures / "Playable.json"));
    for (json& o : chapter["objects"]) {
        if (o["id"] == "Level3") o["components"][0]["needs"] = {"Clones"};
    }
    const auto dir = e2e::TestFolder("chaptercheck-bad-name");
    WriteText(dir / "Chapter.json", chapter.dump(1));
    const auto r = Check(dir / "Chapter.json", dir);
    EXPECT_EQ(r.exitCode, 1) << r.out;
    EXPECT_NE(r.out.find("needs"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("expected one of: None, Teleport, Clone, Sacle"), std::string::npos) << r.out;
}

// The summary is matched with its chapter count, so a run that checked no chapter at all cannot
// pass.
TEST(ChapterCheck, TheShippedChapterPlaysThrough) {
    const auto dir = e2e::TestFolder("chaptercheck-shipped");
    const auto r = RunProgram("", dir, BUGBOUND_CHAPTERCHECK);
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_NE(r.out.find("1 chapter(s) checked, 0 finding(s)"), std::string::npos) << r.out;
}

} // namespace
