/*
 * Runs SaveLoadManager against real files in a data directory and checks what it loads, saves,
 * sets aside and clears. A manager reads its three records during its first frame, so a test puts
 * files in place before StartManager when they should be loaded, and after it when they should
 * not. From then on the tests change the live records through references, ask for saves, and
 * compare the resulting files with fixture texts. Writes are queued, so their effects and errors
 * can come after the call that asked for them. The last tests cover the start-game event, which
 * passes the live records on to the player, the HUD and the audio.
 */
#include "game/persistence/SaveLoadManager.h"

#include "engine/audio/AudioSource.h"
#include "game/audio/AudioManager.h"
#include "game/persistence/SaveFormat.h"
#include "game/player/PlayerManager.h"
#include "game/support/FakeHud.h"
#include "game/support/GameTest.h"

#include <chrono>
#include <thread>

namespace {

using bb::LogLevel;
using game::SaveLoadManager;
using gametest::ReadText;
using gametest::WriteText;
namespace fs = std::filesystem;

// Fixtures are found beside this source file through __FILE__, so the source tree must still be at
// that path when the test runs.
std::string Fixture(const char* name) {
    return ReadText(fs::path(__FILE__).parent_path() / "fixtures" / name);
}

class SaveFiles : public gametest::GameTest {
protected:
    // An engine with one SaveLoadManager, run through its first frame.
    SaveLoadManager& StartManager() {
        bb::Engine& e = MakeEngine();
        manager = e.CreateObject("SaveLoadManager")->AddComponent<SaveLoadManager>();
        // Adding the component reads nothing yet; the records come from disk in the Step below.
        // That leaves a test free to write files any time before that frame.
        EXPECT_FALSE(manager->Loaded());
        Step();
        EXPECT_TRUE(manager->Loaded());
        return *manager;
    }
    // Belongs to an object in the engine, so it goes stale once the engine is replaced, until
    // StartManager or the test sets it again.
    SaveLoadManager* manager = nullptr;
};

TEST_F(SaveFiles, WithNoFilesTheRecordsAreNewAndTheSixLinesAppearInOrder) {
    SaveLoadManager& m = StartManager();
    // The whole list is compared, so a further Info line or a change in the order game, player,
    // setting fails here.
    EXPECT_EQ(Lines(LogLevel::Info), (std::vector<std::string>{"Load GameData", "Load GameData Done",
                                                               "Load PlayerData", "Load PlayerData Done",
                                                               "Load SettingData", "Load SettingData Done"}));
    EXPECT_FALSE(m.gameData().SaveLevel.has_value());
    EXPECT_EQ(m.gameData().PlayerPosition.x, 0.0f);
    EXPECT_FALSE(m.gameData().Traps.has_value());
    EXPECT_FALSE(m.playerData().Dialogues || m.playerData().Abilities || m.playerData().Plugins);
    EXPECT_EQ(m.settingData().Music, 1.0f);
    EXPECT_EQ(m.settingData().Sound, 1.0f);
    EXPECT_EQ(m.settingData().BgmIndex, 0);
    EXPECT_TRUE(DataFiles().empty());
    EXPECT_EQ(m.jsonFilePath(), dataDir / "dataGame.sav");
    EXPECT_EQ(m.jsonPlayerFilePath(), dataDir / "dataPlayer.sav");
    EXPECT_EQ(m.jsonSettingFilePath(), dataDir / "dataSetting.sav");
}

TEST_F(SaveFiles, TheFirstFrameReadsTheFilesIntoTheLiveRecords) {
    WriteText(dataDir / "dataGame.sav", Fixture("dataGame.sav"));
    WriteText(dataDir / "dataPlayer.sav", Fixture("dataPlayer.sav"));
    WriteText(dataDir / "dataSetting.sav", R"({"Music": 0.25, "Sound": 0.75, "BgmIndex": 4})");
    SaveLoadManager& m = StartManager();
    EXPECT_EQ(m.gameData().SaveLevel, "Level1");
    EXPECT_EQ(m.gameData().PlayerPosition.y, -1.25f);
    EXPECT_EQ(m.playerData().BugLogCount, 3);
    EXPECT_EQ(m.playerData().GetAbilities().size(), 1u);
    EXPECT_EQ(m.settingData().Music, 0.25f);
    EXPECT_EQ(m.settingData().BgmIndex, 4);
    EXPECT_TRUE(Lines(LogLevel::Error).empty());
}

TEST_F(SaveFiles, LoadReturnsTheRecordWithoutStoringIt) {
    SaveLoadManager& m = StartManager();
    // Written after the first frame, so the live record was made without it. LoadPlayer then
    // returns 3 from the file while playerData() stays at 0.
    WriteText(dataDir / "dataPlayer.sav", Fixture("dataPlayer.sav"));
    auto read = m.LoadPlayer();
    EXPECT_EQ(read->BugLogCount, 3);
    EXPECT_EQ(m.playerData().BugLogCount, 0);
}

TEST_F(SaveFiles, EachWriteReplacesItsOwnFileInTheSaveFormat) {
    SaveLoadManager& m = StartManager();
    m.SavePlayer();
    EXPECT_EQ(Saved("dataPlayer.sav"), Fixture("newPlayer.sav"));
    EXPECT_EQ(DataFiles(), std::vector<std::string>{"dataPlayer.sav"});

    // These values rebuild the same fixture that the loading tests read, which holds reading and
    // writing to one format. A trap's key is made of a name and a position with two decimals, so
    // both are part of the saved text.
    m.gameData().SaveLevel = "Level1";
    m.gameData().PlayerPosition = {3.5f, -1.25f, 0.0f};
    m.gameData().SetTrap("ControlButton(12.50, -3.00, 0.00)", std::make_shared<game::TrapData>(true));
    m.gameData().SetTrap("SavePoint(4.00, -2.00, 0.00)", std::make_shared<game::TrapData>(false));
    m.Save();
    EXPECT_EQ(Saved("dataGame.sav"), Fixture("dataGame.sav"));

    m.settingData().Sound = 0.5f;
    m.SaveSetting();
    EXPECT_EQ(Saved("dataSetting.sav"), Fixture("dataSetting.sav"));
    // A second save of a changed record must replace the first: LoadSetting goes back to the file
    // and has to find 0.25, not 0.5.
    m.settingData().Sound = 0.25f;
    m.SaveSetting();
    EXPECT_EQ(m.LoadSetting()->Sound, 0.25f);
    EXPECT_EQ(DataFiles(), (std::vector<std::string>{"dataGame.sav", "dataPlayer.sav", "dataSetting.sav"}));
    EXPECT_TRUE(Lines(LogLevel::Error).empty());
}

// One kind of damage: the text put into the file, and a piece of text that the logged error must
// contain.
struct BadFile {
    const char* file;
    std::string text;
    const char* reason;
};

TEST_F(SaveFiles, ADamagedFileIsKeptAsideLoggedAndReplacedByAFreshRecord) {
    // Cutting the good file off after 90 characters leaves a JSON object that is never closed.
    const std::string truncated = Fixture("dataGame.sav").substr(0, 90);
    // Broken syntax is reported as invalid JSON, while valid JSON with a value of the wrong type
    // must name the field, as with BgmIndex set to true. A bare null parses but holds no record,
    // so it has its own reason.
    const BadFile cases[] = {
        {"dataGame.sav", "", "empty"},
        {"dataGame.sav", truncated, "not valid JSON"},
        {"dataGame.sav", R"({"PlayerPosition": [1, 2, 3]})", "PlayerPosition"},
        {"dataPlayer.sav", "null", "null"},
        {"dataPlayer.sav", "{\"BugLogCount\": \"three\"}", "BugLogCount"},
        {"dataPlayer.sav", "\x89PNG\r\n", "not valid JSON"},
        {"dataSetting.sav", "{\"Music\": 1.0,", "not valid JSON"},
        {"dataSetting.sav", R"({"BgmIndex": true})", "BgmIndex"},
    };
    for (const BadFile& c : cases) {
        SCOPED_TRACE(std::string(c.file) + ": " + c.text);
        // GoogleTest runs this pair once around the whole test, not per case. Without the calls
        // here, files and error lines of one case would carry over, and the check for exactly one
        // error would fail in the second.
        TearDown();
        SetUp();
        WriteText(dataDir / "dataSetting.sav", R"({"Music": 0.25, "Sound": 0.75, "BgmIndex": 4})");
        WriteText(dataDir / "dataPlayer.sav", Fixture("dataPlayer.sav"));
        WriteText(dataDir / "dataGame.sav", Fixture("dataGame.sav"));
        // Overwrites just one of the three good files, so the other two must still load normally
        // beside it.
        WriteText(dataDir / c.file, c.text);
        // With the first number already taken, the damaged file has to move to .corrupt-2 and
        // leave the older copy as it was.
        WriteText(dataDir / (std::string(c.file) + ".corrupt-1"), "an older damaged copy");

        SaveLoadManager& m = StartManager();
        const auto errors = Lines(LogLevel::Error);
        // An ASSERT, because the lines below index errors[0].
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find((dataDir / c.file).string()), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(c.reason), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(std::string(c.file) + ".corrupt-2"), std::string::npos) << errors[0];
        EXPECT_EQ(ReadText(dataDir / (std::string(c.file) + ".corrupt-2")), c.text);
        EXPECT_EQ(ReadText(dataDir / (std::string(c.file) + ".corrupt-1")), "an older damaged copy");
        EXPECT_FALSE(fs::exists(dataDir / c.file));
        EXPECT_EQ(Count(LogLevel::Info, "Done"), 3); // the game goes on through all three files

        const std::string file = c.file;
        // Only the damaged file's record falls back to defaults. With a bad dataPlayer.sav,
        // BugLogCount is 0 while SaveLevel is set and Music is 0.25.
        EXPECT_EQ(m.gameData().SaveLevel.has_value(), file != "dataGame.sav");
        EXPECT_EQ(m.playerData().BugLogCount, file == "dataPlayer.sav" ? 0 : 3);
        EXPECT_EQ(m.settingData().Music, file == "dataSetting.sav" ? 1.0f : 0.25f);

        // Once the damaged file is out of the way, saving under its name works again and must not
        // touch the copy set aside.
        m.Save();
        m.SavePlayer();
        m.SaveSetting();
        EXPECT_TRUE(SavedExists(c.file));
        EXPECT_EQ(ReadText(dataDir / (std::string(c.file) + ".corrupt-2")), c.text);
    }
}

