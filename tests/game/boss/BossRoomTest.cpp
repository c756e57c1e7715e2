/*
 * Covers the way into the fight and the rules around it: the door and its bug logs, the entry that
 * shuts the arena, the diamonds that damage the boss, and what a beam death undoes. Most touches
 * are made by calling CheckTag on a character's role with the tag and object, which skips the
 * physics; only the diamond walk moves the player for real. The phase serves as a witness
 * throughout: tests bring the boss to Phase2 first, so that a return to Phase1 reveals a reset.
 */
#include "BossWorld.h"
#include "engine/ui/Text.h"
#include "game/options/GameOptions.h"
#include "game/ui/TipsUI.h"
#include "game/ui/UIManager.h"

namespace {

using bosstest::BossWorld;
using game::BossPhase;

class BossRoomTest : public BossWorld {
protected:
    // An open door takes three changes together: platforms gone, the door's own collider off and
    // the entry trigger on. EXPECT_FALSE on this is weaker than shut, as one missing change is
    // enough.
    bool DoorOpen() const {
        return !doorPlatforms->activeSelf() && !doorObject->GetComponent<bb::BoxCollider2D>()->enabled() &&
               room->GetComponent<bb::BoxCollider2D>()->enabled();
    }
    int Shown() const {
        int n = 0;
        for (const auto& d : diamonds->diamonds)
            n += d->object().activeSelf() ? 1 : 0;
        return n;
    }
    void CollectASet(int size);
    // The player touches diamonds `from` to `to` - 1 of the array.
    void Collect(int from, int to) {
        for (int i = from; i < to; ++i)
            RoleOf().CheckTag("Diamond", diamonds->diamonds[static_cast<std::size_t>(i)]->object(), false);
    }
};

TEST_F(BossRoomTest, TheDoorOpensForEveryBugLogAndItsFirstTouchPlaysGiveBossAuthority) {
    MakeBossWorld();
    // One short of the 17 the door asks for, so this is the nearest count that must fail.
    saves->playerData().BugLogCount = 16;
    RoleOf().CheckTag("BossDoor", *doorObject, false);
    EXPECT_FALSE(DoorOpen());
    EXPECT_TRUE(doorPlatforms->activeSelf());
    EXPECT_EQ(Talking(), game::SpeakerGroupKey::GiveBossAuthority) << "the first touch, whatever the count";
    dialogue->EndedDialogue();
    saves->playerData().AddDialogues(game::SpeakerGroupKey::GiveBossAuthority); // as the manager records it
    saves->playerData().BugLogCount = 17;
    RoleOf().CheckTag("BossDoor", *doorObject, false);
    EXPECT_TRUE(DoorOpen());
    EXPECT_EQ(Talking(), game::SpeakerGroupKey::None) << "only the first time";
}

TEST_F(BossRoomTest, EveryTouchOfTheShutDoorSaysOnTheTipsLineHowManyBugLogsAreMissing) {
    MakeBossWorld();
    game::UIManager* ui = game::UIManager::Instance();
    ASSERT_NE(ui, nullptr);
    bb::SceneObject* tips = engine->CreateObject("tips");
    auto* text = tips->AddComponent<bb::Text>();
    ui->tipUI = tips->AddComponent<game::TipsUI>();
    struct Case {
        int count;
        const char* says; // empty: the door opens, no tip
    };
    // The tip counts down from 17: 17 - 12 = 5 and 17 - 16 = 1. The case with 17 stays last,
    // because nothing in the loop shuts the door again.
    for (const Case& c : {Case{12, "还差 5 份错误日志"}, Case{16, "还差 1 份错误日志"}, Case{17, ""}}) {
        SCOPED_TRACE(c.count);
        // Hides and empties the line, so that a tip left from the previous case cannot pass for a
        // new one.
        ui->HideTips();
        text->text.clear();
        saves->playerData().BugLogCount = c.count;
        RoleOf().CheckTag("BossDoor", *doorObject, false);
        EXPECT_EQ(tips->activeSelf(), *c.says != '\0');
        // Position 0 means the tip must begin with these words; more text may follow them.
        EXPECT_EQ(text->text.find(c.says), 0u) << text->text;
        EXPECT_EQ(DoorOpen(), c.count == 17);
        dialogue->EndedDialogue();
    }
}

TEST_F(BossRoomTest, EveryEntryClosesTheArenaPlaysTheMusicAndConversationAndThePhaseStartsAtItsEnd) {
    MakeBossWorld();
    bossObject->SetActive(false);
    saves->playerData().BugLogCount = 17;
    for (int entry = 1; entry <= 2; ++entry) {
        SCOPED_TRACE(entry);
        RoleOf().CheckTag("BossDoor", *doorObject, false);
        // Ends whatever conversations are running, one after another, so that the one found after
        // the entry was started by the entry.
        while (Talking() != game::SpeakerGroupKey::None) {
            saves->playerData().AddDialogues(Talking()); // as the manager records it
            dialogue->EndedDialogue();
        }
        // Silenced first, so that isPlaying below proves this entry started the music, in the
        // second pass as well.
        bossMusic->Stop();
        RoleOf().CheckTag("EnterBossRoom", room->object(), false);
        EXPECT_TRUE(arenaPlatforms->activeSelf());
        EXPECT_TRUE(bossObject->activeSelf());
        EXPECT_TRUE(bossMusic->isPlaying());
        EXPECT_EQ(Talking(), game::SpeakerGroupKey::EnterBossRoom);
        EXPECT_FALSE(room->GetComponent<bb::BoxCollider2D>()->enabled());
        EXPECT_TRUE(doorObject->GetComponent<bb::BoxCollider2D>()->enabled()) << "closed behind";
        Run(3);
        EXPECT_FALSE(boss->attacking()) << "not before the conversation ends";
        dialogue->EndedDialogue();
        EXPECT_TRUE(boss->attacking());
        EXPECT_EQ(boss->currentPhase(), BossPhase::Phase1);
        // The player dies on a beam: the boss goes back to Phase1 and away.
        boss->Damage();
        RunReal(1);
        ASSERT_EQ(boss->currentPhase(), BossPhase::Phase2);
        RoleOf().CheckTag("Beam", horizontal->GetChildBeam(0)->object(), false);
        RunReal(0.3f);
        EXPECT_FALSE(bossObject->activeSelf());
        EXPECT_EQ(boss->currentPhase(), BossPhase::Phase1);
    }
}

// A set of `size` diamonds: the last one hits the boss, and the set comes back at once.
void BossRoomTest::CollectASet(int size) {
    {
        MakeBossWorld(size);
        bossManager->enterBossRoom->StartEnterBossRoom();
        dialogue->EndedDialogue();
        // Leaves one diamond uncollected, to show that the count and the visible diamonds agree
        // before the hit.
        Collect(0, size - 1);
        EXPECT_EQ(diamonds->collectionDialomdAmount, size - 1);
        EXPECT_EQ(Shown(), 1);
        Collect(size - 1, size);
        // Longer than the 0.8 s between a damage and its phase switch. It also uses up the first
        // second of the 3 s in which the returned diamonds cannot be collected.
        RunReal(1);
        EXPECT_EQ(boss->currentPhase(), BossPhase::Phase2) << "one hit for the whole set";
        EXPECT_EQ(diamonds->collectionDialomdAmount, 0);
        EXPECT_EQ(Shown(), size) << "all back at once";
        // A real touch during the next seconds does nothing: the player walks through them all.
        const bb::Vec3 start = player->transform().position();
        // Goes through the engine's collisions this time. The player is put 0.3 below each
        // diamond's position and stepped, so a diamond that could be collected would vanish from
        // the count.
        for (const auto& d : diamonds->diamonds) {
            player->transform().SetPosition(d->transform().position() - bb::Vec3{0, 0.3f, 0});
            Step(3);
        }
        EXPECT_EQ(Shown(), size);
        // Takes the player off the last diamond before the wait ends, so that only diamonds[0] is
        // touched once they can be collected.
        player->transform().SetPosition(start);
        Step(3);
        // Together with the 1 s above this makes 3.2 s, past the 3 s even without the steps of the
        // walk.
        RunReal(2.2f);
        player->transform().SetPosition(diamonds->diamonds[0]->transform().position() - bb::Vec3{0, 0.3f, 0});
        Step(3);
        EXPECT_EQ(Shown(), size - 1) << "collectable once the 3 s are over";
    }
}

TEST_F(BossRoomTest, ACompleteSetHitsTheBossOnceAndComesBackCollectableOnlyThreeSecondsLater) {
    CollectASet(5);
}

TEST_F(BossRoomTest, ASetOfThreeNeedsThreeDiamondsForAHit) {
    CollectASet(3);
}

TEST_F(BossRoomTest, APlayersBeamDeathLosesAPartlyCollectedSetAndAClonesDoesNot) {
    MakeBossWorld();
    bb::SceneObject* clone = MakeCharacter("Clone", nullptr, {5, 0, 0}, true);
    bossManager->enterBossRoom->StartEnterBossRoom();
    dialogue->EndedDialogue();
    Collect(0, 3);
    // Moves the fight to Phase2, since in Phase1 a reset by the clone's death would leave the
    // phase unchanged and go unnoticed.
    boss->Damage();
    RunReal(1);
    ASSERT_EQ(boss->currentPhase(), BossPhase::Phase2);
    RoleOf(clone).CheckTag("Diamond", diamonds->diamonds[3]->object(), true);
    EXPECT_EQ(diamonds->collectionDialomdAmount, 3) << "a clone collects nothing";
    RoleOf(clone).CheckTag("Beam", horizontal->GetChildBeam(0)->object(), true);
    EXPECT_TRUE(RoleOf(clone).IsDie);
    EXPECT_EQ(diamonds->collectionDialomdAmount, 3);
    EXPECT_EQ(boss->currentPhase(), BossPhase::Phase2) << "a clone's death resets nothing";

    // The same touch by the player undoes everything within the call: count, diamonds and phase
    // are checked without a step between.
    RoleOf().CheckTag("Beam", horizontal->GetChildBeam(0)->object(), false);
    EXPECT_EQ(diamonds->collectionDialomdAmount, 0);
    EXPECT_EQ(Shown(), 5);
    EXPECT_EQ(boss->currentPhase(), BossPhase::Phase1);
}

TEST_F(BossRoomTest, AnInvinciblePlayerTouchingABeamNeitherDiesNorStartsTheFightOverNorLosesItsDiamonds) {
    MakeBossWorld();
    game::Options().invincible = true;
    bossManager->enterBossRoom->StartEnterBossRoom();
    dialogue->EndedDialogue();
    Collect(0, 3);
    // As in the clone test, Phase2 and three collected diamonds are what a wrongly started reset
    // would wipe out.
    boss->Damage();
    RunReal(1);
    ASSERT_EQ(boss->currentPhase(), BossPhase::Phase2);
    RoleOf().CheckTag("Beam", horizontal->GetChildBeam(0)->object(), false);
    EXPECT_FALSE(RoleOf().IsDie);
    EXPECT_EQ(saves->playerData().DieCount, 0);
    EXPECT_EQ(diamonds->collectionDialomdAmount, 3);
    EXPECT_EQ(boss->currentPhase(), BossPhase::Phase2);
}

TEST_F(BossRoomTest, TheBossManagerGoesWithItsSceneAndIsNeverMadeOnDemand) {
    // A bare engine instead of the boss world, which would bring a manager of its own.
    MakeEngine();
    EXPECT_EQ(game::BossManager::Instance(), nullptr);
    // Asking for the instance above must not have created an object under this name as a side
    // effect.
    EXPECT_EQ(engine->Find("BossManager (Singleton)"), nullptr);
    bb::SceneObject* first = engine->CreateObject("First");
    auto* manager1 = first->AddComponent<game::BossManager>();
    Step();
    EXPECT_EQ(game::BossManager::Instance(), manager1);
    engine->Destroy(first);
    // The instance has to be cleared once its object is gone, otherwise the second manager below
    // would meet a stale one.
    Step();
    EXPECT_EQ(game::BossManager::Instance(), nullptr);
    auto* manager2 = engine->CreateObject("Second")->AddComponent<game::BossManager>();
    Step();
    EXPECT_EQ(game::BossManager::Instance(), manager2) << "the next chapter's manager is no duplicate";
}

} // namespace
