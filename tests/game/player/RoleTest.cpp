/*
 * Checks what touching a tagged object, dying and respawning do to the player and to clones.
 * Contacts are not simulated: the tests call CheckTag, CheckTagExit and Die directly, then read
 * the death count, the writes asked for, the body, the animation and the running conversation.
 * Begin builds the world with just the conversations a test needs and starts the game. Without a
 * render pipeline the player's respawn completes inside Die; the last test connects a render
 * feature and steps until the screen is covered.
 */
#include "engine/render/MaterialLibrary.h"
#include "engine/render/TransitionRenderFeature.h"
#include "game/dialogue/DialogueManager.h"
#include "game/effects/RenderFeatureManager.h"
#include "game/mechanisms/AbilityGive.h"
#include "game/mechanisms/ControlButton.h"
#include "game/mechanisms/SavePoint.h"
#include "game/options/GameOptions.h"
#include "game/options/SpeedrunTimer.h"
#include "game/support/PlayerWorld.h"

namespace {

using gametest::PlayerWorld;
namespace fs = std::filesystem;

// dialogue is null until Begin runs. The transition test builds its world without Begin, so it
// must not use dialogue or Talking.
class RoleTest : public PlayerWorld {
protected:
    // With `conversations`, a dialogue manager that knows those keys (one line each).
    void Begin(std::vector<game::SpeakerGroupKey> conversations = {}) {
        MakeWorld();
        dialogue = engine->CreateObject("DialogueManager")->AddComponent<game::DialogueManager>();
        // Creates the empty list that the loop appends to; it is made even when no conversation is
        // asked for.
        dialogue->dialogues.items.emplace();
        for (game::SpeakerGroupKey key : conversations) {
            game::DialogueGroup group;
            group.dialogueLines.push_back(
                {"小错", "PortraitBug", game::SpeakerDirection::Left, "主控", "PortraitSystem", "..."});
            dialogue->dialogues.items->emplace_back(key, std::move(group));
        }
        // One frame before the game starts and one after it, so a test begins in a game that is
        // already running.
        Step();
        StartGame();
        Step();
    }
    game::PlayerData& playerData() const { return saves->playerData(); }
    // The conversation running, or None.
    game::SpeakerGroupKey Talking() const {
        // The key counts only while isSpeak is set, so one left over from an ended conversation is
        // not taken for a running one.
        return dialogue->isSpeak ? dialogue->currentSpeakerGroupKey : game::SpeakerGroupKey::None;
    }
    game::DialogueManager* dialogue = nullptr;
};

TEST_F(RoleTest, TheTagTableKillsOnHazardsForBothBodiesAndSavesOnlyForThePlayer) {
    Begin();
    bb::SceneObject* clone = MakeCharacter("Clone", nullptr, {5, 0, 0}, true);
    bb::SceneObject* savePoint = engine->CreateObject("SavePoint");
    savePoint->AddComponent<game::SavePoint>();
    // clone picks the body and is also passed on as CheckTag's last argument. dies expects one
    // more death, and saves expects one more write asked for.
    struct Case {
        const char* tag;
        bool clone;
        bool dies;
        bool saves;
    };
    // The object touched is the same save point in each row, so only the tag text and the clone
    // flag change the outcome. The lower-case row shows that tags are matched by case.
    const Case cases[] = {
        {"ClearProgram", false, true, false},
        {"ClearProgram", true, true, false},
        {"ClearProgramLight", false, true, false},
        {"ClearProgramLight", true, true, false},
        {"Beam", true, true, false},
        {"SavePoint", false, false, true},
        {"SavePoint", true, false, false},
        {"clearprogram", false, false, false},
        {"Untagged", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + (c.clone ? " (clone)" : " (player)"));
        bb::SceneObject* body = c.clone ? clone : player;
        // Both counters run on through the table, so each row compares with its own starting
        // values: the fourth row starts at 3 deaths and expects 4.
        const int deaths = playerData().DieCount;
        const std::uint64_t writes = WritesAsked();
        RoleOf(body).CheckTag(c.tag, *savePoint, c.clone);
        EXPECT_EQ(playerData().DieCount, deaths + (c.dies ? 1 : 0));
        // Requests are counted even if the content is unchanged, so a repeated save would still
        // show. The rows that kill expect 0: a death asks for no write of its own.
        EXPECT_EQ(WritesAsked() - writes, c.saves ? 1u : 0u);
    }
}

// The component a row calls is the one its tag names: a button on an object tagged "SavePoint" is
// not pressed. A clone may press a button but not take an ability, and its exits count.
TEST_F(RoleTest, EachRowCallsTheComponentItsTagNamesAndOnlyEntriesAreFilteredForAClone) {
    Begin();
    bb::SceneObject* clone = MakeCharacter("Clone", nullptr, {5, 0, 0}, true);
    auto* button = engine->CreateObject("Button")->AddComponent<game::ControlButton>();
    button->_clearProgramType = game::ClearProgramType::Press;
    auto* giver = engine->CreateObject("Giver")->AddComponent<game::AbilityGive>();
    giver->abilityType = game::AbilityType::Clone;
    Step();

    // The clone flag is false although the body is a clone, so the entry is not filtered out and
    // only the missing SavePoint component keeps the button unpressed.
    RoleOf(clone).CheckTag("SavePoint", button->object(), false);
    EXPECT_FALSE(button->Pressed()) << "no SavePoint on it";
    RoleOf(clone).CheckTag("ControlButton", button->object(), true);
    EXPECT_TRUE(button->Pressed()) << "a clone presses buttons";
    RoleOf(clone).CheckTagExit("ControlButton", button->object(), false);
    EXPECT_FALSE(button->Pressed()) << "and steps off them";

    // The clone goes first, while IsStopMove is still false; after the player's touch the flag
    // could no longer show that the clone was refused.
    RoleOf(clone).CheckTag("AbilityGive", giver->object(), true);
    EXPECT_FALSE(Movement().IsStopMove) << "a clone takes no ability";
    RoleOf().CheckTag("AbilityGive", giver->object(), false);
    EXPECT_TRUE(Movement().IsStopMove) << "the player's touch starts the gift";
}

TEST_F(RoleTest, EveryDeathCountsClonesAndRepeatsIncludedAndWithoutTransitionThePlayerRespawnsAtOnce) {
    Begin();
    saves->gameData().PlayerPosition = {3, 1, 0};
    saves->gameData().SaveLevel = "Level1"; // a saved room: the level reset leaves the position alone
    bb::SceneObject* clone = MakeCharacter("Clone", nullptr, {5, 0, 0}, true);
    Step();
    RoleOf(clone).Die();
    // The clone is already dead here, and the second call still adds to the count.
    RoleOf(clone).Die();
    EXPECT_EQ(playerData().DieCount, 2);
    EXPECT_TRUE(RoleOf(clone).IsDie) << "a clone is never respawned";
    // The clone's deaths did not even try to respawn, so the single warning counted further down
    // comes from the player's death.
    EXPECT_EQ(Count(bb::LogLevel::Warning, "respawning at once"), 0);

    RoleOf().Die();
    EXPECT_EQ(playerData().DieCount, 3);
    EXPECT_EQ(Count(bb::LogLevel::Warning, "respawning at once"), 1) << "no render pipeline here";
    // No Step has run since Die, so the respawn finished within the call. The checks that follow
    // cover what it must put back: position, body type, collider and animation.
    EXPECT_FALSE(RoleOf().IsDie) << "never left dead and frozen";
    EXPECT_EQ(player->transform().localPosition(), (bb::Vec3{3, 1, 0}));
    EXPECT_EQ(Body().bodyType(), bb::RigidbodyType2D::Dynamic);
    EXPECT_TRUE(player->GetComponent<bb::BoxCollider2D>()->enabled());
    EXPECT_EQ(player->GetComponent<game::PlayerAnimation>()->currentState, "idel");
}

TEST_F(RoleTest, TheFirstRespawnPlaysFirstDieAndLaterOnesDoNot) {
    Begin({game::SpeakerGroupKey::FirstDie});
    RoleOf().Die();
    ASSERT_EQ(Talking(), game::SpeakerGroupKey::FirstDie);
    // Closes the first conversation, so the last check sees only what the second death starts.
    dialogue->EndedDialogue();
    playerData().AddDialogues(game::SpeakerGroupKey::FirstDie); // the dialogue manager records it
    RoleOf().Die();
    EXPECT_EQ(Talking(), game::SpeakerGroupKey::None);
}

TEST_F(RoleTest, AfterTheBossIsDefeatedADeathEndsTheGameWithoutCountingOrDying) {
    Begin({game::SpeakerGroupKey::Finished});
    // Set after Begin, because the save manager reads its files during the first frame.
    playerData().BossDie = true;
    RoleOf().Die();
    EXPECT_EQ(playerData().DieCount, 0);
    EXPECT_EQ(player->GetComponent<game::PlayerAnimation>()->currentState, "") << "no death animation";
    EXPECT_EQ(Talking(), game::SpeakerGroupKey::Finished);
    EXPECT_TRUE(RoleOf().IsDie) << "stays dead in this scene";
}

TEST_F(RoleTest, InvincibleNoHazardOrBeamKillsOrCountsUntilTheBossIsDefeatedThenADeathStillEndsTheGame) {
    Begin({game::SpeakerGroupKey::Finished});
    // The options are shared by the whole process. SetUp resets them before each test, so this one
    // need not switch the flag back.
    game::Options().invincible = true;
    bb::SceneObject* clone = MakeCharacter("Clone", nullptr, {5, 0, 0}, true);
    bb::SceneObject* hazard = engine->CreateObject("Hazard");
    Step();
    for (const char* tag : {"ClearProgram", "ClearProgramLight", "Beam"}) {
        for (bool isClone : {false, true}) {
            SCOPED_TRACE(std::string(tag) + (isClone ? " (clone)" : " (player)"));
            RoleOf(isClone ? clone : player).CheckTag(tag, *hazard, isClone);
            EXPECT_FALSE(RoleOf(isClone ? clone : player).IsDie);
            // For the player IsDie alone would not be enough: without a pipeline a death is
            // followed at once by a respawn that clears it. The unchanged count shows that no
            // death took place.
            EXPECT_EQ(playerData().DieCount, 0);
        }
    }
    EXPECT_EQ(Body().bodyType(), bb::RigidbodyType2D::Dynamic) << "never frozen";

    playerData().BossDie = true;
    // Invincibility is still on, so the boss flag has to be honoured ahead of it.
    RoleOf().CheckTag("ClearProgram", *hazard, false);
    EXPECT_EQ(Talking(), game::SpeakerGroupKey::Finished) << "the ending stays reachable";
    EXPECT_EQ(playerData().DieCount, 0);
    EXPECT_TRUE(game::SpeedrunTimer::Finished()) << "the ending is the run's last split";
}

TEST_F(RoleTest, WithThePipelineTheRespawnWaitsForTheCoveredScreenAndASecondTransitionIsRefused) {
    MakeWorld();
    auto* effects = engine->CreateObject("RenderFeatureManager")->AddComponent<game::RenderFeatureManager>();
    effects->transitionMaterial = bb::MaterialLibrary::Get("Transition");
    effects->renderFeature = nullptr;
    // Has to fill in renderFeature, which the last check dereferences.
    effects->FindRenderFeature();
    Step();
    StartGame();
    Step();
    saves->gameData().PlayerPosition = {2, 0, 0};
    saves->gameData().SaveLevel = "Level1";
    RoleOf().Die();
    EXPECT_TRUE(RoleOf().IsDie);
    // The refusal is told by the return value. The callback fails the test if it is run on any
    // later frame too, not just during this call.
    EXPECT_FALSE(effects->StartTransition([] { FAIL() << "a second transition must not run"; }));
    int frames = 0;
    // The limit of 100 frames turns a respawn that never comes into a failed check instead of an
    // endless loop.
    while (RoleOf().IsDie && frames < 100) {
        Step();
        ++frames;
    }
    // Half a second at 0.02 s a frame is 25 frames; the tolerance accepts 24 to 28.
    EXPECT_NEAR(frames, 26, 2) << "half of a 1 s transition at 0.02 s a frame";
    EXPECT_EQ(player->transform().localPosition(), (bb::Vec3{2, 0, 0}));
    // About 66 frames have now passed, or 1.3 s, so the one-second transition is over and its
    // flags and progress must be back at rest.
    Step(40);
    EXPECT_FALSE(effects->isTransitioning);
    EXPECT_FLOAT_EQ(effects->transitionMaterial->GetFloat("_Progress"), 0);
    EXPECT_FALSE(effects->renderFeature->isTransitioning);
}

} // namespace