TEST_F(SaveFiles, AFileThatCannotBeReadIsLeftAloneAndNeverWrittenOver) {
    // A directory under the file's name makes the read itself fail, unlike damaged content. There
    // is nothing to judge as corrupt, so it is not renamed, and later saves of that record are
    // refused.
    fs::create_directory(dataDir / "dataPlayer.sav");
    SaveLoadManager& m = StartManager();
    EXPECT_EQ(Count(LogLevel::Error, (dataDir / "dataPlayer.sav").string()), 1);
    EXPECT_EQ(m.playerData().BugLogCount, 0);
    m.SavePlayer();
    EXPECT_EQ(Count(LogLevel::Error, "Not saving"), 1);
    EXPECT_TRUE(fs::is_directory(dataDir / "dataPlayer.sav"));
    EXPECT_EQ(m.settingData().Music, 1.0f);
}

TEST_F(SaveFiles, AFailedWriteLogsAnErrorNamingTheFileAndTheGameGoesOn) {
    SaveLoadManager& m = StartManager();
    // Made after the first frame, so the load met no obstacle and the save is attempted, unlike in
    // the test above.
    fs::create_directory(dataDir / "dataGame.sav"); // the rename over it must fail
    m.gameData().SaveLevel = "Level2";
    m.Save();
    // The error is logged when the queued write runs, so the queue must be emptied before the log
    // is read.
    FlushWrites();
    const auto errors = Lines(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find((dataDir / "dataGame.sav").string()), std::string::npos) << errors[0];
    EXPECT_TRUE(fs::is_directory(dataDir / "dataGame.sav"));
    EXPECT_EQ(DataFiles(), std::vector<std::string>{"dataGame.sav"}); // no temporary left behind
    m.SavePlayer();
    EXPECT_TRUE(SavedExists("dataPlayer.sav"));
}

