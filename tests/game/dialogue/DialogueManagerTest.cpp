#include "DialogueFixture.h"
#include "engine/input/Input.h"
#include "game/dialogue/DialogueGroupFile.h"
#include "game/framework/Seams.h"

using game::SpeakerGroupKey;

// Starts GameStart on the first key that goes down, earlier in the frame than the manager's update.
struct StartOnKey : bb::Component {
    BB_COMPONENT(StartOnKey)
    game::DialogueManager* manager = nullptr;
    bool started = false;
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
    void SetUp() override {
        DialogueFixture::SetUp();
        game::seams::Connected().FreezePlayer = [this] { events.push_back("freeze"); };
        game::seams::Connected().UnfreezePlayer = [this] { events.push_back("unfreeze"); };
    }
    bool Seen(SpeakerGroupKey key) { return saves->playerData().HasDialogues(key); }
    std::string SavedPlayer() const { return gametest::ReadText(dataDir / "dataPlayer.sav"); }

    std::vector<std::string> events;
};

TEST_F(DialogueManagerTest, TheFirstPressCompletesALineTheNextMovesOnAndTheLastEndsTheConversation) {
    AddGroup(SpeakerGroupKey::FirstSavePoint, Group({"第一句话", "second"}));
    int calls = 0;
    manager->StartDialogue(SpeakerGroupKey::FirstSavePoint, [&] { ++calls; });
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(events, std::vector<std::string>{"freeze"});
    EXPECT_EQ(Shown(), "第");
    EXPECT_EQ(Count(bb::LogLevel::Info, "SOUND_DIALOGUE"), 1);

    Press();
    EXPECT_EQ(Shown(), "第一句话") << "completed";
    EXPECT_EQ(manager->currentLineIndex, 0);
    Press();
    EXPECT_EQ(manager->currentLineIndex, 1);
    EXPECT_EQ(Shown(), "s") << "the press that moved on is not also counted against the new line";
    Step(10);
    EXPECT_FALSE(typewriter->IsTyping());
    EXPECT_TRUE(manager->isSpeak);
    // A tap counts as a press (the only way to advance on a phone).
    input->Inject({bb::InputEventType::TouchDown, "", 100, 100, 0});
    Step();
    EXPECT_FALSE(manager->isSpeak);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"freeze", "unfreeze"}));
    EXPECT_TRUE(Seen(SpeakerGroupKey::FirstSavePoint));
    EXPECT_NE(SavedPlayer().find("\"Dialogues\": [\n    2\n  ]"), std::string::npos) << SavedPlayer();
    Press();
    EXPECT_EQ(calls, 1) << "an ended conversation takes no more presses";
}

TEST_F(DialogueManagerTest, ThePressOfTheFrameAConversationStartsInDoesNotAdvanceIt) {
    AddGroup(SpeakerGroupKey::GameStart, Group({"abc"}));
    // Runs before the manager in the frame, as Enter on the focused New game button does.
    engine->CreateObject("starter")->AddComponent<StartOnKey>()->manager = manager;
    Press("return");
    ASSERT_TRUE(manager->isSpeak);
    EXPECT_TRUE(typewriter->IsTyping()) << "the starting press did not complete the line";
    Press("return");
    EXPECT_FALSE(typewriter->IsTyping()) << "a press in a later frame counts";
}

TEST_F(DialogueManagerTest, ACallbackRunsAfterThePanelHidesAndBeforeTheKeyIsRecordedOrThePlayerUnfrozen) {
    AddGroup(SpeakerGroupKey::BossDie, Group({"x"}));
    manager->StartDialogue(SpeakerGroupKey::BossDie, [&] {
        events.push_back(std::string("callback panel=") + (panel->activeSelf() ? "shown" : "hidden") +
                         " seen=" + (Seen(SpeakerGroupKey::BossDie) ? "yes" : "no"));
    });
    Step(3);
    Press();
    EXPECT_EQ(events, (std::vector<std::string>{"freeze", "callback panel=hidden seen=no", "unfreeze"}));
    EXPECT_TRUE(Seen(SpeakerGroupKey::BossDie));
    EXPECT_EQ(manager->action, nullptr);
}

