/*
 * Plays conversations through the dialogue manager and checks when lines complete and advance,
 * when the callback runs, when a key is recorded as read and when the player is frozen and
 * released. Tests add groups, start one by its key, then inject presses and step frames. The cases
 * grow from a single conversation to ones that cut into each other, where the cut one waits and
 * later plays again from its first line. Others cover what hiding the panel and changing scene do
 * to waiting conversations, and how empty groups, unknown keys and repeated keys behave.
 */
#include "DialogueFixture.h"
#include "engine/input/Input.h"
#include "game/boss/BossAnimation.h"
#include "game/dialogue/DialogueGroupFile.h"
#include "game/framework/EventHandler.h"
#include "game/player/PlayerManager.h"
#include "game/player/PlayerMovement.h"

#include <functional>
#include <utility>

using game::SpeakerGroupKey;

// Starts GameStart on the first key that goes down, earlier in the frame than the manager's update.
struct StartOnKey : bb::Component {
    BB_COMPONENT(StartOnKey)
    game::DialogueManager* manager = nullptr;
    // Limits the component to one start, so later presses in the test belong to the manager alone.
    bool started = false;
    // A lower order updates earlier, so the conversation is already running when the manager looks
    // at the very key press that started it.
    static void Describe(bb::TypeInfo<StartOnKey>& t) { t.Order(-100); }

protected:
    void Update() override {
        if (started || !bb::Input::AnyKeyDown()) return;
        started = true;
        manager->StartDialogue(SpeakerGroupKey::GameStart, nullptr);
    }
};
BB_REGISTER_COMPONENT(StartOnKey)

namespace {

class DialogueManagerTest : public dialoguetest::DialogueFixture {
protected:
    // A player manager with its character, which a conversation freezes.
    void SetUp() override {
        // The base has to run first, since it makes the engine and the dialogue manager used from
        // here on.
        DialogueFixture::SetUp();
        auto* players = engine->CreateObject("PlayerManager")->AddComponent<game::PlayerManager>();
        bb::SceneObject* character = engine->CreateObject("Player");
        character->SetParent(&players->object(), false);
        movement = character->AddComponent<game::PlayerMovement>();
        players->player = character->AddComponent<game::Player>();
        Step(); // the manager's first frame puts the character away until a game starts
    }
    // The freeze is read from the movement component, the place where a conversation's hold on the
    // player becomes visible.
    bool Frozen() const { return movement->IsStopMove; }
    // Asks the player record in memory, whereas SavedPlayer reads the file. A finished
    // conversation has to reach both.
    bool Seen(SpeakerGroupKey key) { return saves->playerData().HasDialogues(key); }
    std::string SavedPlayer() { return Saved("dataPlayer.sav"); }

