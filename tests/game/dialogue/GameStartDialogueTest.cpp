/*
 * Loads the game's persistent scene, clicks New game and plays the opening conversation to its end
 * with key presses, then looks for its key in the saved player file. Unlike tests that build
 * groups by hand, it depends on the shipped scene and dialogue data.
 */
#include "engine/input/InputSystem.h"
#include "engine/platform/DesktopHost.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/Platform.h"
#include "game/dialogue/DialogueManager.h"
#include "game/support/GameTest.h"
#include "game/ui/MenuUI.h"

namespace {

class GameStartDialogueTest : public gametest::GameTest {};

// The game's own scene and dialogue files: New game opens GameStart, presses play it to its end.
TEST_F(GameStartDialogueTest, NewGamePlaysTheOpeningConversationAndPressesFinishAndSaveIt) {
    bb::Platform::Set(bb::PlatformId::Desktop);
    bb::Engine& e = MakeEngine();
    auto& input = e.AddSystem(std::make_unique<bb::InputSystem>());
    e.AddSystem(std::make_unique<bb::JavaBridge>(std::make_unique<bb::DesktopHost>(bb::HostLogin::Succeed)));
    ASSERT_TRUE(e.LoadPersistentScene("Persistent"));
    // A few frames let the scene's components start before the singleton is used and the panel's
    // hidden state is checked.
    Step(3);
    auto* dialogue = game::DialogueManager::Instance();
    ASSERT_FALSE(dialogue->dialogueSystem->object().activeSelf()) << "the panel starts hidden";
    e.Find("MenuUI")->GetComponent<game::MenuUI>()->StartClick();
    ASSERT_TRUE(dialogue->isSpeak);
    EXPECT_EQ(dialogue->currentSpeakerGroupKey, game::SpeakerGroupKey::GameStart);
    EXPECT_TRUE(dialogue->dialogueSystem->object().activeInHierarchy());
    EXPECT_FALSE(dialogue->dialogueSystem->dialogueText->text.empty());
    EXPECT_EQ(dialogue->dialogueSystem->rightName->text, "主控");
    EXPECT_EQ(dialogue->dialogueSystem->leftHead->sprite, "PortraitBug");
    // Loops on isSpeak so the number of lines may change; 40 presses is the limit.
    for (int press = 0; press < 40 && dialogue->isSpeak; ++press) {
        input.Inject({bb::InputEventType::KeyDown, "space"});
        input.Inject({bb::InputEventType::KeyUp, "space"});
        Step(3);
    }
    EXPECT_FALSE(dialogue->isSpeak);
    // Reads the file, not the record in memory. GameStart is stored as 1.
    const std::string saved = gametest::ReadText(dataDir / "dataPlayer.sav");
    EXPECT_NE(saved.find("\"Dialogues\": [\n    1\n  ]"), std::string::npos) << saved;
}

} // namespace
