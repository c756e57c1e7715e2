/*
 * Checks how the player manager switches abilities on and off, moves the character and runs the
 * bug sequence, by calling it and then reading the character's components, the saved data and the
 * fakes that stand for the HUD and the touch controls. The usual order is to build the world, step
 * one frame, start the game and then act. That first frame disables the abilities and has the save
 * manager read its files, so saved abilities or enabled flags set before it would not last.
 */
#include "engine/render/SpriteRenderer.h"
#include "game/abilities/CharacterAbilities.h"
#include "game/abilities/CircleCountdown.h"
#include "game/support/FakeHud.h"
#include "game/support/FakeTouchControls.h"
#include "game/support/PlayerWorld.h"

namespace {

using game::AbilityType;
using game::AbilityVoluntaryStatus;
using gametest::PlayerWorld;
namespace fs = std::filesystem;

// hud and touch stay null in a test that calls only MakeWorld, as the two BugStart tests do. The
// engine owns both objects, so the pointers are good only while that engine lives.
class PlayerManagerTest : public PlayerWorld {
protected:
    // The world with a HUD and touch controls that record what they are told.
    void MakeWorldWithUI() {
        // The fakes are objects of the engine, so the world has to exist before they are
        // installed.
        MakeWorld();
        hud = &gametest::FakeHud::Install(*engine);
        touch = &gametest::FakeTouchControls::Connect(*engine);
        // Differs from the fake's default of None, so a later check for None can pass only if the
        // game changed it.
        touch->controlAbilityType = AbilityType::Teleport;
    }
    // Null when the character has no component of that type; the learning test therefore checks
    // the result before using it.
    game::Ability* Ability(AbilityType t) const { return game::CharacterAbilities::Find(*player, t); }
    // The world, with the three abilities on the character before its first frame.
    void Begin() {
        MakeWorldWithUI();
        player->AddComponent<game::TeleportAbility>();
        player->AddComponent<game::CloneAbility>();
        player->AddComponent<game::ScaleAbility>();
    }
    // A ring for `ability`, its object active.
    void GiveRing(game::Ability& ability) {
        bb::SceneObject* o = engine->CreateObject("Ring");
        o->AddComponent<bb::SpriteRenderer>();
        ability.circleCountdown = o->AddComponent<game::CircleCountdown>();
    }