    // Filled by callbacks with the state they saw when they ran, which is no longer visible once
    // Press returns.
    std::vector<std::string> events;
    game::PlayerMovement* movement = nullptr;
};

TEST_F(DialogueManagerTest, TheFirstPressCompletesALineTheNextMovesOnAndTheLastEndsTheConversation) {
    AddGroup(SpeakerGroupKey::FirstSavePoint, Group({"第一句话", "second"}));
    int calls = 0;
    manager->StartDialogue(SpeakerGroupKey::FirstSavePoint, [&] { ++calls; });
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_TRUE(Frozen());
    // No frame has been stepped yet: the first character is written by the start itself.
    EXPECT_EQ(Shown(), "第");
    EXPECT_EQ(Count(bb::LogLevel::Info, "SOUND_DIALOGUE"), 1);

    Press();
    EXPECT_EQ(Shown(), "第一句话") << "completed";
    EXPECT_EQ(manager->currentLineIndex, 0);
    Press();
    EXPECT_EQ(manager->currentLineIndex, 1);
    EXPECT_EQ(Shown(), "s") << "the press that moved on is not also counted against the new line";
    // Lets the six characters of "second" type out, so the tap below finds a finished last line
    // and ends the conversation instead of completing the line.
    Step(10);
    EXPECT_FALSE(typewriter->IsTyping());
    EXPECT_TRUE(manager->isSpeak);
    // A tap counts as a press (the only way to advance on a phone).
    input->Inject({bb::InputEventType::TouchDown, "", 100, 100, 0});
    Step();
    EXPECT_FALSE(manager->isSpeak);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(Frozen());
    EXPECT_TRUE(Seen(SpeakerGroupKey::FirstSavePoint));
    // FirstSavePoint is stored as the number 2. Looking in the file shows that the end of the
    // conversation also saved the record, not just changed it in memory.
    EXPECT_NE(SavedPlayer().find("\"Dialogues\": [\n    2\n  ]"), std::string::npos) << SavedPlayer();
    Press();
    EXPECT_EQ(calls, 1) << "an ended conversation takes no more presses";
}

TEST_F(DialogueManagerTest, ThePressOfTheFrameAConversationStartsInDoesNotAdvanceIt) {
    AddGroup(SpeakerGroupKey::GameStart, Group({"abc"}));
    // Runs before the manager in the frame, as Enter on the focused New game button does.
    engine->CreateObject("starter")->AddComponent<StartOnKey>()->manager = manager;
    // One frame holds it all: the key goes down, the starter begins the conversation, and the
    // manager then updates with the key still reported as down. Without a guard that press would
    // complete "abc" at once.
    Press("return");
    ASSERT_TRUE(manager->isSpeak);
    EXPECT_TRUE(typewriter->IsTyping()) << "the starting press did not complete the line";
    Press("return");
    EXPECT_FALSE(typewriter->IsTyping()) << "a press in a later frame counts";
}

TEST_F(DialogueManagerTest, ACallbackRunsAfterThePanelHidesAndBeforeTheKeyIsRecordedOrThePlayerUnfrozen) {
    AddGroup(SpeakerGroupKey::BossDie, Group({"x"}));
    // The callback sees a half-finished end: the panel is already hidden, but the key is not yet
    // recorded and the player is still frozen. Code run from a callback can rely on this order, so
    // changing it changes what such code sees.
    manager->StartDialogue(SpeakerGroupKey::BossDie, [&] {
        events.push_back(std::string("callback panel=") + (panel->activeSelf() ? "shown" : "hidden") +
                         " seen=" + (Seen(SpeakerGroupKey::BossDie) ? "yes" : "no") +
                         " frozen=" + (Frozen() ? "yes" : "no"));
    });
    // The single character and the wait after it are over within three frames, so one press is
    // enough to end the conversation.
    Step(3);
    Press();
    EXPECT_EQ(events, (std::vector<std::string>{"callback panel=hidden seen=no frozen=yes"}));
    EXPECT_FALSE(Frozen());
    EXPECT_TRUE(Seen(SpeakerGroupKey::BossDie));
    // The stored callback is cleared once it has run, so it cannot run again at the end of a later
    // conversation.
    EXPECT_EQ(manager->action, nullptr);
}

TEST_F(DialogueManagerTest, AConversationCutShortPlaysAgainAfterTheOneThatReplacedItAndEndsAsItsOwn) {
    AddGroup(SpeakerGroupKey::GiveAbilityScale, Group({"old", "old 2"}));
    AddGroup(SpeakerGroupKey::FirstDie, Group({"new"}));
    std::vector<std::string> ran;
    manager->StartDialogue(SpeakerGroupKey::GiveAbilityScale, [&] { ran.push_back("old"); });
    // The first press completes "old" and the second moves to "old 2", so the cut happens at index
    // 1 and a replay from index 0 can be told from a resume.
    Press();
    Press();
    ASSERT_EQ(manager->currentLineIndex, 1) << "cut short on its second line";
    // Starting another key cuts the running conversation and sets it aside together with its
    // callback. Nothing is called or recorded for it at this point.
    manager->StartDialogue(SpeakerGroupKey::FirstDie, [&] { ran.push_back("new"); });
    EXPECT_EQ(manager->currentSpeakerGroupKey, SpeakerGroupKey::FirstDie);
    EXPECT_EQ(Shown(), "n");

    // Types "new" to its end, so the single press below finishes this conversation.
    Step(5);
    Press();
    EXPECT_EQ(ran, std::vector<std::string>{"new"});
    EXPECT_TRUE(Seen(SpeakerGroupKey::FirstDie));
    EXPECT_FALSE(Seen(SpeakerGroupKey::GiveAbilityScale)) << "not read yet";
    // The waiting conversation comes back in the same frame as the press that ended the other one,
    // without a further call to StartDialogue.
    ASSERT_TRUE(manager->isSpeak) << "the cut conversation plays again";
    EXPECT_EQ(manager->currentSpeakerGroupKey, SpeakerGroupKey::GiveAbilityScale);
    EXPECT_EQ(manager->currentLineIndex, 0) << "from its first line";
    EXPECT_EQ(Shown(), "o") << "the press that ended the other one does not count against it";
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_TRUE(Frozen()) << "frozen again for the conversation that plays again";

    // Four presses for two lines: complete "old", move on, complete "old 2", end.
    for (int press = 0; press < 4; ++press)
        Press();
    EXPECT_FALSE(manager->isSpeak);
    EXPECT_EQ(ran, (std::vector<std::string>{"new", "old"})) << "its own callback, at its real end";
    EXPECT_FALSE(Frozen());
    // Both conversations are in the file now, each recorded at its own real end.
    EXPECT_NE(SavedPlayer().find("\"Dialogues\": [\n    3,\n    11\n  ]"), std::string::npos)
        << SavedPlayer();
}

TEST_F(DialogueManagerTest, CutsInsideCutsPlayBackMostRecentFirstAfterAnyConversationACallbackStarts) {
    AddGroup(SpeakerGroupKey::GiveAbilityClone, Group({"a"}));
    AddGroup(SpeakerGroupKey::FirstSavePoint, Group({"b"}));
    AddGroup(SpeakerGroupKey::FirstDie, Group({"c"}));
    AddGroup(SpeakerGroupKey::FirstGiveBugLog, Group({"d"}));
    std::vector<SpeakerGroupKey> order;
    // The key is captured by value because the parameter is gone by the time the callback runs.
    // The list is captured by reference, as all callbacks write to the same one.
    const auto record = [&](SpeakerGroupKey key) { return [&order, key] { order.push_back(key); }; };
    manager->StartDialogue(SpeakerGroupKey::GiveAbilityClone, record(SpeakerGroupKey::GiveAbilityClone));
    manager->StartDialogue(SpeakerGroupKey::FirstSavePoint, record(SpeakerGroupKey::FirstSavePoint));
    // At this point "b" waits on top of "a". When "c" ends, its callback starts "d", which plays
    // before the waiting ones; then "b" returns and "a" comes last. What waits therefore behaves
    // as a stack, and a conversation started by a callback goes ahead of it.
    manager->StartDialogue(SpeakerGroupKey::FirstDie, [&] {
        order.push_back(SpeakerGroupKey::FirstDie);
        manager->StartDialogue(SpeakerGroupKey::FirstGiveBugLog, record(SpeakerGroupKey::FirstGiveBugLog));
    });
    // Four one-character lines need at most eight presses, one to complete and one to end each.
    // The limit of 20 turns a conversation that never ends into a failed check instead of a hang.
    for (int press = 0; press < 20 && manager->isSpeak; ++press)
        Press();
    EXPECT_EQ(order, (std::vector<SpeakerGroupKey>{
                         SpeakerGroupKey::FirstDie, SpeakerGroupKey::FirstGiveBugLog,
                         SpeakerGroupKey::FirstSavePoint, SpeakerGroupKey::GiveAbilityClone}));
    for (SpeakerGroupKey key : order)
        EXPECT_TRUE(Seen(key)) << static_cast<int>(key);
}

TEST_F(DialogueManagerTest, StartingTheKeyRunningOrWaitingChangesNothingAndKeepsItsCallback) {
    AddGroup(SpeakerGroupKey::BossDie, Group({"one", "two"}));
    AddGroup(SpeakerGroupKey::GiveAbilityTeleport, Group({"cut"}));
    std::vector<std::string> ran;
    manager->StartDialogue(SpeakerGroupKey::BossDie, [&] { ran.push_back("victory"); });
    Press();
    Press();
    ASSERT_EQ(manager->currentLineIndex, 1);
    // The second start brings a null callback. It must not replace the first one, or "victory"
    // would never run.
    manager->StartDialogue(SpeakerGroupKey::BossDie, nullptr); // the death animation's end
    EXPECT_EQ(manager->currentLineIndex, 1) << "not restarted";
    EXPECT_EQ(Count(bb::LogLevel::Info, "SOUND_DIALOGUE"), 1);

    manager->StartDialogue(SpeakerGroupKey::GiveAbilityTeleport, [&] { ran.push_back("teleport"); });
    // BossDie is now waiting, cut by the teleport conversation. Starting it again neither brings
    // it forward nor swaps its callback, so "again" is missing from the list below.
    manager->StartDialogue(SpeakerGroupKey::BossDie, [&] { ran.push_back("again"); });
    EXPECT_EQ(manager->currentSpeakerGroupKey, SpeakerGroupKey::GiveAbilityTeleport) << "a waiting key too";
    for (int press = 0; press < 20 && manager->isSpeak; ++press)
        Press();
    EXPECT_EQ(ran, (std::vector<std::string>{"teleport", "victory"}));
}

// Hide (the settings panel's way back to the menu) and a scene change (also the end of the game,
// whose callback leaves for the menu) drop what waits; the conversation left on the hidden panel
// is replaced by the next one, not kept.
TEST_F(DialogueManagerTest, HideAndSceneChangesDropWhatWaitsSoNothingComesBackInTheMenu) {
    // Two ways of leaving a game that must have the same effect on waiting conversations, so the
    // loop runs identical checks on both.
    const std::vector<std::pair<const char*, std::function<void()>>> ways = {
        {"Hide", [this] { manager->Hide(); }},
        {"scene change", [] { game::EventHandler::CallBeforeSceneloadEvent(); }},
    };
    for (const auto& [name, leave] : ways) {
        SCOPED_TRACE(name);
        // The record and the groups are cleared for each round. Otherwise GameStart would already
        // count as seen in the second round, and its key would be listed twice.
        saves->playerData().Dialogues.reset();
        manager->dialogues.items.reset();
        AddGroup(SpeakerGroupKey::GiveAbilityScale, Group({"cut"}));
        AddGroup(SpeakerGroupKey::FirstDie, Group({"left"}));
        AddGroup(SpeakerGroupKey::GameStart, Group({"new game"}));
        std::vector<std::string> ran;
        manager->StartDialogue(SpeakerGroupKey::GiveAbilityScale, [&] { ran.push_back("cut"); });
        manager->StartDialogue(SpeakerGroupKey::FirstDie, [&] { ran.push_back("left"); });
        // FirstDie is running and GiveAbilityScale waits. Leaving drops the waiting one and lets
        // the running one stay.
        leave();
        EXPECT_TRUE(manager->isSpeak) << "the one running still runs";
        // GameStart takes the place of FirstDie, which after leaving is not set aside as a cut
        // conversation normally would be. With nothing waiting, the end of GameStart is the end of
        // it all, and neither earlier callback runs.
        manager->StartDialogue(SpeakerGroupKey::GameStart, nullptr);
        for (int press = 0; press < 10 && manager->isSpeak; ++press)
            Press();
        EXPECT_TRUE(ran.empty());
        EXPECT_FALSE(manager->isSpeak);
        EXPECT_TRUE(Seen(SpeakerGroupKey::GameStart));
        EXPECT_FALSE(Seen(SpeakerGroupKey::GiveAbilityScale));
        EXPECT_FALSE(Seen(SpeakerGroupKey::FirstDie));
    }

    // The end of the game: its conversation's callback starts the scene change to the menu.
    AddGroup(SpeakerGroupKey::Finished, Group({"the end"}));
    // Uses the group added in the last round of the loop. Finished cuts it, so it is waiting when
    // the callback below announces the scene change.
    manager->StartDialogue(SpeakerGroupKey::GiveAbilityScale, nullptr);
    // The event is raised from inside the end of a conversation, before the manager would bring
    // back what waits. Dropping it there has to be enough to keep it from playing.
    manager->StartDialogue(SpeakerGroupKey::Finished, [] { game::EventHandler::CallBeforeSceneloadEvent(); });
    for (int press = 0; press < 10 && manager->isSpeak; ++press)
        Press();
    EXPECT_FALSE(manager->isSpeak);
    EXPECT_FALSE(Seen(SpeakerGroupKey::GiveAbilityScale));
}

TEST_F(DialogueManagerTest, AfterHideTheSameKeyStartsAfreshOnTheShownPanel) {
    AddGroup(SpeakerGroupKey::GameStart, Group({"one", "two"}));
    manager->StartDialogue(SpeakerGroupKey::GameStart, nullptr);
    Press();
    Press();
    manager->Hide();
    // A running key is normally left alone when started again. After Hide it is not: the line
    // index falls from 1 back to 0 and the panel is shown again.
    manager->StartDialogue(SpeakerGroupKey::GameStart, nullptr); // New game from the menu
    EXPECT_EQ(manager->currentLineIndex, 0);
    EXPECT_TRUE(panel->activeSelf());
}

TEST_F(DialogueManagerTest, AnEmptyGroupEndsAtOnceAndAnUnknownKeyChangesNothing) {
    AddGroup(SpeakerGroupKey::Finished, game::DialogueGroup{});
    int calls = 0;
    bool frozenAtTheEnd = false;
    // With no lines to show, the whole conversation happens inside this call, so the checks need
    // no frame. It still freezes the player, runs the callback, records the key and unfreezes, in
    // the usual order.
    manager->StartDialogue(SpeakerGroupKey::Finished, [&] {
        ++calls;
        frozenAtTheEnd = Frozen();
    });
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(manager->isSpeak);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(frozenAtTheEnd);
    EXPECT_FALSE(Frozen());
    EXPECT_TRUE(Seen(SpeakerGroupKey::Finished));

    AddGroup(SpeakerGroupKey::GameStart, Group({"running"}));
    manager->StartDialogue(SpeakerGroupKey::GameStart, nullptr);
    // No group has this key. The running conversation must not be cut for it and the callback is
    // not called, so the count stays at 1 from the empty group.
    manager->StartDialogue(SpeakerGroupKey::FirstTeleportPoint, [&] { ++calls; });
    EXPECT_TRUE(manager->isSpeak);
    EXPECT_EQ(manager->currentSpeakerGroupKey, SpeakerGroupKey::GameStart);
    EXPECT_EQ(calls, 1);
}

TEST_F(DialogueManagerTest, TheLaterPairOfAKeyWins) {
    AddGroup(SpeakerGroupKey::GameStart, Group({"first"}));
    AddGroup(SpeakerGroupKey::GameStart, Group({"second"}));
    manager->StartDialogue(SpeakerGroupKey::GameStart, nullptr);
    // The first character is enough to tell "second" from "first".
    EXPECT_EQ(Shown(), "s");
    const game::DictionaryWrapper<int, int> none;
    EXPECT_TRUE(none.ToDictionary().empty()) << "no items: an empty dictionary";
}

TEST_F(DialogueManagerTest, AfterHideTheConversationStillRunsAndEndsNormally) {
    AddGroup(SpeakerGroupKey::GiveAbilityClone, Group({"one", "two"}));
    int calls = 0;
    manager->StartDialogue(SpeakerGroupKey::GiveAbilityClone, [&] { ++calls; });
    // Hide takes away the panel but not the conversation, its callback or the player's freeze.
    // Three presses finish it instead of four, because the second line, started on a hidden panel,
    // needs no press to complete it.
    manager->Hide();
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(manager->isSpeak);
    Press(); // completes line one
    Press(); // line two, on the hidden panel: shown complete
    EXPECT_EQ(Shown(), "two");
    Press();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(Frozen());
}

TEST_F(DialogueManagerTest, TheEndOfTheBossDeathAnimationStartsBossDieOnThePlacedManager) {
    AddGroup(SpeakerGroupKey::BossDie, Group({"再见"}));
    auto* boss = engine->CreateObject("Boss")->AddComponent<game::BossAnimation>();
    // The boss is given no manager, so it has to find the one in the scene by itself. Creating
    // another would play the conversation on a manager without groups or a panel.
    boss->EventBossDieDone();
    EXPECT_TRUE(manager->isSpeak);
    EXPECT_EQ(manager->currentSpeakerGroupKey, SpeakerGroupKey::BossDie);
    EXPECT_EQ(engine->Find("DialogueManager (Singleton)"), nullptr) << "no second manager made";
}

} // namespace
