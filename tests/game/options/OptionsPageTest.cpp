// The options in a running game: options.json read at start and written on a change (a damaged one
// kept aside), the Options page's rebinding with the character following it, its conflict swap and
// reset, the page owning the keys, and a gamepad coming and going in play.
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "game/dialogue/DialogueManager.h"
#include "game/options/GameOptions.h"
#include "game/options/OptionsFile.h"
#include "game/options/OptionsStore.h"
#include "game/ui/HudFixture.h"
#include "game/ui/OptionsUI.h"
#include "game/ui/SettingUI.h"

namespace {

using game::Options;
using game::OptionsUI;
namespace fs = std::filesystem;

// Works the page the way a player does, with input events and frames between them, and judges the
// result by the options, the saved file and how far the character walks. The helpers need a loaded
// game: Load is enough for the page, while walking needs Play.
class OptionsPageTest : public gametest::HudFixture {
protected:
    // The result of Find is used without a check, so call this only once the game is loaded.
    OptionsUI& Page() const { return *OptionsUI::Find(); }
    float PlayerX() const { return game::PlayerManager::Instance()->player->transform().position().x; }
    // Holds `key` for `frames` frames and returns how far the character went along x.
    float Walk(const char* key, int frames = 30) {
        // A conversation would hold the character still and make a working key look dead.
        EndConversations();
        const float from = PlayerX();
        input->Inject({bb::InputEventType::KeyDown, key});
        Step(frames);
        input->Inject({bb::InputEventType::KeyUp, key});
        // These frames count in the distance too. They let the character slow down after the key
        // goes up, so one walk does not run into the next measurement.
        Step(20);
        return PlayerX() - from;
    }
    // Starts the wait for a new input on the page and presses `key` (a key or "pad:NAME").
    void RebindWith(const char* action, bool keyboard, std::string key) {
        // `keyboard` picks the slot to fill and is independent of the kind of input that is then
        // pressed.
        Page().BeginRebind(*game::GameActions::Find(action), keyboard);
        Step();
        const bool pad = key.starts_with("pad:");
        // The event wants the bare button name: "pad:x" is sent as a pad button "x".
        if (pad) key = key.substr(4);
        input->Inject({pad ? bb::InputEventType::PadButtonDown : bb::InputEventType::KeyDown, key});
        Step();
        // Press and release fall in different frames, so the page sees the input held for one
        // frame, and nothing stays down for the steps that follow.
        input->Inject({pad ? bb::InputEventType::PadButtonUp : bb::InputEventType::KeyUp, key});
        Step();
    }
    std::string DataText(const char* name) { return Saved(name); }
    // Ends the conversations under way (the opening one, one a room starts), so the character can walk.
    void EndConversations() {
        // Ending one conversation may lead to another, so the loop looks again after five frames.
        // It gives up after 20 rounds, 100 frames in all, instead of hanging.
        for (int i = 0; i < 20 && game::DialogueManager::Instance()->isSpeak; ++i) {
            game::DialogueManager::Instance()->EndedDialogue();
            Step(5);
        }
        // A failed assertion here leaves only this helper; the calling test goes on and reports
        // its own failures as well.
        ASSERT_FALSE(game::DialogueManager::Instance()->isSpeak);
    }
    void PlayFree() {
        Play();
        EndConversations();
    }
};

TEST_F(OptionsPageTest, AChangeIsWrittenAndReadAtTheNextStart) {
    Load();
    EXPECT_FALSE(SavedExists("options.json")) << "nothing written before a change";
    Options().invincible = true;
    Options().bindings["Jump"] = {"key:w", "pad:a"};
    // Setting the fields alone writes nothing; this call is what brings the file about.
    game::OptionsChanged();
    const std::string text = Saved("options.json");
    EXPECT_EQ(text, game::OptionsFile::Write(Options()));

    // The order matters: the quit writes the options as they are then, so clearing them first
    // would put the defaults in the file that the next start reads.
    engine.reset(); // the game quits (and writes its options once more)
    Options() = game::GameOptions{};
    Load(); // a new process's start on the same data folder
    EXPECT_TRUE(Options().invincible);
    EXPECT_EQ(Options().bindings.at("Jump"), (std::vector<std::string>{"key:w", "pad:a"}));
    // W jumps only through the file, as the options in memory were cleared before the start.
    input->Inject({bb::InputEventType::KeyDown, "w"});
    Step();
    EXPECT_TRUE(bb::Input::GetButtonDown("Jump")) << "the rebinding is applied at start";
    // Quit leaves the engine object in place, so its file counts can still be read, which a reset
    // would not allow. The counts belong to this second engine and do not include the write of the
    // first.
    engine->Quit();
    EXPECT_EQ(engine->files().stats().written, 0u) << "the unchanged options are not written back at quit";
    // Together with the zero above this shows that the quit did ask for a write, and that the
    // write was dropped because nothing had changed.
    EXPECT_GE(engine->files().stats().skipped, 1u);
}

TEST_F(OptionsPageTest, ADamagedFileIsKeptAsideAndTheDefaultsUsed) {
    // The file has to be there before Load, which reads it. It is valid JSON with a string where
    // true or false belongs, so the damage lies in the member and not in the syntax.
    gametest::WriteText(dataDir / "options.json", "{\"invincible\": \"yes\"}");
    Options().invincible = true; // left from elsewhere: the start replaces it
    Load();
    EXPECT_FALSE(Options().invincible);
    EXPECT_EQ(Count(bb::LogLevel::Error, "Options file"), 1);
    EXPECT_EQ(Count(bb::LogLevel::Error, "invincible: expected true or false"), 1);
    EXPECT_EQ(DataText("options.json.corrupt-1"), "{\"invincible\": \"yes\"}");
    // The damaged file was moved, not copied: its text is under the new name and the old name is
    // free.
    EXPECT_FALSE(SavedExists("options.json"));
    Options().showTimer = true;
    game::OptionsChanged();
    EXPECT_NE(Saved("options.json").find("\"showTimer\": true"), std::string::npos) << "a fresh file";
}

TEST_F(OptionsPageTest, AFileThatCannotBeReadIsNeverWrittenOver) {
    // A folder with something in it stands where the file should be: the name exists but cannot be
    // read as text, which is a different case from a file that is absent or damaged.
    fs::create_directories(dataDir / "options.json" / "inside");
    Load();
    EXPECT_EQ(Count(bb::LogLevel::Error, "Cannot read options file"), 1);
    Options().showInputs = true;
    game::OptionsChanged();
    // Waits for pending writes, so that the log and the disk are looked at after the last attempt.
    FlushWrites();
    EXPECT_EQ(Count(bb::LogLevel::Error, "Not writing"), 1);
    EXPECT_TRUE(fs::is_directory(dataDir / "options.json" / "inside"));
    EXPECT_TRUE(Options().showInputs) << "the change lasts for the run";
}

TEST_F(OptionsPageTest, SwappingTheWalkKeysTurnsTheCharacterRound) {
    PlayFree();
    // Shows that D walks right to begin with, so the turn seen later comes from the swap.
    ASSERT_GT(Walk("d"), 0.5f);
    Page().Show();
    Step();
    // A belonged to WalkLeft, so WalkLeft gets WalkRight's D in exchange. Just the first key of
    // each list moves; the arrow keys and the d-pad stay where they were.
    RebindWith("WalkRight", true, "a");
    EXPECT_EQ(Page().status(), "「向右走」已设为 A；原按键已换给「向左走」");
    EXPECT_EQ(Options().bindings.at("WalkLeft"),
              (std::vector<std::string>{"key:d", "key:left", "pad:dpleft"}));
    EXPECT_EQ(Options().bindings.at("WalkRight"),
              (std::vector<std::string>{"key:a", "key:right", "pad:dpright"}));
    // The page keeps the keys to itself while it is shown, so it is hidden before each walk.
    Page().Hide();
    Step();
    EXPECT_GT(Walk("a"), 0.5f) << "A walks right now";
    EXPECT_LT(Walk("d"), -0.5f) << "and D walks left";
    EXPECT_NE(Saved("options.json").find("\"WalkRight\""), std::string::npos);

    Page().Show();
    Step();
    Page().ResetClick();
    // A reset empties the map instead of filling in the defaults; an action without an entry uses
    // its default inputs.
    EXPECT_TRUE(Options().bindings.empty());
    Page().Hide();
    Step();
    EXPECT_GT(Walk("d"), 0.5f) << "back to the defaults";
}

TEST_F(OptionsPageTest, ThePageOwnsTheKeysAndEscapeCancelsAWaitThenClosesIt) {
    PlayFree();
    // The page is opened from the settings panel, not with Show, because the test ends by checking
    // that closing it leads back there.
    hud->ShowSetting(true);
    Step(15);
    Object("setting-options")->GetComponent<bb::Button>()->Press();
    Step();
    ASSERT_TRUE(Page().isShown());
    EXPECT_NEAR(Walk("d"), 0.0f, 1e-3f) << "no key reaches the character";

    // The wait is for a pad button, and a key of the keyboard still cancels it.
    Page().BeginRebind(*game::GameActions::Find("Jump"), false);
    Step();
    Tap("escape");
    EXPECT_EQ(Page().waitingFor(), nullptr);
    EXPECT_EQ(Page().status(), "已取消");
    EXPECT_TRUE(Page().isShown()) << "the first Escape ends the wait only";
    // Escape was taken as the cancel and not stored as an input.
    EXPECT_TRUE(Options().bindings.empty());
    Tap("escape");
    EXPECT_FALSE(Page().isShown());
    EXPECT_TRUE(hud->settingUI->isShown()) << "back on the settings panel";
    // The settings panel is still open during this walk, so it was the options page alone that
    // held the keys back.
    EXPECT_GT(Walk("d"), 0.5f) << "the keys are the game's again";
}

TEST_F(OptionsPageTest, KeysPressedOnThePageDoNotAdvanceAConversation) {
    Play(); // the opening conversation is under way
    auto* dialogue = game::DialogueManager::Instance();
    ASSERT_TRUE(dialogue->isSpeak);
    // The line number is compared as well as isSpeak, since a conversation that moved on one line
    // would still be under way.
    const int line = dialogue->currentLineIndex;
    Page().Show();
    Step();
    // Space is among these because it is the jump key by default, and W, X and the arrows are
    // other keys a player may press on the page.
    for (const char* key : {"down", "x", "space", "w", "up"})
        Tap(key);
    EXPECT_TRUE(Page().isShown());
    EXPECT_TRUE(dialogue->isSpeak);
    EXPECT_EQ(dialogue->currentLineIndex, line);
}

TEST_F(OptionsPageTest, TheHudsKeyHintsFollowTheAbilitysKey) {
    Play();
    // The text is read anew at each call, so one name serves before and after a rebinding.
    auto hint = [&](const char* id) { return Object(id)->GetComponent<bb::Text>()->text; };
    EXPECT_EQ(hint("hud-teleport-f-label"), "F");
    Page().Show();
    Step();
    RebindWith("Ability", true, "g");
    for (const char* id : {"hud-teleport-f-label", "hud-clone-f-label"})
        EXPECT_EQ(hint(id), "G") << id;
    ui->ShowPluginBtn(game::AbilityType::Sacle); // a button shown later starts with the key of now
    Step();
    EXPECT_EQ(hint("hud-scale-f-label"), "G");
    // The hints go back to F without the page being closed or a further frame run.
    Page().ResetClick();
    EXPECT_EQ(hint("hud-clone-f-label"), "F");
}

TEST_F(OptionsPageTest, APadButtonRebindsThePadSlotAndSwaps) {
    Play();
    Page().Show();
    Step();
    // X was the ability's button and A the jump's, so the two change places. Both keyboard keys,
    // Space and F, stay as they were, since the pad slot alone was asked for.
    RebindWith("Jump", false, "pad:x");
    EXPECT_EQ(Options().bindings.at("Jump"), (std::vector<std::string>{"key:space", "pad:x"}));
    EXPECT_EQ(Options().bindings.at("Ability"), (std::vector<std::string>{"key:f", "pad:a"}));
}

TEST_F(OptionsPageTest, FromTheMenuEachOptionRowSetsItsFieldAndTheFileFollows) {
    Load();
    Object("options")->GetComponent<bb::Button>()->Press(); // the menu's button
    Step();
    ASSERT_TRUE(Page().isShown());
    EXPECT_EQ(ui->object().GetComponent<bb::Canvas>()->sortingOrder, 2) << "over the menu";
    std::vector<bb::Button*> buttons;
    Page().object().GetComponentsInChildren(buttons, true);
    ASSERT_GE(buttons.size(), 7u);
    // The option rows come first, in GameOptions' order.
    for (int i = 0; i < 7; ++i)
        buttons[static_cast<std::size_t>(i)]->Press();
    // A reference, not a copy, so the later presses show through it.
    const game::GameOptions& o = Options();
    EXPECT_FLOAT_EQ(o.gameSpeed, 0.9f);
    EXPECT_TRUE(o.invincible && o.infiniteJump && o.reducedFlashing && o.showTimer && o.showInputs);
    EXPECT_EQ(o.language, game::GameLanguage::English);
    EXPECT_EQ(Saved("options.json"), game::OptionsFile::Write(o));
    // From 90% the four presses give 80, 70, 60 and 50; the fifth, below, finds no lower step and
    // wraps round.
    for (int i = 0; i < 4; ++i)
        buttons[0]->Press();
    EXPECT_FLOAT_EQ(o.gameSpeed, 0.5f) << "down to 50% in steps of 10";
    buttons[0]->Press();
    EXPECT_FLOAT_EQ(o.gameSpeed, 1.0f) << "then round to 100%";

    Tap("backspace"); // Back
    EXPECT_FALSE(Page().isShown());
    // The order was raised to 2 to get over the menu and must drop again, or the HUD would stay
    // above it.
    EXPECT_EQ(ui->object().GetComponent<bb::Canvas>()->sortingOrder, 0);
}

TEST_F(OptionsPageTest, TheKeyboardSlotTakesTheRightAndMiddleMouseButtons) {
    Load();
    Page().Show();
    Step();
    Page().BeginRebind(*game::GameActions::Find("SwitchAxis"), true);
    Step();
    // A left click has to keep working the page's own buttons, so it is passed over and the wait
    // goes on.
    input->Inject({bb::InputEventType::MouseDown, "left"});
    Step();
    input->Inject({bb::InputEventType::MouseUp, "left"});
    Step();
    EXPECT_NE(Page().waitingFor(), nullptr) << "the left button stays the pointer's";
    // The press alone settles the binding; no release is sent before the options are checked.
    input->Inject({bb::InputEventType::MouseDown, "middle"});
    Step();
    EXPECT_EQ(Options().bindings.at("SwitchAxis"),
              (std::vector<std::string>{"mouse:middle", "pad:rightshoulder"}));
}

TEST_F(OptionsPageTest, APadPulledOutInPlayOpensTheSettingsAndReleasesItsButtons) {
    Play();
    input->Inject({bb::InputEventType::PadAdded, ""});
    // The button is never released by an event: the pad goes away with it held, which is the case
    // being tested.
    input->Inject({bb::InputEventType::PadButtonDown, "dpright"});
    Step(10);
    EXPECT_GT(bb::Input::GetAxis("Horizontal"), 0.0f);
    // Taken before the pad is removed. Eleven frames of 0.02 s follow, about 0.22 s of game time,
    // well over the 0.1 asked for; a paused game would add nothing.
    const double before = bb::Time::time();
    input->Inject({bb::InputEventType::PadRemoved, ""});
    Step();
    EXPECT_TRUE(hud->settingUI->isShown());
    EXPECT_EQ(Count(bb::LogLevel::Info, "Gamepad disconnected in play"), 1);
    Step(10);
    // The raw axis has no smoothing, so exactly zero can be expected.
    EXPECT_EQ(bb::Input::GetAxisRaw("Horizontal"), 0.0f) << "the d-pad is not left held";
    EXPECT_GT(bb::Time::time(), before + 0.1) << "the game does not pause";

    // Plugged in again: its buttons count at once.
    input->Inject({bb::InputEventType::PadAdded, ""});
    input->Inject({bb::InputEventType::PadButtonDown, "start"});
    Step();
    EXPECT_FALSE(hud->settingUI->isShown()) << "Start closes the panel as ever";
}

TEST_F(OptionsPageTest, APadPulledOutInTheMenuOpensNothing) {
    Load();
    input->Inject({bb::InputEventType::PadRemoved, ""});
    Step(5);
    // The same event opens the panel in play, so it is being in a chapter that decides.
    EXPECT_FALSE(hud->settingUI->isShown());
}

} // namespace