    gametest::FakeHud* hud = nullptr;
    gametest::FakeTouchControls* touch = nullptr;
};

TEST_F(PlayerManagerTest, ContinuingWithSavedAbilitiesEnablesThemAfterTheFirstFrameAndWritesNothing) {
    Begin();
    Step(); // the save manager reads the (missing) files: the saved abilities go in after
    auto& abilities = saves->playerData().GetAbilities();
    abilities.push_back(
        std::make_shared<game::AbilityData>(AbilityType::Teleport, AbilityVoluntaryStatus::Active));
    abilities.push_back(
        std::make_shared<game::AbilityData>(AbilityType::Sacle, AbilityVoluntaryStatus::Passive));
    EXPECT_FALSE(player->activeSelf()) << "inactive until a game starts";
    EXPECT_FALSE(Ability(AbilityType::Teleport)->enabled()) << "the character's first frame disabled them";
    StartGame();
    // 50 frames of 0.02 s make one second of game time, by which the character must be active and
    // its saved abilities on.
    Step(50);
    EXPECT_TRUE(player->activeSelf());
    EXPECT_TRUE(Ability(AbilityType::Teleport)->enabled());
    EXPECT_EQ(Ability(AbilityType::Teleport)->voluntaryStatus, AbilityVoluntaryStatus::Active);
    EXPECT_TRUE(Ability(AbilityType::Sacle)->enabled());
    EXPECT_FALSE(Ability(AbilityType::Clone)->enabled());
    // Comparing whole vectors also fixes order and number: one button for each saved ability, in
    // list order, with no repeated call.
    EXPECT_EQ(hud->shown, (std::vector{AbilityType::Teleport, AbilityType::Sacle}));
    // The fixture had set Teleport, so this shows that the passive ability, though last in the
    // list, does not take over the control.
    EXPECT_EQ(touch->controlAbilityType, AbilityType::Teleport);
    // DataFiles waits for pending writes first, so a save still on its way to disk would be seen
    // here.
    EXPECT_TRUE(DataFiles().empty());
}

TEST_F(PlayerManagerTest, LearningFromAGiverRecordsAndSavesAndAbolishingAddsMissingComponentsDisabled) {
    // Begin is not used here: the character starts without the abilities, so LearnAbility and
    // AbolishAbilityAll have to add the components themselves.
    MakeWorldWithUI();
    Step();
    StartGame();
    manager->LearnAbility(
        std::make_shared<game::AbilityData>(AbilityType::Clone, AbilityVoluntaryStatus::Passive), false);
    ASSERT_TRUE(Ability(AbilityType::Clone) && Ability(AbilityType::Clone)->enabled()) << "added and enabled";
    EXPECT_NE(player->GetComponent<game::CloneAbility>(), nullptr);
    GiveRing(*Ability(AbilityType::Clone));
    EXPECT_EQ(saves->playerData().GetAbilities().size(), 1u);
    EXPECT_TRUE(SavedExists("dataPlayer.sav"));
    hud->hidden.clear(); // the UI manager's first-frame HideAll hid all three already
    manager->AbolishAbilityAll();
    for (AbilityType t : {AbilityType::Teleport, AbilityType::Clone, AbilityType::Sacle}) {
        ASSERT_NE(Ability(t), nullptr);
        EXPECT_FALSE(Ability(t)->enabled());
    }
    EXPECT_NE(player->GetComponent<game::TeleportAbility>(), nullptr);
    EXPECT_NE(player->GetComponent<game::ScaleAbility>(), nullptr);
    EXPECT_FALSE(Ability(AbilityType::Clone)->circleCountdown->object().activeSelf()) << "its ring hidden";
    // Each button is hidden once, in this order, including those of the two abilities that were
    // never learnt.
    EXPECT_EQ(hud->hidden, (std::vector{AbilityType::Teleport, AbilityType::Clone, AbilityType::Sacle}));
    EXPECT_EQ(saves->playerData().GetAbilities().size(), 1u) << "the saved list is not changed";
    EXPECT_EQ(manager->SetAbilityAbilityVoluntaryStatus(AbilityType::None, AbilityVoluntaryStatus::Active),
              nullptr);
    EXPECT_EQ(touch->controlAbilityType, AbilityType::None);
}

TEST_F(PlayerManagerTest, TeleportingToAPointKeepsOnlyTheAbilitiesThatWereOn) {
    Begin();
    Step();
    StartGame();
    // Leaves one ability on and two off, so a teleport that enabled them all would fail, and so
    // would one that left them all disabled.
    Ability(AbilityType::Clone)->SetEnabled(true);
    bb::SceneObject* point = engine->CreateObject("Point");
    point->transform().SetPosition({7, 2, 0});
    // No Step follows: the move and the return of the enabled flags must be complete when the call
    // returns.
    manager->TeletportToPoint(point->transform());
    EXPECT_EQ(player->transform().position(), (bb::Vec3{7, 2, 0}));
    EXPECT_TRUE(Ability(AbilityType::Clone)->enabled());
    EXPECT_FALSE(Ability(AbilityType::Teleport)->enabled());
    EXPECT_FALSE(Ability(AbilityType::Sacle)->enabled());
}

TEST_F(PlayerManagerTest, BugStartTwiceRunsOnlyTheSecondActionOnceAndReleasesTheCharacter) {
    MakeWorld();
    Step();
    StartGame();
    int first = 0, second = 0;
    // The second call replaces the stored action before it has run, so first stays 0. Finishing
    // twice shows that the action is used up: second would reach 2 if it were kept.
    manager->BugStart([&] { ++first; });
    manager->BugStart([&] { ++second; });
    EXPECT_EQ(Body().bodyType(), bb::RigidbodyType2D::Static);
    EXPECT_EQ(player->GetComponent<game::PlayerAnimation>()->currentState, "bug");
    manager->BugStartDone();
    manager->BugStartDone();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(Body().bodyType(), bb::RigidbodyType2D::Dynamic);
    EXPECT_EQ(player->GetComponent<game::PlayerAnimation>()->currentState, "idel");
}

TEST_F(PlayerManagerTest, TheEndOfTheBugAnimationBoundInSceneDataFinishesTheSequence) {
    MakeWorld();
    auto* skeleton = player->GetComponent<bb::SkeletonAnimation>();
    bb::AnimationBinding binding;
    binding.animation = "bug";
    binding.call.target = &manager->object();
    binding.call.operation = "PlayerManager.BugStartDone";
    // Once "bug" completes, this entry calls the named operation on the manager's object. The test
    // never calls BugStartDone itself, so nothing else here finishes the sequence.
    skeleton->onComplete.push_back(binding);
    Step();
    StartGame();
    int moved = 0;
    manager->BugStart([&] { ++moved; });
    // 30 frames of 0.02 s are 0.6 s, well past the 20 frames that the animation takes.
    Step(30); // "bug" lasts 0.4 s
    EXPECT_EQ(moved, 1);
    EXPECT_EQ(Body().bodyType(), bb::RigidbodyType2D::Dynamic);
}

} // namespace
