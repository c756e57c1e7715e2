/*
 * Checks that save records turn into an exact text and back without loss, and that damaged text
 * gives no record but a reason. Records built in code are written and compared byte for byte with
 * stored files, and those files are read and written again to show that both directions agree.
 * Reading goes through one helper that returns the record or null and hands on the message, so
 * each test asserts the pointer before using it. The remaining tests feed in hand-written JSON for
 * the lenient rules, such as missing, null and unknown members, and for the faults that are
 * refused.
 */
#include "game/persistence/SaveFormat.h"

#include "game/persistence/SaveJsonWriter.h"
#include "game/support/GameTest.h"

#include <bit>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <random>

namespace {

using namespace game;
using gametest::ReadText;

// The path starts from this source file's own, so the source tree has to be in place when the
// tests run.
std::string Fixture(const char* name) {
    return ReadText(std::filesystem::path(__FILE__).parent_path() / "fixtures" / name);
}

// The record `text` holds, or null with the reason in `error`.
template <class Record>
std::shared_ptr<Record> ReadRecord(bb::ReadStatus (*read)(std::string_view, std::shared_ptr<Record>&),
                                   std::string_view text, std::string& error) {
    // Starts as null, so a read that fails without touching it is seen as giving no record.
    std::shared_ptr<Record> record;
    const bb::ReadStatus status = read(text, record);
    error = status.message();
    // An EXPECT, because the fatal kind cannot be used in a function that returns a value. It
    // checks both directions: no success without a record, and no record left behind by a failure.
    EXPECT_EQ(status.ok(), record != nullptr) << "a record exactly when the read succeeds";
    return record;
}
std::shared_ptr<GameData> ReadGame(std::string_view text, std::string& error) {
    return ReadRecord(&SaveFormat::ReadGameData, text, error);
}
std::shared_ptr<PlayerData> ReadPlayer(std::string_view text, std::string& error) {
    return ReadRecord(&SaveFormat::ReadPlayerData, text, error);
}
std::shared_ptr<SettingData> ReadSetting(std::string_view text, std::string& error) {
    return ReadRecord(&SaveFormat::ReadSettingData, text, error);
}

// The records of the worked examples, built in code.
GameData ExampleGame() {
    // The values must match dataGame.sav. Members not set here are written with what the
    // constructor gives them, so a changed default also changes the text.
    GameData data;
    data.SaveLevel = "Level1";
    data.PlayerPosition = {3.5f, -1.25f, 0.0f};
    // A trap's key is its kind with its position to two decimals. One trap is true and the other
    // false, so both values appear in the file.
    data.SetTrap("ControlButton(12.50, -3.00, 0.00)", std::make_shared<TrapData>(true));
    data.SetTrap("SavePoint(4.00, -2.00, 0.00)", std::make_shared<TrapData>(false));
    return data;
}

PlayerData ExamplePlayer() {
    PlayerData data;
    // The order in which dialogues and levels are added matters, since the text is compared byte
    // for byte.
    data.AddDialogues(SpeakerGroupKey::GameStart);
    data.AddDialogues(SpeakerGroupKey::FirstSavePoint);
    data.AddDialogues(SpeakerGroupKey::FirstDie);
    data.BugLogCount = 3;
    data.DieCount = 5;
    data.AddEnterLevel("Level1");
    data.AddEnterLevel("Level2");
    data.SetTrap("BugLog(7.25, -1.50, 0.00)", std::make_shared<TrapData>(true));
    data.AddAbilitie(std::make_shared<AbilityData>(AbilityType::Teleport, AbilityVoluntaryStatus::Passive));
    data.SetPlugin("AbilityPlugin(20.00, -4.00, 0.00)",
                   std::make_shared<PluginData>(PluginType::Active, PluginStatus::Spare));
    return data;
}

TEST(SaveFormat, WritesTheWorkedExamplesByteForByte) {
    // Spaces, line ends and the order of members count as well. A difference here means that the
    // format itself has changed, not just a value.
    EXPECT_EQ(SaveFormat::Write(ExampleGame()), Fixture("dataGame.sav"));
    EXPECT_EQ(SaveFormat::Write(ExamplePlayer()), Fixture("dataPlayer.sav"));
    SettingData setting(1.0f, 0.5f);
    EXPECT_EQ(SaveFormat::Write(setting), Fixture("dataSetting.sav"));
}

TEST(SaveFormat, NewRecordsWriteNullCollectionsAndEmptyOnesAsBrackets) {
    EXPECT_EQ(SaveFormat::Write(GameData{}), Fixture("newGame.sav"));
    EXPECT_EQ(SaveFormat::Write(PlayerData{}), Fixture("newPlayer.sav"));
    // Merely asking a new record for something creates the collection asked, still empty. The text
    // then has brackets where an untouched record has null, although no data was added.
    PlayerData touched;
    touched.HasDialogues(SpeakerGroupKey::None);
    touched.HasEenterLevel("Level1");
    touched.GetTrap("x");
    touched.GetAbilities();
    touched.GetPlugin("x");
    EXPECT_EQ(SaveFormat::Write(touched), Fixture("emptyCollectionsPlayer.sav"));
}

// A reader that turned null into an empty collection, or the reverse, would be caught here, since
// the two are written differently.
TEST(SaveFormat, ReadingAFixtureAndWritingItAgainGivesTheSameBytes) {
    std::string error;
    for (const char* name : {"dataGame.sav", "newGame.sav"}) {
        auto data = ReadGame(Fixture(name), error);
        ASSERT_TRUE(data) << name << ": " << error;
        EXPECT_EQ(SaveFormat::Write(*data), Fixture(name)) << name;
    }
    for (const char* name : {"dataPlayer.sav", "newPlayer.sav", "emptyCollectionsPlayer.sav"}) {
        auto data = ReadPlayer(Fixture(name), error);
        ASSERT_TRUE(data) << name << ": " << error;
        EXPECT_EQ(SaveFormat::Write(*data), Fixture(name)) << name;
    }
    auto setting = ReadSetting(Fixture("dataSetting.sav"), error);
    ASSERT_TRUE(setting) << error;
    EXPECT_EQ(SaveFormat::Write(*setting), Fixture("dataSetting.sav"));
}

TEST(SaveFormat, FloatsAreShortestAndAlwaysShowAPointOrAnExponent) {
    // A whole number gets ".0" so that it stays recognisable as a float, while 1e-05 already has
    // an exponent and gets nothing. 16777216 is 2 to the power 24, where floats stop holding every
    // integer, and 3.4028235e38 is the largest float. Minus zero keeps its sign.
    const std::pair<float, const char*> cases[] = {
        {1.0f, "1.0"},
        {0.0f, "0.0"},
        {-0.0f, "-0.0"},
        {0.1f, "0.1"},
        {-1.25f, "-1.25"},
        {16777216.0f, "16777216.0"},
        {1e-5f, "1e-05"},
        {3.4028235e38f, "3.4028235e+38"},
        {0.3333333f, "0.3333333"},
        {100.0f, "100.0"},
    };
    for (const auto& [value, text] : cases) {
        std::string out;
        SaveJsonWriter::AppendFloat(out, value);
        EXPECT_EQ(out, text);
    }
}

TEST(SaveFormat, EveryFloatReadsBackToTheSameBits) {
    // The fixed seed gives the same values on each run, so a failure can be repeated.
    std::mt19937 random(12345);
    std::string error;
    for (int i = 0; i < 20000; ++i) {
        // Random bits instead of random numbers: this reaches tiny, huge and subnormal values
        // alike, which an even spread over a range would hardly ever do.
        const float value = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
        // Infinities and NaN are left out, as JSON has no way to write them. They make up about
        // one pattern in 256, so some 78 of the 20000 rounds are skipped.
        if (!std::isfinite(value)) continue;
        SettingData setting(value, -value);
        auto back = ReadSetting(SaveFormat::Write(setting), error);
        ASSERT_TRUE(back) << error;
        // Compared as bits because 0.0 == -0.0 holds for floats, and a lost sign would go
        // unnoticed.
        ASSERT_EQ(std::bit_cast<std::uint32_t>(back->Music), std::bit_cast<std::uint32_t>(value)) << value;
        ASSERT_EQ(std::bit_cast<std::uint32_t>(back->Sound), std::bit_cast<std::uint32_t>(-value)) << value;
    }
}

TEST(SaveFormat, SettingsReadBackExactlyAndMissingConstructorMembersReadAsZero) {
    std::string error;
    auto exact = ReadSetting(R"({"Music": 0.25, "Sound": 0.75, "BgmIndex": 4})", error);
    ASSERT_TRUE(exact) << error;
    // 0.25 and 0.75 have exact binary values, so plain equality is right here.
    EXPECT_EQ(exact->Music, 0.25f);
    EXPECT_EQ(exact->Sound, 0.75f);
    EXPECT_EQ(exact->BgmIndex, 4);

    // The volumes are left out and come back as 0, meaning silence, and not as some audible
    // default.
    auto onlyIndex = ReadSetting(R"({"BgmIndex": 2})", error);
    ASSERT_TRUE(onlyIndex) << error;
    EXPECT_EQ(onlyIndex->Music, 0.0f);
    EXPECT_EQ(onlyIndex->Sound, 0.0f);
    EXPECT_EQ(onlyIndex->BgmIndex, 2);

    // A null counts the same as a missing member, and the integer 1 is accepted where a float
    // belongs.
    auto nulls = ReadSetting(R"({"Music": null, "Sound": 1, "BgmIndex": null})", error);
    ASSERT_TRUE(nulls) << error;
    EXPECT_EQ(nulls->Music, 0.0f);
    EXPECT_EQ(nulls->Sound, 1.0f);
    EXPECT_EQ(nulls->BgmIndex, 0);
}

TEST(SaveFormat, MembersMatchExactlyFirstThenIgnoringCaseAndUnknownOnesAreIgnored) {
    std::string error;
    // The raw string has its own delimiter J because the trap's key ends in a bracket followed by
    // a quote, which would close a plain one too early.
    auto game = ReadGame(R"J({"savelevel": "Level3", "SAVECHAPTER": 3, "Comment": "by hand",
        "PlayerPosition": {"X": 1.5, "y": 2, "z": -0.5, "normalized": {"x": 0.6, "y": 0.8, "z": 0.0},
                           "magnitude": 2.5, "sqrMagnitude": 6.25},
        "traps": {"Door(1.00, 0.00, 0.00)": {"STATUS": true}}})J",
                         error);
    ASSERT_TRUE(game) << error;
    EXPECT_EQ(game->SaveLevel, "Level3");
    // The number stored is the enum's value and not the chapter's: 3 stands for Chapter1.
    // Renumbering the enum would change what existing saves mean.
    EXPECT_EQ(game->SaveChapter, SceneName::Chapter1);
    EXPECT_EQ(game->PlayerPosition.x, 1.5f);
    EXPECT_EQ(game->PlayerPosition.y, 2.0f);
    EXPECT_EQ(game->PlayerPosition.z, -0.5f);
    ASSERT_TRUE(game->GetTrap("Door(1.00, 0.00, 0.00)"));
    EXPECT_TRUE(game->GetTrap("Door(1.00, 0.00, 0.00)")->status);

    // The inexact name comes first in the text, so a reader that settled for the first match would
    // return "wrong".
    auto both = ReadGame(R"({"savelevel": "wrong", "SaveLevel": "right"})", error);
    ASSERT_TRUE(both) << error;
    EXPECT_EQ(both->SaveLevel, "right");
}

