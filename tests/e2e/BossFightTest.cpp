#include "Picture.h"
#include "RunBinary.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

using e2e::CountOf;
using e2e::ReadFile;
using e2e::RunProgram;
using e2e::WriteText;
namespace fs = std::filesystem;

namespace {

// A run that continues the hand-written save next to the boss door (17 bug logs, Level13).
struct BossRun {
    fs::path dir;
    std::string log;
    int exitCode = -1;
};

// One section of moves: frames count from the frame of the log line that contains `checkpoint`
// (from the run's first frame when it is empty).
struct Moves {
    std::string checkpoint;
    std::vector<std::pair<int, std::string>> events;
};

// The script: Enter on Continue, "x" tapped every 8 frames (it dismisses each conversation line and
// does nothing else), then the moves of each section.
std::string Script(int frames, const std::vector<Moves>& sections) {
    std::multimap<int, std::string> first = {{10, "key_down return"}, {12, "key_up return"}};
    for (int frame = 20; frame < frames; frame += 8) {
        first.emplace(frame, "key_down x");
        first.emplace(frame + 1, "key_up x");
    }
    for (const Moves& s : sections) {
        if (!s.checkpoint.empty()) continue;
        for (const auto& [frame, event] : s.events)
            first.emplace(frame, event);
    }
    std::string script;
    for (const auto& [frame, event] : first)
        script += std::to_string(frame) + " " + event + "\n";
    for (const Moves& s : sections) {
        if (s.checkpoint.empty()) continue;
        script += "wait_log " + s.checkpoint + "\n";
        for (const auto& [frame, event] : s.events)
            script += std::to_string(frame) + " " + event + "\n";
    }
    return script;
}

BossRun Play(const std::string& name, int frames, const std::vector<Moves>& sections,
             int screenshotFrame = 0) {
    BossRun run;
    run.dir = e2e::TestFolder(name);
    fs::create_directories(run.dir / "data");
    for (const char* file : {"dataGame.sav", "dataPlayer.sav", "prefs.json"})
        fs::copy_file(fs::path("tests/e2e/fixtures/boss-door") / file, run.dir / "data" / file);
    WriteText(run.dir / "play.txt", Script(frames, sections));
    std::string args = "--headless --frames " + std::to_string(frames) + " --dt 0.0166667 --seed 0 --input " +
                       (run.dir / "play.txt").string() + " --data-dir " + (run.dir / "data").string() +
                       " --log-file " + (run.dir / "log.txt").string() + " --screenshot " +
                       (run.dir / "end.png").string();
    if (screenshotFrame > 0) args += " --screenshot-frame " + std::to_string(screenshotFrame);
    const auto r = RunProgram(args, run.dir);
    run.exitCode = r.exitCode;
    run.log = ReadFile(run.dir / "log.txt");
    return run;
}

nlohmann::json PlayerFile(const BossRun& run) {
    return nlohmann::json::parse(ReadFile(run.dir / "data" / "dataPlayer.sav"));
}

// Holding right from the save point: over it, through the door (which opens for 17 bug logs) and
// into the arena, whose conversation freezes the walk until it ends; then on over the five
// diamonds, which lie on the right half, out of reach of the first (left) volley.
const Moves kEnter = {"", {{60, "key_down right"}}};
const Moves kFirstSet = {"Boss phase: Phase1", {{125, "key_up right"}}};

TEST(BossFight, FourSetsBetweenTheVolleysKillTheBossAndTheNextDeathEndsTheGame) {
    // Each new phase resets the set 0.8 s earlier; 2.3 s in, the diamonds are collectable again,
    // and the left volley of the new script is 2 s further off. Walk over the set, back and forth.
    const auto sweep = [](const char* phase, const char* key) {
        return Moves{std::string("Boss phase: ") + phase,
                     {{138, std::string("key_down ") + key}, {218, std::string("key_up ") + key}}};
    };
    const BossRun run = Play("boss-victory", 2000,
                             {kEnter,
                              kFirstSet,
                              sweep("Phase2", "left"),
                              sweep("Phase3", "right"),
                              sweep("Phase4", "left"),
                              // After the last words: right, through the opened barrier, into the pit.
                              {"Boss phase: Phase5", {{400, "key_down right"}}}});
    ASSERT_EQ(run.exitCode, 0);
    const std::string& log = run.log;
    EXPECT_EQ(CountOf(log, " E "), 0) << log;
    EXPECT_EQ(CountOf(log, " W "), 0) << log;
    std::size_t at = 0;
    for (const char* phase : {"Phase1", "Phase2", "Phase3", "Phase4", "Phase5"}) {
        SCOPED_TRACE(phase);
        const std::size_t next = log.find(std::string("Boss phase: ") + phase, at);
        ASSERT_NE(next, std::string::npos) << log;
        at = next;
    }
    EXPECT_EQ(CountOf(log, "SOUND_DIE"), 1) << "no beam touched on the way\n" << log;
    EXPECT_GT(log.find("SOUND_DIE"), at) << "the pit behind the barrier, after the boss's death";
    EXPECT_EQ(CountOf(log, "Host stand-in: init"), 2) << "the menu came back\n" << log;
    EXPECT_GT(log.rfind("Host stand-in: init"), log.find("SOUND_DIE"));

    const auto player = PlayerFile(run);
    EXPECT_EQ(player["BossDie"], true);
    EXPECT_EQ(player["DieCount"], 4) << "the death that ends the game is not counted";
    for (int key : {9, 12, 13, 14}) {
        EXPECT_NE(std::find(player["Dialogues"].begin(), player["Dialogues"].end(), key),
                  player["Dialogues"].end())
            << "GiveBossAuthority, EnterBossRoom, BossDie, Finished: " << key;
    }
}

TEST(BossFight, ABeamDeathInPhase2ResetsTheFightAndTheDoorLetsThePlayerBackInToPhase1) {
    const BossRun run =
        Play("boss-beam-death", 1200,
             {kEnter,
              kFirstSet,
              // Back to the left half, under the first volley of Phase2.
              {"Boss phase: Phase2", {{30, "key_down left"}, {120, "key_up left"}}},
              // Respawned at the save point: the door again (it opens), the entry, the conversation.
              {"Reset level: Level13", {{40, "key_down right"}}},
              {"Boss phase: Phase1", {{60, "key_up right"}}}});
    ASSERT_EQ(run.exitCode, 0);
    const std::string& log = run.log;
    EXPECT_EQ(CountOf(log, " E "), 0) << log;
    EXPECT_EQ(CountOf(log, "Boss phase: Phase2"), 1) << log;
    ASSERT_EQ(CountOf(log, "Boss phase: Phase1"), 2) << log;
    const std::size_t death = log.find("SOUND_DIE");
    ASSERT_NE(death, std::string::npos) << log;
    EXPECT_LT(log.find("Boss phase: Phase2"), death);
    EXPECT_GT(log.rfind("Boss phase: Phase1"), death) << "back in Phase1 after the second entry";
    EXPECT_EQ(CountOf(log, "SOUND_DIE"), 1) << log;
    EXPECT_EQ(CountOf(log, "Current level: Level14"), 2) << "entered twice";
    const auto player = PlayerFile(run);
    EXPECT_EQ(player["BossDie"], false);
    EXPECT_EQ(player["DieCount"], 5);
}

// The brightest and the reddest pixel of a band of rows across the left lying beam.
struct Band {
    int brightest = 0; // max of min(r, g, b): a white-hot core
    int reddest = 0;   // max of r - g: the red glow
};
Band Look(const e2e::Picture& p, int fromRow, int toRow) {
    Band band;
    for (int y = fromRow; y <= toRow; ++y) {
        for (int x = 60; x < 460; x += 4) {
            const std::uint32_t c = p.At(x, y);
            const int r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
            band.brightest = std::max(band.brightest, std::min({r, g, b}));
            band.reddest = std::max(band.reddest, r - g);
        }
    }
    return band;
}

TEST(BossFight, AWarningBeamIsFaintAndALethalOneBrightWithAGlow) {
    // Into the arena and stop on the right half: the first volley is the left lying beam, a warning
    // from frame 384 and lethal from about 535 to 655.
    const std::vector<Moves> moves = {kEnter, {"Boss phase: Phase1", {{66, "key_up right"}}}};
    const BossRun warning = Play("boss-warning-beam", 450, moves);
    const BossRun lethal = Play("boss-lethal-beam", 580, moves);
    ASSERT_EQ(warning.exitCode, 0);
    ASSERT_EQ(lethal.exitCode, 0);
    EXPECT_EQ(CountOf(lethal.log, "SOUND_DIE"), 0) << lethal.log;
    const auto faint = e2e::LoadPicture(warning.dir / "end.png");
    const auto bright = e2e::LoadPicture(lethal.dir / "end.png");
    ASSERT_TRUE(faint.error.empty()) << faint.error;
    ASSERT_TRUE(bright.error.empty()) << bright.error;
    // The beam lies at y = -27.55: row 573 of the 720 of the room's view.
    const Band warningCore = Look(faint, 570, 576), lethalCore = Look(bright, 570, 576);
    const Band warningHalo = Look(faint, 556, 562), lethalHalo = Look(bright, 556, 562);
    EXPECT_GT(lethalCore.brightest, 200) << "a white-hot core";
    EXPECT_LT(warningCore.brightest, 160) << "the warning is faint";
    EXPECT_GT(lethalHalo.reddest, 80) << "a red glow around the lethal beam";
    EXPECT_LT(warningHalo.reddest, 30) << "and none around the warning";
}

} // namespace
