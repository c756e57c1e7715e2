#include "engine/render/MaterialLibrary.h"
#include "engine/render/TransitionRenderFeature.h"
#include "game/effects/RenderFeatureManager.h"
#include "game/framework/Seams.h"
#include "game/support/PlayerWorld.h"
#include "game/traps/SavePoint.h"

namespace {

using gametest::PlayerWorld;
namespace fs = std::filesystem;

class RoleTest : public PlayerWorld {
protected:
    void Begin() {
        MakeWorld();
        Step();
        StartGame();
        game::seams::Connected().StartDialogue = [this](game::SpeakerGroupKey key,
                                                        std::function<void()> done) {
            dialogues.push_back(key);
            if (done) done();
        };
        Step();
    }
    game::PlayerData& playerData() const { return saves->playerData(); }
    std::vector<game::SpeakerGroupKey> dialogues;
};

TEST_F(RoleTest, TheTagTableKillsOnHazardsForBothBodiesAndSavesOnlyForThePlayer) {
    Begin();
    bb::SceneObject* clone = MakeCharacter("Clone", nullptr, {5, 0, 0}, true);
    bb::SceneObject* savePoint = engine->CreateObject("SavePoint");
    savePoint->AddComponent<game::SavePoint>();
    struct Case {
        const char* tag;
        bool clone;
        bool dies;
        bool saves;
    };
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
        const int deaths = playerData().DieCount;
        fs::remove(dataDir / "dataGame.sav");
        RoleOf(body).CheckTag(c.tag, *savePoint, c.clone);
        EXPECT_EQ(playerData().DieCount, deaths + (c.dies ? 1 : 0));
        EXPECT_EQ(fs::exists(dataDir / "dataGame.sav"), c.saves);
    }
}

TEST_F(RoleTest, EveryDeathCountsClonesAndRepeatsIncludedAndWithoutTransitionThePlayerRespawnsAtOnce) {
    Begin();
    saves->gameData().PlayerPosition = {3, 1, 0};
    saves->gameData().SaveLevel = "Level1"; // a saved room: the level reset leaves the position alone
    bb::SceneObject* clone = MakeCharacter("Clone", nullptr, {5, 0, 0}, true);
    Step();
    RoleOf(clone).Die();
    RoleOf(clone).Die();
    EXPECT_EQ(playerData().DieCount, 2);
    EXPECT_TRUE(RoleOf(clone).IsDie) << "a clone is never respawned";
    EXPECT_EQ(Count(bb::LogLevel::Warning, "respawning at once"), 0);

    RoleOf().Die();
    EXPECT_EQ(playerData().DieCount, 3);
    EXPECT_EQ(Count(bb::LogLevel::Warning, "respawning at once"), 1) << "no render pipeline here";
    EXPECT_FALSE(RoleOf().IsDie) << "never left dead and frozen";
    EXPECT_EQ(player->transform().localPosition(), (bb::Vec3{3, 1, 0}));
    EXPECT_EQ(Body().bodyType(), bb::RigidbodyType2D::Dynamic);
    EXPECT_TRUE(player->GetComponent<bb::BoxCollider2D>()->enabled());
    EXPECT_EQ(player->GetComponent<game::PlayerAnimation>()->currentState, "idel");
}

TEST_F(RoleTest, TheFirstRespawnPlaysFirstDieAndLaterOnesDoNot) {
    Begin();
    RoleOf().Die();
    ASSERT_EQ(dialogues, std::vector{game::SpeakerGroupKey::FirstDie});
    playerData().AddDialogues(game::SpeakerGroupKey::FirstDie); // the dialogue manager records it
    RoleOf().Die();
    EXPECT_EQ(dialogues.size(), 1u);
}

TEST_F(RoleTest, AfterTheBossIsDefeatedADeathEndsTheGameWithoutCountingOrDying) {
    Begin();
    playerData().BossDie = true;
    RoleOf().Die();
    EXPECT_EQ(playerData().DieCount, 0);
    EXPECT_EQ(player->GetComponent<game::PlayerAnimation>()->currentState, "") << "no death animation";
    EXPECT_EQ(dialogues, std::vector{game::SpeakerGroupKey::Finished});
    EXPECT_TRUE(RoleOf().IsDie) << "stays dead in this scene";
}

TEST_F(RoleTest, WithThePipelineTheRespawnWaitsForTheCoveredScreenAndASecondTransitionIsRefused) {
    MakeWorld();
    auto* effects = engine->CreateObject("RenderFeatureManager")->AddComponent<game::RenderFeatureManager>();
    effects->transitionMaterial = bb::MaterialLibrary::Get("Transition");
    effects->renderFeature = nullptr;
    effects->FindRenderFeature();
    Step();
    StartGame();
    Step();
    saves->gameData().PlayerPosition = {2, 0, 0};
    saves->gameData().SaveLevel = "Level1";
    RoleOf().Die();
    EXPECT_TRUE(RoleOf().IsDie);
    EXPECT_FALSE(effects->StartTransition([] { FAIL() << "a second transition must not run"; }));
    int frames = 0;
    while (RoleOf().IsDie && frames < 100) {
        Step();
        ++frames;
    }
    EXPECT_NEAR(frames, 26, 2) << "half of a 1 s transition at 0.02 s a frame";
    EXPECT_EQ(player->transform().localPosition(), (bb::Vec3{2, 0, 0}));
    Step(40);
    EXPECT_FALSE(effects->isTransitioning);
    EXPECT_FLOAT_EQ(effects->transitionMaterial->GetFloat("_Progress"), 0);
    EXPECT_FALSE(effects->renderFeature->isTransitioning);
}

} // namespace
