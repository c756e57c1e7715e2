/*
 * Follows an ability from the giver to the player: the touch freezes movement, a wait runs, then
 * the ability is enabled, the game saved and movement released. One test walks into the giver and
 * the other calls LearnAbility() directly. Begin() has to come first, as it builds the player and
 * the abilities that the rest works on.
 */
#include "game/mechanisms/AbilityGive.h"

#include "AbilityWorld.h"

#include <nlohmann/json.hpp>

namespace {

using game::AbilityType;
using game::AbilityVoluntaryStatus;
namespace fs = std::filesystem;

class AbilityGiveTest : public abilitytest::AbilityWorld {
protected:
    // Stands at x = 3 while the player starts at the origin, so nothing is given until the player
    // walks there or a test calls the giver.
    game::AbilityGive* MakeGiver(AbilityType type) {
        bb::SceneObject* o = MakeBox("Giver", {3, 0.5f}, {0.6f, 1}, "Trigger", true, "AbilityGive");
        auto* giver = o->AddComponent<game::AbilityGive>();
        giver->abilityType = type;
        return giver;
    }
    bool Frozen() const { return Movement().IsStopMove; }
};

TEST_F(AbilityGiveTest, TouchingAGiverFreezesLearnsAfterThreeRealSecondsSavesAndReleases) {
    Begin();
    Step();
    MakeGiver(AbilityType::Sacle);
    Stick(1); // walk into it
    // Stops at the first frozen frame, so the wait is counted from the contact; 60 frames is the
    // limit if none comes.
    for (int i = 0; i < 60 && !Frozen(); ++i)
        Step();
    Stick(0);
    ASSERT_TRUE(Frozen()) << "the contact table called the giver";
    EXPECT_FALSE(scale->enabled());
    bb::Time::SetTimeScale(0.5f); // the wait is on real time
    // 145 frames of 0.02 s are 2.9 real seconds but only 1.45 scaled ones. Ten more make 3.1 real
    // and 1.55 scaled, so a wait on scaled time would not be over at the next check.
    Step(145);
    EXPECT_FALSE(scale->enabled()) << "still waiting at 2.9 s";
    Step(10);
    bb::Time::SetTimeScale(1);
    EXPECT_TRUE(scale->enabled());
    EXPECT_EQ(scale->voluntaryStatus, AbilityVoluntaryStatus::Passive);
    EXPECT_FALSE(Frozen());
    const auto playerFile = nlohmann::json::parse(Saved("dataPlayer.sav"));
    ASSERT_EQ(playerFile["Abilities"].size(), 1u) << playerFile.dump();
    const auto settings = nlohmann::json::parse(Saved("dataSetting.sav"));
    EXPECT_EQ(settings["BgmIndex"], 4) << "BGM_GIVE_SCALE";
}

TEST_F(AbilityGiveTest, AnAbilityAlreadyLearnedIsNotGivenAgainAndASeenDialogueKeepsTheMusic) {
    Begin();
    Step();
    Learn(AbilityType::Teleport);
    MakeGiver(AbilityType::Teleport)->LearnAbility(manager->player.get());
    EXPECT_FALSE(Frozen()) << "no freeze, no glitch";

    saves->playerData().AddDialogues(game::SpeakerGroupKey::GiveAbilityClone);
    MakeGiver(AbilityType::Clone)->LearnAbility(manager->player.get());
    EXPECT_TRUE(Frozen());
    Step(155);
    EXPECT_TRUE(clone->enabled()) << "learned all the same";
    EXPECT_FALSE(SavedExists("dataSetting.sav")) << "no music change, no settings save";
    EXPECT_TRUE(SavedExists("dataPlayer.sav"));

    MakeGiver(AbilityType::None)->LearnAbility(manager->player.get());
    EXPECT_FALSE(Frozen()) << "a giver of no ability does nothing";
}

} // namespace