TEST_F(SaveFiles, ClearDataDeletesTheFilesPresentAndReplacesTheRecordsWithoutWriting) {
    SaveLoadManager& m = StartManager();
    game::PlayerData* before = &m.playerData();
    m.ClearData(); // none present: nothing to delete, records still replaced
    // ClearData puts a new object in place instead of resetting fields, so a reference taken
    // earlier no longer refers to the live record. Fetch it again after a clear.
    EXPECT_NE(&m.playerData(), before);
    EXPECT_TRUE(DataFiles().empty());

    m.playerData().BugLogCount = 4;
    m.settingData().Music = 0.5f;
    m.gameData().SaveLevel = "Level4";
    m.SavePlayer();
    m.SaveSetting();
    m.Save();
    // Copies set aside from damaged files are not save files, and a clear must leave them.
    WriteText(dataDir / "dataGame.sav.corrupt-1", "kept");
    m.ClearData();
    EXPECT_EQ(DataFiles(), std::vector<std::string>{"dataGame.sav.corrupt-1"});
    EXPECT_EQ(m.playerData().BugLogCount, 0);
    EXPECT_EQ(m.settingData().Music, 1.0f);
    EXPECT_FALSE(m.gameData().SaveLevel.has_value());
    EXPECT_TRUE(Lines(LogLevel::Error).empty());
}

