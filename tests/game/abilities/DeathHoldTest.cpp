// The abilities while the character is dead: the death transition covers the screen for half a
// second before the respawn, and nothing may fire on the dead body in that time.

#include "AbilityWorld.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonData.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/null/NullRenderDevice.h"
#include "game/effects/RenderFeatureManager.h"
#include "game/player/PlayerCloneBug.h"

namespace {

using game::AbilityStatus;
using game::AbilityType;
using game::AbilityVoluntaryStatus;

class DeathHoldTest : public abilitytest::AbilityWorld {
protected:
    // The character at x -6.4 on the floor (its clone's spot is x 1.6), the last save point at
    // x -4, every ability with a 1 s cooldown, and `type` learned in `mode`.
    void BeginWith(AbilityType type, AbilityVoluntaryStatus mode = AbilityVoluntaryStatus::Passive) {
        Begin({-6.4f, 0, 0});
        AddDeathTransition();
        saves->gameData().PlayerPosition = savePoint;
        saves->gameData().SaveLevel = "Level1"; // a saved room: the level reset keeps the position
        saves->playerData().AddDialogues(game::SpeakerGroupKey::FirstDie);
        for (game::Ability* a : {static_cast<game::Ability*>(teleport), static_cast<game::Ability*>(clone),
                                 static_cast<game::Ability*>(scale)}) {
            a->cooldown = 1;
            a->abilityDuration = 2;
        }
        teleport->obstacleLayers = bb::LayerMask::GetMask({"Ground"});
        clone->obstacleLayers = bb::LayerMask::GetMask({"Ground"});
        clone->bugDuration = 0.5f;
        bb::SceneObject* marker = engine->CreateObject("CloneBug");
        marker->AddComponent<game::PlayerCloneBug>();
        marker->SetActive(false);
        clone->_playerCloneBug = marker->GetComponent<game::PlayerCloneBug>();
        Learn(type, mode);
        Step();
    }

    // The game's two-half screen transition, so the respawn waits for the covered screen.
    void AddDeathTransition() {
        engine->AddSystem(std::make_unique<bb::RenderSystem>(std::make_unique<bb::NullRenderDevice>()));
        auto* effects =
            engine->CreateObject("RenderFeatureManager")->AddComponent<game::RenderFeatureManager>();
        effects->transitionMaterial = bb::MaterialLibrary::Get("Transition");
        effects->renderFeature = nullptr;
        effects->FindRenderFeature();
        Step();
    }

    std::vector<game::PlayerClone*> Clones() const { return engine->FindObjectsOfType<game::PlayerClone>(); }

    // Whether the ability of `type` has fired (or is firing) since it last counted down.
    bool Fired(AbilityType type) const {
        switch (type) {
        case AbilityType::Teleport:
            return teleport->status == AbilityStatus::Orelusion || Anim() == "bug";
        case AbilityType::Clone:
            return !Clones().empty() || !engine->FindObjectsOfType<game::PlayerCloneBug>().empty();
        case AbilityType::Sacle:
            return scale->isScaling;
        default:
            return false;
        }
    }

    // Steps until the character is alive again; the frames it stayed dead.
    int StepThroughDeath(const std::function<void()>& eachFrame = {}) {
        int frames = 0;
        while (RoleOf().IsDie && frames < 200) {
            Step();
            ++frames;
            if (eachFrame) eachFrame();
        }
        return frames;
    }

    const bb::Vec3 savePoint{-4, 0, 0};
};

TEST_F(DeathHoldTest, NoPassiveAbilityFiresOnTheDeadBodyAndTheRespawnRestartsAFullCooldown) {
    for (AbilityType type : {AbilityType::Teleport, AbilityType::Clone, AbilityType::Sacle}) {
        SCOPED_TRACE(static_cast<int>(type));
        TearDown();
        SetUp();
        BeginWith(type);
        Step(40); // 0.8 s of the 1 s cooldown
        ASSERT_FALSE(Fired(type));
        RoleOf().Die();
        bool firedWhileDead = false;
        const int dead = StepThroughDeath([&] { firedWhileDead = firedWhileDead || Fired(type); });
        ASSERT_FALSE(RoleOf().IsDie) << "respawned";
        ASSERT_GT(dead, 20) << "dead for longer than the rest of the cooldown";
        EXPECT_FALSE(firedWhileDead);
        EXPECT_EQ(scale->transform().localScale(), (bb::Vec3{1, 1, 1})) << "the dead body kept its size";

        int frames = 0;
        while (!Fired(type) && frames < 200) {
            Step();
            ++frames;
        }
        EXPECT_GE(frames, 48) << "a whole cooldown after the respawn, not the rest of the old one";
        EXPECT_LE(frames, 52);
    }
}

TEST_F(DeathHoldTest, ATeleportDueDuringDeathNeitherMovesTheBodyNorSpendsItsTurn) {
    BeginWith(AbilityType::Teleport);
    Step(40);
    const bb::Vec3 deathSpot = Pos();
    RoleOf().Die();
    StepThroughDeath([&] {
        if (!RoleOf().IsDie) return;
        if (Anim() == "bug") manager->BugStartDone(); // what the end of the "bug" animation calls
        EXPECT_NEAR(Pos().x, deathSpot.x, 1e-4) << "the dead body stays where it died";
        EXPECT_EQ(Body().bodyType(), bb::RigidbodyType2D::Static) << "and stays frozen";
    });
    EXPECT_NEAR(Pos().x, savePoint.x, 1e-4) << "respawned at the save point";
    EXPECT_FALSE(teleport->back) << "no attempt was spent while dead";

    int frames = 0;
    while (teleport->status != AbilityStatus::Orelusion && frames < 200) {
        Step();
        ++frames;
    }
    manager->BugStartDone();
    EXPECT_NEAR(Pos().x, savePoint.x + 5, 1e-3) << "the next teleport goes right, from the save point";
    EXPECT_TRUE(teleport->back);
}

TEST_F(DeathHoldTest, TheKeyMakesNoCloneDuringDeathAndACloneMadeThenIsAlive) {
    BeginWith(AbilityType::Clone, AbilityVoluntaryStatus::Active);
    RoleOf().Die();
    Step(3);
    PressF();
    Step();
    EXPECT_TRUE(Clones().empty()) << "the ability holds while the character is dead";
    EXPECT_FALSE(clone->playerClone);

    // Made anyway (the ability does not choose when it is asked): a copy of the living character.
    bb::SceneObject* copy = clone->CreateClone({1.6f, 0, 0});
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(RoleOf().IsDie) << "the character itself is still dead";
    EXPECT_FALSE(player->GetComponent<bb::BoxCollider2D>()->enabled());
    Step(30);
    ASSERT_NE(copy->GetComponent<game::PlayerClone>(), nullptr);
    EXPECT_FALSE(RoleOf(copy).IsDie);
    EXPECT_TRUE(copy->GetComponent<bb::BoxCollider2D>()->enabled());
    EXPECT_EQ(Body(copy).bodyType(), bb::RigidbodyType2D::Dynamic);
    EXPECT_NEAR(Pos(copy).y, 0, 0.05) << "it stands on the floor";
    EXPECT_EQ(copy->GetComponent<bb::SkeletonAnimation>()->skeleton().skin().name, "FZT");
    EXPECT_FALSE(Movement(copy).IsStopMove);
}

} // namespace