TEST(SaveFormat, NullMembersLeaveTheConstructedValues) {
    std::string error;
    auto player = ReadPlayer(
        R"J({"Dialogues": null, "BossDie": null, "BugLogCount": 2, "Abilities": null, "Plugins": null,
            "EnterLevels": ["Level1", null], "Traps": {"BugLog(0.00, 0.00, 0.00)": {"status": null}}})J",
        error);
    ASSERT_TRUE(player) << error;
    // These two checks have to come before GetAbilities below, which puts an empty list where
    // there was none.
    EXPECT_FALSE(player->Dialogues.has_value());
    EXPECT_FALSE(player->Abilities.has_value());
    EXPECT_TRUE(player->GetAbilities().empty());
    EXPECT_FALSE(player->BossDie);
    EXPECT_EQ(player->BugLogCount, 2);
    // The null entry is dropped from the list, not kept as an empty name.
    EXPECT_EQ(*player->EnterLevels, std::vector<std::string>{"Level1"});
    ASSERT_TRUE(player->GetTrap("BugLog(0.00, 0.00, 0.00)"));
    EXPECT_FALSE(player->GetTrap("BugLog(0.00, 0.00, 0.00)")->status);
}

TEST(SaveFormat, AnAbilityOrPluginWithoutItsMembersIsConstructedFromZero) {
    std::string error;
    // Missing members become the enum's zero value. `{}` therefore gives type None, type 3 alone
    // gives Sacle with status Passive, and a plugin with only a status has type Active.
    auto player = ReadPlayer(R"({"Abilities": [{}, {"type": 3}], "Plugins": {"P": {"status": 1}}})", error);
    ASSERT_TRUE(player) << error;
    ASSERT_EQ(player->GetAbilities().size(), 2u);
    EXPECT_EQ(player->GetAbilities()[0]->type, AbilityType::None);
    EXPECT_EQ(player->GetAbilities()[1]->type, AbilityType::Sacle);
    EXPECT_EQ(player->GetAbilities()[1]->status, AbilityVoluntaryStatus::Passive);
    ASSERT_TRUE(player->GetPlugin("P"));
    EXPECT_EQ(player->GetPlugin("P")->type, PluginType::Active);
    EXPECT_EQ(player->GetPlugin("P")->status, PluginStatus::Spare);
}

