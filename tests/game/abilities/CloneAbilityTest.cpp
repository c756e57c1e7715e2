/*
 * Checks where a clone is placed, what it keeps of the character and how long it lives, by running
 * frames of a small world and looking at the objects left in it. The placement and layer tests
 * call the ability directly; the others start from BeginClone, which sets the fields, learns the
 * ability in one mode and runs a frame before the test acts. Passive mode fires from the cooldown
 * and Active mode from the F key. Time advances in frames of 0.02 s, so the step counts below
 * depend on the durations set in BeginClone.
 */
#include "AbilityWorld.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonData.h"
#include "game/player/PlayerCloneBug.h"
#include "game/support/GameTest.h"

namespace {

using game::AbilityStatus;
using game::AbilityType;
using game::AbilityVoluntaryStatus;

class CloneTest : public abilitytest::AbilityWorld {
protected:
    // Puts the character at `x` and returns with the ability learned and one frame run. With a 1 s
    // cooldown and a 2.5 s duration, passive clones overlap, which the passive test relies on.
    void BeginClone(AbilityVoluntaryStatus mode, float x) {
        Begin({x, 0, 0});
        clone->cooldown = 1;
        clone->abilityDuration = 2.5f;
        clone->bugDuration = 0.5f;
        clone->obstacleLayers = bb::LayerMask::GetMask({"Ground"});
        bb::SceneObject* marker = engine->CreateObject("CloneBug");
        marker->AddComponent<game::PlayerCloneBug>();
        // The template is inactive so that Markers() finds just the copies made from it; an active
        // one would add one to each count.
        marker->SetActive(false);
        clone->_playerCloneBug = marker->GetComponent<game::PlayerCloneBug>();
        Learn(AbilityType::Clone, mode);
        Step();
    }
    std::vector<game::PlayerClone*> Clones() const { return engine->FindObjectsOfType<game::PlayerClone>(); }
    std::vector<game::PlayerCloneBug*> Markers() const {
        return engine->FindObjectsOfType<game::PlayerCloneBug>();
    }
    // Steps until a passive firing has happened (status back to Done or Countdown after Orelusion).
    void StepThroughCooldown() { Step(55); }
};

// The spot is the character's x moved by half the area's width towards the other half: -6.4 + 8 =
// 1.6 from the left, 4 - 8 = -4 from the right. No frame runs in this test, so UpdateScreenBounds
// has to be called by hand.
TEST(CloneArea, TheCentral4By3AreaAndTheTranslationToTheOtherHalf) {
    // Camera at x 0 with orthographic size 6; the view is 12 high and 12 x aspect wide.
    struct Case {
        const char* what;
        int width, height;
        float characterX, cloneX;
    };
    const Case cases[] = {
        // 16:9: a = 0.75, the area spans viewport 0.125..0.875 (x -8..8). Viewport 0.2 is x -6.4;
        // its clone at viewport 0.575 is x 1.6.
        {"16:9, left half", 1280, 720, -6.4f, 1.6f},
        {"16:9, right half", 1280, 720, 4, -4},
        {"16:9, left of the area: still the left half", 1280, 720, -9.5f, -1.5f},
        {"1:1: the whole view width (x -6..6)", 720, 720, -3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bb::Engine engine;
        bb::Screen::SetSize(c.width, c.height);
        bb::SceneObject* cam = engine.CreateObject("MainCamera");
        cam->SetTag("MainCamera");
        cam->transform().SetPosition({0, 0, -10});
        cam->AddComponent<bb::Camera>();
        bb::SceneObject* character = engine.CreateObject("Player");
        auto* ability = character->AddComponent<game::CloneAbility>();
        ability->UpdateScreenBounds();
        // Integer cross products recognise 16:9 without rounding: 1280 x 720 equals 720 x 1280, so
        // half is 8, while a 720 x 720 screen fails the comparison and gets 6.
        const float half = c.width * 720 == c.height * 1280 ? 8.0f : 6.0f;
        EXPECT_NEAR(ability->screenLeftEdge, -half, 1e-3);
        EXPECT_NEAR(ability->screenRightEdge, half, 1e-3);
        EXPECT_NEAR(ability->screenCenterX, 0, 1e-3);
        EXPECT_NEAR(ability->halfScreenWidth, 2 * half, 1e-3) << "the whole width, as named";
        character->transform().SetPosition({c.characterX, 1, 0});
        // Only x is passed in, so the y of 1 has to come from the character's own transform.
        const bb::Vec3 at = ability->GetTargetPosition(c.characterX);
        EXPECT_NEAR(at.x, c.cloneX, 1e-3);
        EXPECT_FLOAT_EQ(at.y, 1);
    }
}

TEST_F(CloneTest, PassiveCloneIsAFullCopyTurnedIntoACloneThatLivesItsDuration) {
    BeginClone(AbilityVoluntaryStatus::Passive, -6.4f);
    // The normal size is stored apart from the current one, which lets the copy come out at 1
    // although the character stands at 2 when the ability fires.
    scale->originalScale = {1, 1, 1};
    player->transform().SetLocalScale({2, 2, 2}); // as if grown
    EXPECT_NEAR(clone->circleCountdown->transform().position().x, 1.6f, 1e-3) << "the ring marks the spot";
    // 55 frames are 1.1 s: past the 1 s cooldown but too early for a second firing, so there is
    // exactly one clone.
    StepThroughCooldown();
    ASSERT_EQ(Clones().size(), 1u);
    bb::SceneObject& copy = Clones()[0]->object();
    EXPECT_EQ(copy.parent(), player->parent());
    EXPECT_EQ(bb::LayerMask::LayerToName(copy.layer()), "Clone");
    EXPECT_EQ(copy.transform().localScale(), (bb::Vec3{1, 1, 1})) << "a clone starts at normal size";
    EXPECT_NEAR(copy.transform().position().x, 1.6f, 0.2f);
    Step(); // removed components go at the end of the frame
    EXPECT_EQ(copy.GetComponent<game::Player>(), nullptr);
    EXPECT_EQ(copy.GetComponent<game::TeleportAbility>(), nullptr);
    EXPECT_EQ(copy.GetComponent<game::ScaleAbility>(), nullptr);
    EXPECT_NE(copy.GetComponent<game::CloneAbility>(), nullptr) << "kept, idle";
    EXPECT_EQ(copy.GetComponent<game::PlayerClone>()->PlayerWetght, 2);
    EXPECT_EQ(copy.GetComponent<game::PlayerAnimation>()->currentState, "bug");
    EXPECT_EQ(copy.GetComponent<bb::SkeletonAnimation>()->skeleton().skin().name, "FZT");
    EXPECT_TRUE(copy.GetComponent<bb::SkeletonAnimation>()->onComplete.empty())
        << "a clone's animation ends do not drive the character's teleport sequence";
    EXPECT_EQ(copy.GetComponent<bb::RigidBody2D>()->bodyType(), bb::RigidbodyType2D::Dynamic);
    EXPECT_TRUE(clone->circleCountdown->object().activeSelf()) << "the clone's copy left the ring alone";
    EXPECT_EQ(clone->status, AbilityStatus::Countdown);

    // A Ref turns false once its object is destroyed, whereas the plain reference `copy` would
    // dangle.
    bb::Ref<bb::SceneObject> first(&copy);
    Step(50); // the second firing: a cooldown after the frame that restarted the countdown
    EXPECT_EQ(Clones().size(), 2u) << "a duration longer than the cooldown overlaps clones";
    // Since the first clone was found, 1 + 50 + 80 = 131 frames have run, or 2.62 s.
    Step(80); // past 2.5 s after the first
    EXPECT_FALSE(first) << "the first clone is gone after its duration";
}

TEST_F(CloneTest, ACharacterExactlyAtTheCentreMakesNothingAndTheCooldownStartsAgain) {
    BeginClone(AbilityVoluntaryStatus::Passive, 0);
    clone->screenCenterX = player->transform().position().x; // exactly, whatever the physics did
    // 0.001 s short of the cooldown, so the next 0.02 s frame is the one that fires.
    clone->cooldownTimer = clone->cooldown - 0.001f;
    bool sawCountdownAgain = false;
    // LateUpdate recomputes the centre; keep the character on it for the firing frame.
    for (int i = 0; i < 3 && !sawCountdownAgain; ++i) {
        player->transform().SetPosition({clone->screenCenterX, player->transform().position().y, 0});
        Step();
        // The timer was set to 0.999, so a value under 0.1 shows that it was reset and is not just
        // still running.
        sawCountdownAgain = clone->status == AbilityStatus::Countdown && clone->cooldownTimer < 0.1f;
    }
    EXPECT_TRUE(Clones().empty());
    EXPECT_TRUE(Markers().empty()) << "no marker either";
    EXPECT_TRUE(sawCountdownAgain) << "not left firing without a cooldown until a respawn";
}

TEST_F(CloneTest, ABlockedSpotGetsAShortLivedMarkerLowerDown) {
    BeginClone(AbilityVoluntaryStatus::Active, -6.4f);
    // Given as centre and size, the box covers x 1.625 to 1.675, which leaves its near side 0.025
    // from the clone's spot.
    MakeBox("Post", {1.65f, 0.5f}, {0.05f, 1}, "Ground"); // within 0.1 to the right of x 1.6
    Step();
    // Read before the key press, because the marker's height is checked relative to the
    // character's.
    const float y = player->transform().position().y;
    PressF();
    EXPECT_TRUE(Clones().empty());
    ASSERT_EQ(Markers().size(), 1u) << "the marker copy (the template is inactive)";
    bb::SceneObject& marker = Markers()[0]->object();
    EXPECT_NEAR(marker.transform().position().x, 1.6f, 0.05f);
    EXPECT_NEAR(marker.transform().position().y, y - 0.22f, 0.05f);
    EXPECT_FALSE(clone->playerClone) << "a marker is not a kept clone";
    bb::Ref<bb::SceneObject> kept(&marker);
    // 30 frames are 0.6 s, just over the 0.5 s bugDuration.
    Step(30);
    EXPECT_FALSE(kept) << "gone after bugDuration";
}

TEST_F(CloneTest, ActiveModeTogglesOneKeptCloneEvenFromTheOtherHalf) {
    BeginClone(AbilityVoluntaryStatus::Active, -6.4f);
    // 1.6 s, long enough for the 1 s cooldown to have fired in Passive mode.
    Step(80);
    EXPECT_TRUE(Clones().empty()) << "no cooldown firing in Active mode";
    EXPECT_TRUE(clone->circleCountdown->object().activeSelf());
    PressF();
    ASSERT_EQ(Clones().size(), 1u);
    EXPECT_TRUE(clone->playerClone);
    // 4 s, longer than the 2.5 s abilityDuration that ends a passive clone.
    Step(200);
    EXPECT_EQ(Clones().size(), 1u) << "a kept clone has no lifetime";
    // From the right half a new clone would go to 5 - 8 = -3, but the second press has to remove
    // the kept clone and not make another there.
    player->transform().SetPosition({5, 0, 0});
    Step();
    PressF();
    Step();
    EXPECT_TRUE(Clones().empty());
    EXPECT_FALSE(clone->playerClone);

    // No clone is kept at this point, so a key press that got through would create one and show up
    // in the last check.
    manager->SetAbilityAbilityVoluntaryStatus(AbilityType::Clone, AbilityVoluntaryStatus::Restraining);
    Step();
    EXPECT_FALSE(clone->circleCountdown->object().activeSelf());
    PressF();
    Step();
    EXPECT_TRUE(Clones().empty()) << "nothing in Restraining mode";
}

// The clone's physics layer is the one the project names "Clone", wherever the project's layer list
// puts it; a project without one leaves the clone on the character's layer, with an error.
class CloneLayerTest : public gametest::GameTest {};

// A layer's number is its place in the list counted from 0: "Clone" in fourth place is 3, and the
// character's own layer 1 is "Player".
TEST_F(CloneLayerTest, ACloneGoesOnTheProjectsLayerNamedClone) {
    struct Case {
        const char* layers;
        int cloneLayer;
    };
    for (const Case& c : {Case{R"(["Default", "Player", "Ground", "Clone"])", 3},
                          Case{R"(["Default", "Player", "Ground"])", 1}}) {
        SCOPED_TRACE(c.layers);
        const std::filesystem::path assets = dataDir / "assets";
        std::filesystem::create_directories(assets);
        gametest::WriteText(assets / "project.json", std::string(R"({"layers": )") + c.layers + "}");
        // Emptied for each case, so that the error count below covers this case alone.
        log.clear();
        bb::EngineConfig config;
        config.assetRoot = assets;
        engine = std::make_unique<bb::Engine>(config);
        bb::SceneObject* character = engine->CreateObject("Player");
        character->SetLayer(1);
        bb::SceneObject* copy = character->AddComponent<game::CloneAbility>()->CreateClone({2, 0, 0});
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->layer(), c.cloneLayer);
        EXPECT_EQ(Count(bb::LogLevel::Error, "no layer named \"Clone\""), c.cloneLayer == 1 ? 1 : 0);
        // Assigning a new engine constructs it before the old one is destroyed, so without this
        // reset two engines would exist at once in the second pass.
        engine.reset();
    }
}

} // namespace
