/*
 * Follows the boss through its phases: how long each attack script takes, how a damage hands over
 * to the next script, and what the last damage, the P key and a reset do. Time is the thread
 * through these tests: scripts and beams run on game time, while the switch after a damage waits
 * 0.8 s of real time, hence the choice between Run and RunReal. Shown turns beam visibility into
 * timestamps; other tests stop at moments just before and just after an expected change.
 */
#include "BossWorld.h"
#include "engine/core/Time.h"
#include "game/abilities/TeleportAbility.h"

#include <map>

namespace {

using bosstest::BossWorld;
using game::BossPhase;

class BossAttackTest : public BossWorld {
protected:
    void SetUp() override {
        BossWorld::SetUp();
        MakeBossWorld();
    }
    void TearDown() override {
        // The time scale is static and outlives the fixture. A failed ASSERT leaves a test before
        // its own restoring line, so the scale is put back here, where it also runs after a
        // failure.
        bb::Time::SetTimeScale(1);
        BossWorld::TearDown();
    }

    // Starts `phase` at once, as a damage would 0.8 s later.
    void Begin(BossPhase phase) {
        boss->SwitchPhase(phase, 0);
        Step();
    }

    // The game times at which each of `beams` was shown, over `seconds` of game time.
    std::map<game::Beam*, std::vector<double>> Shown(std::vector<game::Beam*> beams, float seconds) {
        // Only the change from hidden to shown is recorded. `was` starts false for each beam, so
        // one already visible after the first frame counts as shown then. A beam that never
        // appears gets no entry in the result.
        std::map<game::Beam*, std::vector<double>> edges;
        std::map<game::Beam*, bool> was;
        const int frames = static_cast<int>(seconds / kDt + 0.5f);
        for (int i = 0; i < frames; ++i) {
            engine->Step(kDt);
            for (game::Beam* b : beams) {
                const bool shown = b->object().activeSelf();
                if (shown && !was[b]) edges[b].push_back(bb::Time::time());
                was[b] = shown;
            }
        }
        return edges;
    }
    game::Beam* Lying(int i) const { return horizontal->GetChildBeam(i); }
    game::Beam* Upright(int i) const { return vertical->GetChildBeam(i); }
};

TEST_F(BossAttackTest, OneRoundOfEachPhaseScriptLastsWhatItsStepsAddUpTo) {
    struct Case {
        BossPhase phase;
        float round;
        std::size_t lyingVolleysPerRound;
    };
    for (const Case c : {Case{BossPhase::Phase1, 69.2f, 2}, Case{BossPhase::Phase2, 88.8f, 2},
                         Case{BossPhase::Phase3, 97.6f, 3}}) {
        SCOPED_TRACE(bb::EnumToName(c.phase));
        Begin(c.phase);
        // The extra 3 s let the next round's first volley appear. In Phase1 the first volley comes
        // after a wind-up of 1.8 s and its repeat at 1.8 + 69.2 = 71.0 s, inside the 72.2 s
        // watched.
        auto shown = Shown({Lying(0), Lying(1), Upright(0), horizontalMove->beam.get()}, c.round + 3);
        const auto& lying = shown[Lying(0)];
        ASSERT_GT(lying.size(), c.lyingVolleysPerRound);
        // With two volleys a round, indices 0 and 1 belong to round one and index 2 opens round
        // two, so lying[2] - lying[0] is one whole round.
        EXPECT_NEAR(lying[c.lyingVolleysPerRound] - lying[0], c.round, 0.15) << "less than a frame per wait";
        EXPECT_NEAR(shown[Lying(1)][0] - lying[0], 5.0, 0.05) << "the odd set after the even set's Show";
        EXPECT_NEAR(lying[1] - lying[0], 13.8, 0.04) << "5 + 5 + 2 s, and the next wind-up";
        const bool sweeps = c.phase != BossPhase::Phase1;
        // Asked with count, since [] would insert an empty entry and make an absent sweeper look
        // present.
        EXPECT_EQ(shown.count(horizontalMove->beam.get()) > 0, sweeps);
        if (c.phase == BossPhase::Phase3) {
            const double sweep = shown[horizontalMove->beam.get()][0];
            EXPECT_NEAR(lying[2] - sweep, 4.0 + 1.8, 0.05) << "the simultaneous volley follows the sweep";
            EXPECT_NEAR(shown[Upright(0)][2], lying[2], 0.001) << "upright and lying beams together";
        }
        boss->ResetBoss();
        Step();
    }
}

TEST_F(BossAttackTest, ADamageLetsTheAttackRunForTheUnscaledSwitchThenStartsTheNextScriptFromItsFirstStep) {
    for (float scale : {1.0f, 0.5f}) {
        SCOPED_TRACE(scale);
        boss->ResetBoss();
        Begin(BossPhase::Phase1);
        bb::Time::SetTimeScale(scale);
        // The wind-up takes 1.8 s and the beam turns lethal 2.5 s after it is shown, so it kills
        // from about 4.3 s to 6.3 s of game time. At 4.5 s there is room for the 0.8 s until the
        // switch, at either scale.
        Run(4.5f);
        ASSERT_TRUE(Lying(0)->lethal());
        boss->Damage();
        EXPECT_EQ(animation->currentState, "hit");
        RunReal(0.76f);
        EXPECT_TRUE(Lying(0)->lethal()) << "the old script goes on until the switch";
        // The two real-time runs round to 49 and 4 frames, 0.766 s and 0.828 s in total, on either
        // side of the 0.8 s switch.
        RunReal(0.06f);
        EXPECT_EQ(boss->currentPhase(), BossPhase::Phase2);
        EXPECT_EQ(BeamsShown(), 0) << "every beam hidden at the switch";
        Run(1.76f);
        EXPECT_FALSE(Lying(0)->object().activeSelf()) << "the wind-up of step 1 (game time)";
        EXPECT_EQ(animation->currentState, "attack2");
        Run(0.08f);
        EXPECT_TRUE(Lying(0)->object().activeSelf());
        bb::Time::SetTimeScale(1);
    }
}

TEST_F(BossAttackTest, TheFourthDamageKillsTheBossAndOnlyTheEndOfBossDieOpensTheArena) {
    bossManager->enterBossRoom->StartEnterBossRoom();
    dialogue->EndedDialogue(); // the phase starts
    manager->LearnAbility(std::make_shared<game::AbilityData>(game::AbilityType::Teleport,
                                                              game::AbilityVoluntaryStatus::Passive),
                          true);
    auto* teleport = player->GetComponent<game::TeleportAbility>();
    ASSERT_TRUE(teleport != nullptr && teleport->enabled());
    // Each pass waits 1 s, longer than the 0.8 s switch, so one damage moves exactly one phase on.
    // The phase's number equals the hits taken, and BossDie must still be false when the fourth
    // hit begins.
    for (int hit = 1; hit <= 4; ++hit) {
        SCOPED_TRACE(hit);
        EXPECT_FALSE(saves->playerData().BossDie);
        boss->Damage();
        RunReal(1);
        EXPECT_EQ(static_cast<int>(boss->currentPhase()), hit);
    }
    EXPECT_TRUE(saves->playerData().BossDie);
    EXPECT_NE(Saved("dataPlayer.sav").find("\"BossDie\": true"), std::string::npos);
    EXPECT_EQ(animation->currentState, "hit4-die");
    EXPECT_TRUE(finalMusic->isPlaying());
    EXPECT_FALSE(bossMusic->isPlaying());
    ASSERT_EQ(Talking(), game::SpeakerGroupKey::BossDie);
    EXPECT_TRUE(arenaPlatforms->activeSelf()) << "closed until the conversation ends";
    EXPECT_TRUE(doorObject->GetComponent<bb::BoxCollider2D>()->enabled());
    dialogue->EndedDialogue();
    EXPECT_FALSE(arenaPlatforms->activeSelf());
    EXPECT_FALSE(doorObject->GetComponent<bb::BoxCollider2D>()->enabled());
    EXPECT_FALSE(teleport->enabled()) << "abilities abolished";
}

// The death animation's end event may come while BossDie is still being read, or after.
TEST_F(BossAttackTest, TheDeathAnimationsEventNeverDropsTheVictoryCallback) {
    for (bool eventFirst : {true, false}) {
        SCOPED_TRACE(eventFirst ? "event during the conversation" : "event after it");
        // Raised by hand because SwitchPhase jumps straight to the death without an entry, and the
        // first pass has already opened the arena for the second.
        arenaPlatforms->SetActive(true);
        boss->SwitchPhase(BossPhase::Phase5, 0);
        Step();
        ASSERT_EQ(Talking(), game::SpeakerGroupKey::BossDie);
        if (eventFirst) animation->EventBossDieDone();
        EXPECT_EQ(Talking(), game::SpeakerGroupKey::BossDie);
        dialogue->EndedDialogue();
        EXPECT_FALSE(arenaPlatforms->activeSelf()) << "the arena opens when BossDie ends";
        if (!eventFirst) {
            animation->EventBossDieDone();
            EXPECT_EQ(Talking(), game::SpeakerGroupKey::BossDie) << "the last words once more";
            dialogue->EndedDialogue();
        }
        EXPECT_EQ(Talking(), game::SpeakerGroupKey::None) << "nothing cut short waits to come back";
        boss->ResetBoss();
    }
}

TEST_F(BossAttackTest, ThePKeyRestartsTheCurrentPhaseFromItsFirstStep) {
    Begin(BossPhase::Phase1);
    // At 10 s the even set has come and gone (1.8 s to 6.8 s) and the odd set is up until 11.8 s,
    // so there are beams for the key to hide.
    Run(10);
    ASSERT_GT(BeamsShown(), 0);
    Press("p");
    Step();
    Release("p");
    EXPECT_EQ(BeamsShown(), 0);
    Run(1.76f);
    EXPECT_FALSE(Lying(0)->object().activeSelf()) << "the wind-up again";
    Run(0.1f);
    EXPECT_TRUE(Lying(0)->object().activeSelf());

    Begin(BossPhase::Phase4);
    Press("p");
    Step();
    Release("p");
    Run(5);
    EXPECT_EQ(BeamsShown(), 0) << "Phase4 stands without attacking";
    EXPECT_FALSE(boss->attacking());

    Begin(BossPhase::Phase5);
    ASSERT_EQ(Talking(), game::SpeakerGroupKey::BossDie);
    dialogue->EndedDialogue();
    // Stopped so that music playing after the key press can only come from the death running
    // again; the write count serves the same purpose for the save.
    finalMusic->Stop();
    const std::uint64_t writes = WritesAsked();
    Press("p");
    Step();
    Release("p");
    EXPECT_EQ(Talking(), game::SpeakerGroupKey::BossDie) << "the death runs again";
    EXPECT_TRUE(finalMusic->isPlaying());
    EXPECT_GT(WritesAsked(), writes);
}

TEST_F(BossAttackTest, AResetGoesBackToPhase1AndCancelsASwitchStillPending) {
    Begin(BossPhase::Phase2);
    Run(5);
    boss->Damage();
    // The damage's switch is still 0.8 s away here. The 1.3 s run below go past that moment, so a
    // switch that survived the reset would show as a woken boss or a changed phase.
    bossManager->ResetBoss();
    EXPECT_EQ(boss->currentPhase(), BossPhase::Phase1);
    EXPECT_EQ(BeamsShown(), 0);
    RunReal(0.3f);
    EXPECT_FALSE(bossObject->activeSelf()) << "hidden 0.2 s after the reset";
    RunReal(1);
    EXPECT_FALSE(bossObject->activeSelf()) << "the damage's switch does not wake it";
    EXPECT_EQ(boss->currentPhase(), BossPhase::Phase1);
}

} // namespace