TEST_F(DialogueManagerTest, ARestartedConversationDropsTheOldCallbackAndNeverRecordsTheOldKey) {
    AddGroup(SpeakerGroupKey::FirstDie, Group({"old", "old 2"}));
    AddGroup(SpeakerGroupKey::EnterBossRoom, Group({"new"}));
    std::vector<std::string> ran;
    manager->StartDialogue(SpeakerGroupKey::FirstDie, [&] { ran.push_back("old"); });
    manager->StartDialogue(SpeakerGroupKey::EnterBossRoom, [&] { ran.push_back("new"); });
    EXPECT_EQ(manager->currentLineIndex, 0);
    EXPECT_EQ(Shown(), "n");
    Step(5);
    Press();
    EXPECT_EQ(ran, std::vector<std::string>{"new"});
    EXPECT_TRUE(Seen(SpeakerGroupKey::EnterBossRoom));
    EXPECT_FALSE(Seen(SpeakerGroupKey::FirstDie));
}

TEST_F(DialogueManagerTest, AnEmptyGroupEndsAtOnceAndAnUnknownKeyChangesNothing) {
    AddGroup(SpeakerGroupKey::Finished, game::DialogueGroup{});
    int calls = 0;
    manager->StartDialogue(SpeakerGroupKey::Finished, [&] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(manager->isSpeak);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(events, (std::vector<std::string>{"freeze", "unfreeze"}));
    EXPECT_TRUE(Seen(SpeakerGroupKey::Finished));

    AddGroup(SpeakerGroupKey::GameStart, Group({"running"}));
    manager->StartDialogue(SpeakerGroupKey::GameStart, nullptr);
    manager->StartDialogue(SpeakerGroupKey::FirstTeleportPoint, [&] { ++calls; });
    EXPECT_TRUE(manager->isSpeak);
    EXPECT_EQ(manager->currentSpeakerGroupKey, SpeakerGroupKey::GameStart);
    EXPECT_EQ(calls, 1);
}

TEST_F(DialogueManagerTest, TheLaterPairOfAKeyWins) {
    AddGroup(SpeakerGroupKey::GameStart, Group({"first"}));
    AddGroup(SpeakerGroupKey::GameStart, Group({"second"}));
    manager->StartDialogue(SpeakerGroupKey::GameStart, nullptr);
    EXPECT_EQ(Shown(), "s");
    const game::DictionaryWrapper<int, int> none;
    EXPECT_TRUE(none.ToDictionary().empty()) << "no items: an empty dictionary";
}

TEST_F(DialogueManagerTest, AfterHideTheConversationStillRunsAndEndsNormally) {
    AddGroup(SpeakerGroupKey::GiveAbilityClone, Group({"one", "two"}));
    int calls = 0;
    manager->StartDialogue(SpeakerGroupKey::GiveAbilityClone, [&] { ++calls; });
    manager->Hide();
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(manager->isSpeak);
    Press(); // completes line one
    Press(); // line two, on the hidden panel: shown complete
    EXPECT_EQ(Shown(), "two");
    Press();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(events.back(), "unfreeze");
}

TEST_F(DialogueManagerTest, TheStartDialogueSeamReachesTheManager) {
    AddGroup(SpeakerGroupKey::FirstGiveBugLog, Group({"日志"}));
    game::seams::StartDialogue(SpeakerGroupKey::FirstGiveBugLog, nullptr);
    EXPECT_TRUE(manager->isSpeak);
    EXPECT_EQ(manager->currentSpeakerGroupKey, SpeakerGroupKey::FirstGiveBugLog);
}

} // namespace
