/*
 * Checks how an ability's cooldown is shown, as a number of seconds and as a ring that empties. An
 * Ability drives the CircleCountdown it is given and sends the seconds out through UpdateUIEvent,
 * where RecordShown() collects them. The tests set status, mode or timer by hand, step the engine
 * and then read the ring and its material.
 */
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "game/abilities/Ability.h"
#include "game/abilities/CircleCountdown.h"
#include "game/framework/EventHandler.h"
#include "game/support/GameTest.h"

namespace {

using game::Ability;
using game::AbilityStatus;
using game::AbilityVoluntaryStatus;
using game::CircleCountdown;

TEST(AbilityCountdownText, WholeSecondsWithHalvesToEven) {
    struct Case {
        float cooldown, timer;
        const char* shown;
    };
    // The text is the time left, rounded: 5 - 2.5 = 2.5 gives 2 and 5 - 1.5 = 3.5 gives 4, both to
    // the even neighbour. A timer past the cooldown, 7 of 5, shows 0 and not -2.
    for (const Case& c : {Case{5, 2.5f, "2"}, Case{5, 1.5f, "4"}, Case{5, 5, "0"}, Case{5, 7, "0"},
                          Case{5, 4.6f, "0"}, Case{5, 0, "5"}, Case{3, 1.4f, "2"}}) {
        EXPECT_EQ(Ability::CountdownText(c.cooldown, c.timer), c.shown) << c.cooldown << " " << c.timer;
    }
}

// Global because the handler is a plain function and carries no state; SetUp() empties it for each
// test.
std::vector<std::string> g_shown;
void RecordShown(game::AbilityType, const std::string& seconds) {
    g_shown.push_back(seconds);
}

class AbilityBaseTest : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        MakeEngine();
        bb::SceneObject* ringObject = engine->CreateObject("ring");
        // Inactive while it is put together, so that the material is in place before the component
        // first wakes. On an active object the missing material is reported as soon as the
        // component is added.
        ringObject->SetActive(false);
        ringObject->AddComponent<bb::SpriteRenderer>();
        ring = ringObject->AddComponent<CircleCountdown>();
        ring->countdownMat = shared;
        ringObject->SetActive(true);
        ability = engine->CreateObject("player")->AddComponent<Ability>();
        ability->cooldown = 5;
        ability->abilityType = game::AbilityType::Clone;
        ability->circleCountdown = ring;
        g_shown.clear();
        game::EventHandler::UpdateUIEvent.Add(&RecordShown);
    }
    // Looks the material up on every call, since the ring swaps the shared one for its own copy in
    // the first frame.
    float Angle() const { return ring->countdownMat->GetFloat("_Angle"); }

    std::shared_ptr<bb::Material> shared = bb::Material::Create("RadialFill", "ring");
    CircleCountdown* ring = nullptr;
    Ability* ability = nullptr;
    std::vector<std::string>& shown = g_shown;
};

TEST_F(AbilityBaseTest, PassiveModeCountsDownOnAPrivateRingAndBroadcastsTheSeconds) {
    Step(); // first frame: Done, ring hidden; then the ring is found inactive and restarts
    EXPECT_NE(ring->countdownMat, shared) << "each ring animates its own copy";
    EXPECT_EQ(ring->totalTime, 5);
    Step();
    EXPECT_EQ(ability->status, AbilityStatus::Countdown);
    EXPECT_TRUE(ring->object().activeSelf());
    EXPECT_TRUE(ring->isCounting);
    // Leaves 2.5 s or, after the step, slightly less; both show as 2.
    ability->cooldownTimer = 2.5f;
    Step();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), "2");
    for (int i = 0; i < 125; ++i)
        engine->Step(0.02); // 2.5 s of the ring's own clock
    // 2.5 s of 5 s is half of 360 degrees. The slack of 12 degrees is about 0.17 s and covers the
    // frames stepped before the loop.
    EXPECT_NEAR(Angle(), 180, 12);
    EXPECT_EQ(ring->countdownMat->GetInt("_Clockwise"), 1);
    EXPECT_EQ(shared->GetFloat("_Angle"), 0) << "the shared material is untouched";
}

TEST_F(AbilityBaseTest, SwitchingModesHidesShowsOrRestartsTheRing) {
    Step(2);
    // Set by hand as a marker: a restart overwrites it with Countdown, so its value after the
    // switch tells whether the ring restarted.
    ability->status = AbilityStatus::Orelusion;
    ability->SetAbilityVoluntaryStatus(AbilityVoluntaryStatus::Restraining);
    Step();
    EXPECT_FALSE(ring->object().activeSelf());
    ability->SetAbilityVoluntaryStatus(AbilityVoluntaryStatus::Passive);
    Step();
    EXPECT_EQ(ability->status, AbilityStatus::Countdown) << "the hidden ring restarts a fresh cooldown";
    EXPECT_FLOAT_EQ(Angle(), 360);

    ability->SetAbilityVoluntaryStatus(AbilityVoluntaryStatus::Active);
    Step();
    EXPECT_TRUE(ring->object().activeSelf());
    EXPECT_FALSE(ring->isCounting);
    EXPECT_FLOAT_EQ(Angle(), 360) << "full ring in Active mode";
    ability->status = AbilityStatus::Orelusion;
    ability->SetAbilityVoluntaryStatus(AbilityVoluntaryStatus::Passive);
    Step();
    EXPECT_EQ(ability->status, AbilityStatus::Orelusion) << "the ring was shown: the status is kept";
    EXPECT_FALSE(ring->isCounting);
}

TEST_F(AbilityBaseTest, ARingWithoutAMaterialComplainsOnceAndNeverCounts) {
    bb::SceneObject* o = engine->CreateObject("bare");
    auto* bare = o->AddComponent<CircleCountdown>();
    EXPECT_EQ(Count(bb::LogLevel::Error, "countdownMat"), 1);
    bare->StartCountdown();
    Step(10);
    EXPECT_FLOAT_EQ(bare->currentTime, bare->totalTime);
    EXPECT_EQ(Count(bb::LogLevel::Error, "countdownMat"), 1);
}

} // namespace