TEST_F(SaveFiles, ClearDataDropsTheQueuedWritesSoThatNoneBringsAFileBack) {
    bb::EngineConfig config;
    // The delay keeps writes pending long enough for ClearData to meet both one in progress and
    // others still waiting. Either sort could otherwise recreate a file after its deletion.
    config.files.write = [](const fs::path& path, std::string_view bytes) {
        std::this_thread::sleep_for(std::chrono::milliseconds(30)); // a busy disk
        return bb::WriteFileAtomic(path, bytes);
    };
    // Built by hand because StartManager takes no configuration.
    engine = std::make_unique<bb::Engine>(config);
    manager = engine->CreateObject("SaveLoadManager")->AddComponent<SaveLoadManager>();
    Step();
    manager->SavePlayer(); // a new record
    FlushWrites();
    manager->playerData().BugLogCount = 4;
    manager->SavePlayer(); // under way when the reset comes
    manager->SaveSetting();
    manager->Save();
    manager->ClearData();
    EXPECT_TRUE(DataFiles().empty());

    // The cleared record produces the same text as the first save. A writer that skips text equal
    // to what it last wrote would leave the file missing here.
    manager->SavePlayer(); // the same text as the first write: written again all the same
    EXPECT_EQ(Saved("dataPlayer.sav"), Fixture("newPlayer.sav"));
}

// SavePlayer only queues its write, so LoadPlayer must take a pending one into account. No file
// existed before, so reading too early could not give 9.
TEST_F(SaveFiles, AReadSeesTheWriteAskedForJustBefore) {
    SaveLoadManager& m = StartManager();
    m.playerData().BugLogCount = 9;
    m.SavePlayer();
    EXPECT_EQ(m.LoadPlayer()->BugLogCount, 9);
}

// The HUD's counter also notes how far the start-game handler had got when it was set.
class OrderedHud : public gametest::FakeHud {
    BB_COMPONENT(OrderedHud)
public:
    // Must be set before the first count is shown, since calling an empty std::function throws.
    std::function<std::string()> progress;
    std::vector<std::string> seen;
    void SetBugLogCountText(int count) override {
        FakeHud::SetBugLogCountText(count);
        seen.push_back(progress());
    }
};

