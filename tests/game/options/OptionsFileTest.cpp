// options.json as text: every field round-trips, damage fails the read naming the file and the
// member (leaving the options as they were), and what this version does not know is passed over.
#include "game/options/OptionsFile.h"

#include "game/options/GameActions.h"

#include <gtest/gtest.h>

namespace {

using game::GameLanguage;
using game::GameOptions;
using game::OptionsFile;

// Gives a value to each field that ExpectSame compares, so one that Write or Read left out would
// show up as a difference. A field added to the options belongs in both functions.
GameOptions Changed() {
    GameOptions o;
    o.gameSpeed = 0.6f;
    o.invincible = true;
    o.infiniteJump = true;
    o.reducedFlashing = true;
    o.showTimer = true;
    o.showInputs = true;
    o.language = GameLanguage::English;
    // The lists differ in length, two inputs and three, and WalkLeft has two keys, so a reader
    // that assumed one key and one pad button per action would fail.
    o.bindings = {{"Jump", {"key:w", "pad:a"}}, {"WalkLeft", {"key:left", "key:space", "pad:dpleft"}}};
    // The times used here, such as 123.25 and 9.75, have exact binary values, which lets the maps
    // of times be compared with plain equality.
    o.runSeconds = 123.25;
    o.runSplits = {{"Level1", 10.5}, {"Level2", 31.0}};
    o.bestTimes = {{"Level1", 9.75}, {"Total", 600.0}};
    o.runAssisted = true;
    return o;
}

void ExpectSame(const GameOptions& a, const GameOptions& b) {
    // 0.6 has no exact binary form, so the speed is compared within a few units of float rounding
    // instead of bit for bit.
    EXPECT_FLOAT_EQ(a.gameSpeed, b.gameSpeed);
    EXPECT_EQ(a.invincible, b.invincible);
    EXPECT_EQ(a.infiniteJump, b.infiniteJump);
    EXPECT_EQ(a.reducedFlashing, b.reducedFlashing);
    EXPECT_EQ(a.showTimer, b.showTimer);
    EXPECT_EQ(a.showInputs, b.showInputs);
    EXPECT_EQ(a.language, b.language);
    EXPECT_EQ(a.bindings, b.bindings);
    EXPECT_DOUBLE_EQ(a.runSeconds, b.runSeconds);
    EXPECT_EQ(a.runSplits, b.runSplits);
    EXPECT_EQ(a.bestTimes, b.bestTimes);
    EXPECT_EQ(a.runAssisted, b.runAssisted);
}

TEST(OptionsFile, EveryFieldRoundTripsAndTheDefaultsToo) {
    for (const GameOptions& original : {GameOptions{}, Changed()}) {
        const std::string text = OptionsFile::Write(original);
        GameOptions read;
        // For the defaults a fresh object already equals the original, and a read that did nothing
        // would pass. With one field turned the wrong way round beforehand, the read has to set
        // it.
        read.showTimer = !original.showTimer; // overwritten by the read
        std::vector<std::string> warnings;
        const bb::ReadStatus status = OptionsFile::Read(text, "options.json", read, warnings);
        ASSERT_TRUE(status.ok()) << status.message();
        EXPECT_TRUE(warnings.empty());
        ExpectSame(read, original);
        // Writing the read options again must give the same text, which also covers anything in
        // the file that ExpectSame does not compare.
        EXPECT_EQ(OptionsFile::Write(read), text);
    }
    EXPECT_NE(OptionsFile::Write(GameOptions{}).find("\"version\": 1"), std::string::npos);
}

TEST(OptionsFile, DamageFailsNamingTheMemberAndChangesNothing) {
    struct Case {
        const char* text;
        const char* message;
    };
    // The rows go from text that is no JSON, through a wrong type at the root, to single members
    // of a wrong type or out of range. The message gives the path to the member, with list indexes
    // from 0: the 3 in Jump's list is "bindings.Jump[0]".
    const Case cases[] = {
        {"{\"showTimer\": tru", "options.json: not valid JSON"},
        {"", "options.json: not valid JSON"},
        {"null", "options.json: expected an object, found null"},
        {"[1]", "options.json: expected an object, found a list"},
        {"{\"invincible\": 1}", "options.json: invincible: expected true or false, found an integer"},
        {"{\"gameSpeed\": 0.2}", "options.json: gameSpeed: expected a game speed from 0.5 to 1"},
        {"{\"gameSpeed\": \"fast\"}", "options.json: gameSpeed: expected a number, found a string"},
        {"{\"language\": \"Latin\"}", "options.json: language: unknown language \"Latin\""},
        {"{\"bindings\": {\"Jump\": \"key:w\"}}", "options.json: bindings.Jump: expected a list"},
        {"{\"bindings\": {\"Jump\": [3]}}", "options.json: bindings.Jump[0]: expected a string"},
        {"{\"runSeconds\": -1}", "options.json: runSeconds: expected a time of at least 0 seconds"},
        {"{\"bestTimes\": {\"Total\": null}}",
         "options.json: bestTimes.Total: expected a number, found null"},
        {"{\"version\": 0}", "options.json: version: expected a version of 1 or more"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The options start from changed values, not defaults, so a failed read that reset them or
        // filled in some members before giving up is caught by ExpectSame below.
        GameOptions options = Changed();
        std::vector<std::string> warnings;
        const bb::ReadStatus status = OptionsFile::Read(c.text, "options.json", options, warnings);
        ASSERT_FALSE(status.ok());
        // Only part of the message is asked for, since a reason may go on after it, as with the
        // details of a JSON error.
        EXPECT_NE(status.message().find(c.message), std::string::npos) << "message: " << status.message();
        ExpectSame(options, Changed());
    }
}

TEST(OptionsFile, UnknownMembersActionsAndInputsArePassedOver) {
    // Version 7 is above the version 1 that Write gives and is still accepted, while version 0
    // fails in the test above.
    const char* text = R"({"version": 7, "showInputs": true, "colourblind": "deuteranopia",
        "bindings": {"Jump": ["key:w", "pad:paddle1"], "Dance": ["key:x"]}})";
    GameOptions options;
    std::vector<std::string> warnings;
    const bb::ReadStatus status = OptionsFile::Read(text, "options.json", options, warnings);
    ASSERT_TRUE(status.ok()) << status.message();
    EXPECT_TRUE(options.showInputs) << "a newer file is read for what it shares";
    // Jump keeps the one input that is known, and Dance leaves no entry at all, not even an empty
    // list.
    EXPECT_EQ(options.bindings, (game::ActionInputs{{"Jump", {"key:w"}}}));
    // Dance's warning comes before Jump's although Jump stands first in the text, so the indexes
    // below depend on the reader's order, not on the file's. The unknown "colourblind" member and
    // the newer version give no warning: two is the full count.
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("bindings.Dance: no action is called"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[1].find("bindings.Jump[1]: \"pad:paddle1\" is no input"), std::string::npos)
        << warnings[1];
}

} // namespace