TEST(SaveFormat, AByteOrderMarkAddedByAnEditorIsAccepted) {
    std::string error;
    // The three bytes EF BB BF are the UTF-8 byte order mark. They are put in front of a good
    // file, which must then read as before.
    auto setting = ReadSetting("\xEF\xBB\xBF" + Fixture("dataSetting.sav"), error);
    ASSERT_TRUE(setting) << error;
    EXPECT_EQ(setting->Sound, 0.5f);
}

// `text` is a borrowed pointer, so whatever it points to has to outlive the table.
struct Damage {
    const char* text;
    const char* reason; // part of the reason given
};

TEST(SaveFormat, DamagedTextReadsAsNoneWithAReasonNamingTheFault) {
    // Kept in a variable of its own because the table stores a pointer into it. Cutting at 120
    // bytes leaves the object unclosed, like a write that broke off.
    const std::string truncated = Fixture("dataPlayer.sav").substr(0, 120);
    // Text of nothing but white space counts as empty. The byte FF can never occur in UTF-8, so it
    // makes the whole text invalid. 99999999999 is a proper integer but above 2147483647, so it is
    // refused and not cut down to fit.
    const Damage cases[] = {
        {"", "empty"},
        {" \n\t", "empty"},
        {"null", "null"},
        {"{", "not valid JSON"},
        {truncated.c_str(), "not valid JSON"},
        {"{} trailing", "not valid JSON"},
        {"{\"Dialogues\": [1], \"BossDie\": \xff}", "not valid JSON"},
        {"[]", "expected an object, found a list"},
        {"42", "expected an object, found an integer"},
        {R"({"BossDie": 1})", "BossDie: expected true or false, found an integer"},
        {R"({"BugLogCount": 1.5})", "BugLogCount: expected an integer, found a number with a fraction"},
        {R"({"DieCount": 99999999999})", "DieCount: 99999999999 is beyond the 32-bit range"},
        {R"({"Dialogues": ["GameStart"]})", "Dialogues[0]: expected an integer, found a string"},
        {R"({"EnterLevels": "Level1"})", "EnterLevels: expected a list, found a string"},
        {R"({"Abilities": {}})", "Abilities: expected a list, found an object"},
        {R"({"Traps": {"K": {"status": "yes"}}})", "Traps.K.status: expected true or false, found a string"},
        {R"({"Plugins": {"K": 1}})", "Plugins.K: expected an object, found an integer"},
    };
    for (const Damage& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        EXPECT_EQ(ReadPlayer(c.text, error), nullptr);
        // The reason holds the path to the member, through maps by key and lists by index:
        // "Traps.K.status", "Dialogues[0]".
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    std::string error;
    // The other two record types refuse a wrong type in the same way, also inside a nested
    // position.
    EXPECT_EQ(ReadGame(R"({"PlayerPosition": {"x": "left"}})", error), nullptr);
    EXPECT_NE(error.find("PlayerPosition.x: expected a number, found a string"), std::string::npos) << error;
    EXPECT_EQ(ReadGame(R"({"SaveLevel": 3})", error), nullptr);
    EXPECT_EQ(ReadSetting(R"({"Music": "loud"})", error), nullptr);
    EXPECT_NE(error.find("Music: expected a number, found a string"), std::string::npos) << error;
}

} // namespace

namespace {

TEST(SaveFormat, StringsWithEscapesOrNonAsciiTextReadBackAsWritten) {
    std::string error;
    // The second name mixes Chinese text with quotes, a backslash and a tab, which JSON has to
    // escape. The empty one must come back as an empty string.
    for (const std::string& room :
         {std::string("Level1"), std::string("房间 \"一\" \\ 1\t"), std::string("")}) {
        game::GameData data;
        data.SaveLevel = room;
        auto back = ReadGame(game::SaveFormat::Write(data), error);
        ASSERT_TRUE(back) << error;
        EXPECT_EQ(back->SaveLevel, room);
    }
    game::GameData broken;
    broken.SaveLevel =
        "Level\xff"; // not UTF-8: written with a replacement character so the file stays readable
    auto back = ReadGame(game::SaveFormat::Write(broken), error);
    ASSERT_TRUE(back) << error;
    // The one bad byte comes back as three, the UTF-8 form of U+FFFD. This is the case where the
    // text read differs from the text saved, in exchange for a file that still parses.
    EXPECT_EQ(back->SaveLevel, "Level\xEF\xBF\xBD");
}

} // namespace