TEST_F(SaveFiles, EveryStartGameEventHandsTheLiveRecordsOnInOrder) {
    WriteText(dataDir / "dataGame.sav", Fixture("dataGame.sav"));
    WriteText(dataDir / "dataPlayer.sav", Fixture("dataPlayer.sav"));
    const std::string setting = R"({"Music": 0.25, "Sound": 0.75, "BgmIndex": 4})";
    WriteText(dataDir / "dataSetting.sav", setting);
    bb::Engine& e = MakeEngine();
    auto* players = e.CreateObject("PlayerManager")->AddComponent<game::PlayerManager>();
    bb::SceneObject* character = e.CreateObject("Player");
    character->SetParent(&players->object(), false);
    players->player = character->AddComponent<game::Player>();
    bb::SceneObject* audioObject = e.CreateObject("AudioManager");
    audioObject->SetActive(false); // the sources go in before its Awake lists them
    auto* audio = audioObject->AddComponent<game::AudioManager>();
    audio->_bgmStart = e.CreateObject("Music")->AddComponent<bb::AudioSource>();
    audio->_soundDie = e.CreateObject("Sound")->AddComponent<bb::AudioSource>();
    audioObject->SetActive(true);
    auto* ui = e.CreateObject("UIManager")->AddComponent<game::UIManager>();
    auto* hud = e.CreateObject("MainUI")->AddComponent<OrderedHud>();
    ui->mainUI = hud;
    // Captures locals of this test by reference, so it may only be called while the test body
    // runs. It records the position and volume at the moment the count is set, which turns the
    // handler's order into a text to compare.
    hud->progress = [&] {
        const bb::Vec3 p = character->transform().localPosition();
        return fmt::format("player at {} {} {}, music {}, loaded {}", p.x, p.y, p.z,
                           audio->_bgmStart->volume(), audio->Load);
    };
    manager = e.CreateObject("SaveLoadManager")->AddComponent<SaveLoadManager>();
    Step();
    SaveLoadManager& m = *manager;
    // Back at the origin, so that 3.5, -1.25 afterwards can only come from the handler.
    character->transform().SetLocalPosition({});

    game::EventHandler::CallStartGameEvent();
    EXPECT_EQ(hud->seen, std::vector<std::string>{"player at 3.5 -1.25 0, music 1, loaded false"})
        << "the character placed first, the volumes after the HUD";
    EXPECT_EQ(hud->shown, std::vector{game::AbilityType::Teleport}) << "the saved ability learned";
    EXPECT_FLOAT_EQ(audio->_bgmStart->volume(), 0.25f);
    EXPECT_FLOAT_EQ(audio->_soundDie->volume(), 0.75f);
    EXPECT_TRUE(audio->Load);
    EXPECT_EQ(ReadText(dataDir / "dataSetting.sav"), setting) << "the volumes are not saved";
    EXPECT_EQ(Count(LogLevel::Info, "Start Game"), 1);

    // Changed in memory and not saved. The second count of 7 therefore shows that the event hands
    // on the live record, not the file, which still says 3.
    m.playerData().BugLogCount = 7;
    character->transform().SetLocalPosition({});
    game::EventHandler::CallStartGameEvent();
    EXPECT_EQ(hud->counts, (std::vector{3, 7})) << "the live record";
    EXPECT_EQ(character->transform().localPosition(), (bb::Vec3{3.5f, -1.25f, 0}));

    // Disabling must end the subscription, so the count stays at 2 and the character at the
    // origin. Enabling adds it back once: a double subscription would give 4 counts, not 3.
    m.SetEnabled(false);
    character->transform().SetLocalPosition({});
    game::EventHandler::CallStartGameEvent();
    EXPECT_EQ(hud->counts.size(), 2u);
    EXPECT_EQ(character->transform().localPosition(), (bb::Vec3{}));
    m.SetEnabled(true);
    game::EventHandler::CallStartGameEvent();
    EXPECT_EQ(hud->counts.size(), 3u);
}

// The second manager's object is gone after the first frame, and a single Done line shows that it
// loaded nothing.
TEST_F(SaveFiles, ADuplicateManagerNeitherReadsNorListens) {
    bb::Engine& e = MakeEngine();
    auto* first = e.CreateObject("A")->AddComponent<SaveLoadManager>();
    e.CreateObject("B")->AddComponent<SaveLoadManager>();
    Step();
    EXPECT_TRUE(first->Loaded());
    EXPECT_EQ(e.Find("B"), nullptr);
    EXPECT_EQ(Count(LogLevel::Info, "Load GameData Done"), 1);
    // The one handler left is the first manager's; one left by B would outlive its object.
    EXPECT_EQ(game::EventHandler::StartGameEvent.Count(), 1u);
}

} // namespace
