/*
 * Tests the save key made from a name and a position, the single Init of a trap, and a save point
 * that is touched, saved and restored. The fixture's tests build a world, add their traps and let
 * frames pass with Step before they start the game, because Init waits for that start. They then
 * move the player onto the trigger and read the outcome from the point's state, the saved files,
 * the count of writes asked and the log.
 */
#include "engine/render/SpriteRenderer.h"
#include "game/audio/AudioManager.h"
#include "game/dialogue/DialogueManager.h"
#include "game/level/Level.h"
#include "game/mechanisms/SavePoint.h"
#include "game/support/PlayerWorld.h"

namespace {

using gametest::PlayerWorld;
namespace fs = std::filesystem;

// A trap that counts its Init calls.
class CountingTrap : public game::Trap {
    BB_COMPONENT(CountingTrap)
public:
    int inits = 0;
    std::string key() const { return SaveKey(); }
    void Init(game::GameData&, game::PlayerData&) override { ++inits; }
};

TEST(SaveKey, IsTheNameFollowedByTheWorldPositionWithTwoDecimalsAndNoNegativeZero) {
    struct Case {
        const char* name;
        bb::Vec3 position;
        const char* key;
    };
    // Small values show the sign rule: -0.001 and -0.004 round to -0.00, which must come out as
    // 0.00, or one place could have two keys. 1.006 rounds to 1.01 and -2.236 to -2.24. An empty
    // name leaves just the bracketed position.
    const Case cases[] = {
        {"Button", {12.5f, -3, 0}, "Button(12.50, -3.00, 0.00)"},
        {"SavePoint", {-0.001f, -0.004f, 0.004f}, "SavePoint(0.00, 0.00, 0.00)"},
        {"P", {1.006f, -2.236f, 1000}, "P(1.01, -2.24, 1000.00)"},
        {"", {0, 0, -0.0f}, "(0.00, 0.00, 0.00)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(game::Trap::MakeSaveKey(c.name, c.position), c.key);
}

class TrapTest : public PlayerWorld {
protected:
    // A save point at world (4, 0) in room "Level2", with its two pictures.
    game::SavePoint* MakeSavePoint() {
        bb::SceneObject* room = engine->CreateObject("Level2");
        room->AddComponent<game::Level>();
        bb::SceneObject* o = MakeBox("SavePoint", {4, 0}, {0.8f, 1.6f}, "Trigger", true, "SavePoint");
        // The room stays at the origin, so the box keeps its world position (4, 0) under it. The
        // key "SavePoint(4.00, 0.00, 0.00)" in the tests depends on this.
        o->SetParent(room);
        auto* point = o->AddComponent<game::SavePoint>();
        // Pointers to the two members let one loop make each child and assign its renderer. Both
        // arrays must keep the same order, since Shown looks the children up by these names.
        bb::Ref<bb::SpriteRenderer>* pictures[] = {&point->_lock, &point->_unlock};
        const char* names[] = {"lock", "unlock"};
        for (int i = 0; i < 2; ++i) {
            bb::SceneObject* p = engine->CreateObject(names[i]);
            p->SetParent(o, false);
            *pictures[i] = p->AddComponent<bb::SpriteRenderer>();
        }
        point->level = room->GetComponent<game::Level>();
        return point;
    }
    bool Shown(game::SavePoint* p, const char* child) const {
        return p->object().FindChild(child)->activeSelf();
    }
};

TEST_F(TrapTest, InitRunsOnceWhenTheSavesAreLoadedAndTheGameHasStartedAndOnlyWhileActive) {
    MakeWorld();
    auto* active = engine->CreateObject("A")->AddComponent<CountingTrap>();
    bb::SceneObject* hidden = engine->CreateObject("B");
    auto* waiting = hidden->AddComponent<CountingTrap>();
    // Switched off before the first frame, so this trap is still without its Init when the game
    // starts.
    hidden->SetActive(false);
    Step(3);
    EXPECT_EQ(active->inits, 0) << "no game started yet";
    game::GameManager::Instance()->IsStartGame = true;
    Step(3);
    EXPECT_EQ(active->inits, 1);
    EXPECT_EQ(waiting->inits, 0);
    // The new record arrives after the first trap had its Init and before the second wakes: the
    // first must stay at 1, the second goes from 0 to 1.
    saves->SetGameData(std::make_shared<game::GameData>());
    hidden->SetActive(true);
    Step(3);
    EXPECT_EQ(active->inits, 1) << "replaced records are not read again";
    EXPECT_EQ(waiting->inits, 1);
    EXPECT_EQ(active->key(), "A(0.00, 0.00, 0.00)");
}

TEST_F(TrapTest, TouchingASavePointWritesTheWorldWithItsKeyRoomAndTheRespawnPointLocalToTheManager) {
    MakeWorld();
    // Moves the manager off the origin so that local and world positions differ: the point at
    // world x 4 is at 4 - 1 = 3 for the manager, the value expected as PlayerPosition below.
    manager->transform().SetPosition({1, 0, 0});
    game::SavePoint* point = MakeSavePoint();
    auto* dialogue = engine->CreateObject("DialogueManager")->AddComponent<game::DialogueManager>();
    // The list must exist before a group can be added through it.
    dialogue->dialogues.items.emplace();
    game::DialogueGroup group;
    group.dialogueLines.push_back(
        {"小错", "PortraitBug", game::SpeakerDirection::Left, "主控", "PortraitSystem", "存档"});
    dialogue->dialogues.items->emplace_back(game::SpeakerGroupKey::FirstSavePoint, group);
    Step();
    StartGame();
    Step(3);
    EXPECT_TRUE(Shown(point, "lock"));
    EXPECT_FALSE(Shown(point, "unlock"));
    player->transform().SetPosition({4, 0, 0}); // walk in
    Step(3);
    ASSERT_TRUE(point->isOpen());
    EXPECT_TRUE(Shown(point, "unlock"));
    const std::string file = Saved("dataGame.sav");
    EXPECT_NE(file.find("\"SavePoint(4.00, 0.00, 0.00)\": {\n      \"status\": true"), std::string::npos)
        << file;
    EXPECT_NE(file.find("\"SaveLevel\": \"Level2\""), std::string::npos) << file;
    EXPECT_EQ(saves->gameData().PlayerPosition, (bb::Vec3{3, 0, 0}));
    EXPECT_FALSE(SavedExists("dataPlayer.sav")) << "player data is not written here";
    ASSERT_TRUE(dialogue->isSpeak);
    EXPECT_EQ(dialogue->currentSpeakerGroupKey, game::SpeakerGroupKey::FirstSavePoint);

    dialogue->EndedDialogue();
    // Records the conversation as held, so the Save below asks for one more write but starts no
    // dialogue.
    saves->playerData().AddDialogues(game::SpeakerGroupKey::FirstSavePoint);
    const std::uint64_t writes = WritesAsked();
    point->Save();
    EXPECT_EQ(WritesAsked(), writes + 1) << "every touch saves again";
    EXPECT_FALSE(dialogue->isSpeak) << "the first time only";
}

TEST_F(TrapTest, AConversationOnASavePointDoesNotTouchItAgain) {
    MakeWorld();
    engine->CreateObject("AudioManager")->AddComponent<game::AudioManager>();
    MakeSavePoint();
    Step();
    StartGame();
    Step();
    player->transform().SetPosition({4, 0, 0});
    Step(3);
    ASSERT_EQ(Count(bb::LogLevel::Info, "SOUND_SAVE_POINT"), 1);
    const std::uint64_t writes = WritesAsked();
    // Stopping and restarting the character while it stands on the trigger must not count as a new
    // touch: the sound stays at one and the writes at the number taken above.
    manager->player->StopMove(); // the first save point's conversation
    Step(10);
    manager->player->RestartMove();
    Step(10);
    EXPECT_EQ(Count(bb::LogLevel::Info, "SOUND_SAVE_POINT"), 1);
    EXPECT_EQ(WritesAsked(), writes) << "not written again";
}

TEST_F(TrapTest, ASavePointRestoredAsActivatedShowsItWithoutWritingAnything) {
    MakeWorld();
    game::SavePoint* point = MakeSavePoint();
    Step();
    // The record has to be there, under the point's exact key, before the game starts: Init runs
    // once and a later record would not be read.
    saves->gameData().SetTrap("SavePoint(4.00, 0.00, 0.00)", std::make_shared<game::TrapData>(true));
    game::GameManager::Instance()->IsStartGame = true;
    Step(2);
    EXPECT_TRUE(point->isOpen());
    EXPECT_TRUE(Shown(point, "unlock"));
    EXPECT_FALSE(Shown(point, "lock"));
    EXPECT_TRUE(DataFiles().empty());
    EXPECT_EQ(Count(bb::LogLevel::Info, "SOUND_SAVE_POINT"), 0);
}

} // namespace

BB_REGISTER_COMPONENT(CountingTrap);
