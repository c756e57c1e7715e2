// What a damaged or hostile data folder or command line does to the real binary: never a crash
// nor a lost game; a clear message naming the file, the field or the option.

#include "RunBinary.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <unistd.h>

using e2e::CountOf;
using e2e::ReadFile;
using e2e::RunProgram;
using e2e::WriteText;
namespace fs = std::filesystem;

namespace {

// A data folder holding a game in progress: a new game played into Level2, its save point and
// one death (made once for the suite).
class HostileData : public ::testing::Test {
protected:
    // Runs once, before the first test of the suite. The process id in the folder name keeps two
    // processes running this suite at once from sharing the folder, or one's teardown from
    // removing the other's. A DieCount of 1 proves that the route really reached the spikes, so
    // the tests start from the state they assume.
    static void SetUpTestSuite() {
        saved = e2e::TestFolder("hostile-data-saved-" + std::to_string(::getpid()));
        const auto r = e2e::PlayAGameInProgress(saved, 530);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        ASSERT_EQ(nlohmann::json::parse(ReadFile(saved / "data" / "dataPlayer.sav"))["DieCount"], 1);
    }

    static void TearDownTestSuite() { fs::remove_all(saved); }
    // A copy of the saved data folder in a fresh test folder; returns the test folder.
    static fs::path Copy(const std::string& name) {
        // Tests damage their own copy, so the saved folder stays good for the next one. A test
        // with several cases needs a different name for each.
        const fs::path dir = e2e::TestFolder("hostile-data-" + name);
        fs::copy(saved / "data", dir / "data", fs::copy_options::recursive);
        return dir;
    }
    // Plays `events` for `frames` frames on dir/data; the log.
    static std::string Play(const fs::path& dir, std::multimap<int, std::string> events, int frames) {
        WriteText(dir / "input.txt", e2e::PlayScript(std::move(events), frames));
        const auto r = RunProgram("--headless --dt 0.0166667 --frames " + std::to_string(frames) +
                                      " --input " + (dir / "input.txt").string() + " --data-dir " +
                                      (dir / "data").string() + " --log-file " + (dir / "log.txt").string(),
                                  dir);
        // EXPECT, not ASSERT: a fatal assertion returns without a value, which a function
        // returning the log cannot do. After a bad exit the caller still gets the log for its own
        // messages.
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return ReadFile(dir / "log.txt");
    }
    static inline fs::path saved;
};

// Only the preferences are damaged here. If Enter landed on New game instead of Continue, the
// player record would be replaced, so finding it byte for byte the same shows that the saved game
// was not given up.
TEST_F(HostileData, LostOrDamagedPreferencesStillOfferContinueAndNeverWipeTheSavedGame) {
    // The key names the case in the trace and in its folder. In the flipped-bit case the JSON
    // stays valid but the name is wrong: 't' is 0x74 and 'v' is 0x76, one bit apart.
    const std::map<std::string, std::function<void(const fs::path&)>> damage = {
        {"deleted", [](const fs::path& prefs) { fs::remove(prefs); }},
        {"not-json", [](const fs::path& prefs) { WriteText(prefs, "{\"BugFirst\": 1"); }},
        {"flipped-bit", [](const fs::path& prefs) { WriteText(prefs, "{\n  \"BugFirsv\": 1\n}\n"); }},
        {"a-folder",
         [](const fs::path& prefs) {
             // The file has to go first, as a folder cannot be made where a file of that name
             // stands.
             fs::remove(prefs);
             fs::create_directory(prefs);
         }},
    };
    for (const auto& [name, apply] : damage) {
        SCOPED_TRACE(name);
        const fs::path dir = Copy("prefs-" + name);
        const std::string before = ReadFile(dir / "data" / "dataPlayer.sav");
        apply(dir / "data" / "prefs.json");
        // Enter on the menu's first choice, as the player would.
        const std::string log = Play(dir, {{10, "key_down return"}, {12, "key_up return"}}, 120);
        ASSERT_TRUE(fs::exists(dir / "data" / "dataPlayer.sav")) << log;
        EXPECT_EQ(ReadFile(dir / "data" / "dataPlayer.sav"), before) << log;
        EXPECT_TRUE(fs::exists(dir / "data" / "dataGame.sav")) << log;
    }
}

TEST_F(HostileData, AnUnusableSavedPositionIsRejectedAloneWithTheFieldNamed) {
    // All four are valid JSON numbers. 3.4e38 still just fits a float and 1e39 does not;
    // 2147483648 is one more than the largest 32-bit signed integer; -1e30 is far out on the
    // negative side.
    for (const char* value : {"3.4e38", "1e39", "2147483648", "-1e30"}) {
        SCOPED_TRACE(value);
        const fs::path dir = Copy(std::string("position-") + value);
        auto world = nlohmann::ordered_json::parse(ReadFile(dir / "data" / "dataGame.sav"));
        const auto traps = world["Traps"];
        std::string text = world.dump(2);
        // The number is swapped in the text, not through the JSON library, so that the file holds
        // it exactly as spelled in the list. Searching for the position's own value along with the
        // key is what finds the place to change.
        const std::string x = "\"x\": " + world["PlayerPosition"]["x"].dump();
        text.replace(text.find(x), x.size(), std::string("\"x\": ") + value);
        WriteText(dir / "data" / "dataGame.sav", text + "\n");
        const std::string log = Play(dir, {{10, "key_down return"}, {12, "key_up return"}}, 200);
        EXPECT_EQ(CountOf(log, "PlayerPosition.x"), 1) << log;
        EXPECT_EQ(CountOf(log, "damaged"), 0) << "the file is kept with its other records\n" << log;
        EXPECT_FALSE(fs::exists(dir / "data" / "dataGame.sav.corrupt-1"));
        // Holds whether or not the run has written the file again: the bad position must not cost
        // the trap records beside it.
        EXPECT_EQ(nlohmann::ordered_json::parse(ReadFile(dir / "data" / "dataGame.sav"))["Traps"], traps);
    }
}

TEST_F(HostileData, ASaveFileWithANulByteAndMoreAfterItIsDamaged) {
    const fs::path dir = Copy("nul");
    // The explicit length is needed because a string built from a plain literal would end at the
    // NUL. The JSON takes 28 bytes and the newline one, so the NUL is at offset 29; with it and
    // the four letters of junk the total is 34.
    WriteText(dir / "data" / "dataSetting.sav", std::string("{\"Music\": 1.0, \"Sound\": 1.0}\n\0junk", 34));
    const std::string log = Play(dir, {}, 5);
    EXPECT_EQ(CountOf(log, "dataSetting.sav is damaged (not valid JSON (a NUL byte at offset 29))"), 1)
        << log;
    EXPECT_TRUE(fs::exists(dir / "data" / "dataSetting.sav.corrupt-1"));
}

TEST_F(HostileData, DeeplyNestedFilesAreDamagedNotACrash) {
    // Brackets that match, so only the depth is wrong: 100000 levels against the limit of 512
    // named in the messages below. A parser that calls itself for each level could run out of
    // stack on this.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    const fs::path dir = Copy("deep");
    WriteText(dir / "data" / "dataGame.sav",
              "{\"Traps\": {\"k\": {\"status\": true, \"x\": " + deep + "}}}\n");
    // The clips are damaged in a copy, leaving the source tree's assets untouched. Play has no way
    // to pass --assets, so this test runs the program itself.
    fs::copy(fs::path(BUGBOUND_SOURCE_DIR) / "assets", dir / "assets", fs::copy_options::recursive);
    std::string clips = ReadFile(dir / "assets" / "audio" / "clips.json");
    // Goes in as the first member of the object; the comma at the end joins it to the members
    // already there.
    clips.insert(clips.find('{') + 1, "\"deep\": " + deep + ",");
    WriteText(dir / "assets" / "audio" / "clips.json", clips);
    // Headless, the clips are read when a sound is first played: Enter on the menu plays the click.
    WriteText(dir / "input.txt", "10 key_down return\n11 key_up return\n");
    const auto r =
        RunProgram("--headless --dt 0.0166667 --frames 30 --input " + (dir / "input.txt").string() +
                       " --assets " + (dir / "assets").string() + " --data-dir " + (dir / "data").string() +
                       " --log-file " + (dir / "log.txt").string(),
                   dir);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::string log = ReadFile(dir / "log.txt");
    EXPECT_EQ(CountOf(log, "dataGame.sav is damaged (not valid JSON (nested deeper than 512 levels"), 1)
        << log;
    EXPECT_TRUE(fs::exists(dir / "data" / "dataGame.sav.corrupt-1"));
    EXPECT_EQ(CountOf(log, "clips.json: not valid JSON (nested deeper than 512 levels"), 1) << log;
}

TEST_F(HostileData, ASaveWithTwoHundredThousandTrapRecordsLoadsAtOnce) {
    const fs::path dir = Copy("many-traps");
    std::string text = "{\n  \"SaveLevel\": \"Level2\",\n  \"Traps\": {\n";
    // The index makes each key different, from 0.00 to 199999.00, so these are 200000 separate
    // records and not one written over and over.
    for (int i = 0; i < 200000; ++i)
        text += "    \"ControlButton(" + std::to_string(i) + ".00, -3.00, 0.00)\": {\"status\": true},\n";
    // The last record has no comma after it, which keeps the file valid JSON.
    text += "    \"last\": {\"status\": false}\n  }\n}\n";
    WriteText(dir / "data" / "dataGame.sav", text);
    // Loading used to take time growing with the square of the records: minutes for these. The
    // limit only tells a hang from a load.
    const auto r = RunProgram("--headless --dt 0.0166667 --frames 5 --data-dir " + (dir / "data").string() +
                                  " --log-file " + (dir / "log.txt").string(),
                              dir, std::string("timeout 120 ") + BUGBOUND_BINARY);
    // The timeout command exits with 124 when it has to stop the program, so a hang fails here
    // instead of blocking the test run.
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(CountOf(ReadFile(dir / "log.txt"), "Load GameData Done"), 1);
}

TEST_F(HostileData, TheDeathCountStopsAtItsLargestValue) {
    const fs::path dir = Copy("die-count");
    auto player = nlohmann::ordered_json::parse(ReadFile(dir / "data" / "dataPlayer.sav"));
    // 2147483647 is the largest 32-bit signed integer: one more death counted without a limit
    // would overflow it.
    player["DieCount"] = 2147483647;
    WriteText(dir / "data" / "dataPlayer.sav", player.dump(2) + "\n");
    // Continue on Level2's save point, run into its spikes, then back to Level1 (a room change
    // saves the player record).
    const std::string log = Play(dir,
                                 {{10, "key_down return"},
                                  {12, "key_up return"},
                                  {130, "key_down right"},
                                  {230, "key_up right"},
                                  {300, "key_down left"},
                                  {420, "key_down space"},
                                  {432, "key_up space"},
                                  {570, "key_up left"}},
                                 600);
    // These two checks give the last one its meaning. Without a death there was nothing to count,
    // and without the room change the file could still hold the number written above.
    ASSERT_EQ(CountOf(log, "SOUND_DIE"), 1) << log;
    ASSERT_EQ(CountOf(log, "Current level: Level1"), 1) << log;
    EXPECT_EQ(nlohmann::json::parse(ReadFile(dir / "data" / "dataPlayer.sav"))["DieCount"], 2147483647);
}

TEST(HostileCommandLine, NumbersThatAreNotPlainDecimalsInRangeAreRefusedNamingTheOption) {
    const auto dir = e2e::TestFolder("hostile-command-line");
    // C's own number parsers would take several of these: strtod reads nan and inf, and strtoull
    // skips a leading space and turns -1 into 18446744073709551615. The large seed is 2 to the
    // power 64, one past the 64-bit unsigned range.
    const struct {
        const char* args;
        const char* option;
    } refused[] = {
        {"--frames 2 --dt nan", "--dt"},
        {"--frames 2 --dt inf", "--dt"},
        {"--frames 2 --dt 0", "--dt"},
        {"--frames 2 --seed -1", "--seed"},
        {"--frames 2 --seed 18446744073709551616", "--seed"},
        {"--frames 2 --seed ''", "--seed"},
        {"--frames 0x10", "--frames"},
        {"--frames ' 5'", "--frames"},
        {"--frames 2 --data-dir ''", "--data-dir"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.args);
        const auto r = RunProgram(std::string("--headless ") + c.args, dir);
        // A refused option has its own exit code, apart from the 1 of a run whose recording or
        // screenshot could not be written.
        EXPECT_EQ(r.exitCode, 2) << r.err;
        EXPECT_NE(r.err.find(c.option), std::string::npos) << r.err;
    }
    // The other side of the limits: the largest 64-bit seed, one below the refused value, and the
    // smallest, 0. An exponent, as in 1e-3, is accepted too.
    for (const char* accepted : {"--dt 0.0166667 --seed 18446744073709551615", "--dt 1e-3 --seed 0"}) {
        SCOPED_TRACE(accepted);
        const auto r = RunProgram(
            std::string("--headless --frames 2 --data-dir ") + (dir / "data").string() + " " + accepted, dir);
        EXPECT_EQ(r.exitCode, 0) << r.err;
    }
}

} // namespace
