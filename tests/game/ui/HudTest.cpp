/*
 * Checks how the HUD takes plugin icons and shows abilities, first on bare rectangles and then on
 * the persistent scene. The rectangle tests ask an icon which target it overlaps most, and that
 * answer decides where a drop lands. The scene tests load the HUD, then learn abilities, show
 * plugins and move icons by pointer or keyboard. They read the result in three places that must
 * agree: the icons shown, the ability's voluntary status and the ability on the touch control
 * button. Load or Play has to run before a test uses the HUD, because they fill in the fixture's
 * pointers.
 */
#include "engine/ui/Text.h"
#include "game/ui/HudFixture.h"
#include "game/ui/HudPluginMode.h"

#include <regex>

namespace {

using game::AbilityType;
using game::AbilityVoluntaryStatus;
using game::MainDragBtnUIIcon;
using game::PluginType;

// ---- the overlap rules, on bare rectangles ---------------------------------------------------

struct OverlapCase {
    // Becomes the test's name suffix, so it may hold only letters and digits and must differ
    // between cases.
    const char* name;
    // Target rectangles as (x, y, width, height); the icon is (0, 0, 20, 10). A width of 0 means a
    // missing entry (a target that was destroyed).
    std::vector<bb::UiRect> targets;
    int expected; // index of the winner, -1 for none
    // The area reported with the winner; 0 when nothing wins.
    float area;
};

// Needs only a bare engine, since the rule works on rectangles and no scene has to be loaded.
class HudOverlapTest : public gametest::GameTest, public ::testing::WithParamInterface<OverlapCase> {};

// Takes r by its lower corner and size, but places the object at r's centre: {8, 0, 40, 10}
// becomes a 40 by 10 rectangle positioned at (28, 5).
bb::RectTransform* RectAt(bb::Engine& e, const bb::UiRect& r) {
    bb::SceneObject* o = e.CreateObject("target");
    auto* rect = o->AddComponent<bb::RectTransform>();
    rect->SetSizeDelta({r.width, r.height});
    o->transform().SetPosition({r.center().x, r.center().y, 0});
    return rect;
}

TEST_P(HudOverlapTest, TheLargestOverlapWinsTiesKeepTheEarlierTouchingNeverWins) {
    const OverlapCase& c = GetParam();
    bb::Engine& e = MakeEngine();
    bb::SceneObject* iconObject = e.CreateObject("icon");
    auto* icon = iconObject->AddComponent<MainDragBtnUIIcon>();
    icon->selfRect = RectAt(e, {0, 0, 20, 10});
    // Overlapping itself would give 20 * 10 = 200, more than any expected area, so a failure to
    // skip it shows up in every case.
    icon->targetUIs.push_back(icon->selfRect); // its own rectangle is never a target
    std::vector<bb::RectTransform*> rects;
    for (const bb::UiRect& r : c.targets) {
        // A missing entry is first built exactly over the icon. If the destroyed target were still
        // considered it would win with 200, and the expected 50 of the second target would not
        // come out.
        bb::RectTransform* rect = RectAt(e, r.width > 0 ? r : bb::UiRect{0, 0, 20, 10});
        if (r.width == 0) e.Destroy(&rect->object());
        // Kept for destroyed targets too, so that an index into the case's targets is also an
        // index into rects.
        rects.push_back(rect);
        icon->targetUIs.push_back(rect);
    }
    // Runs a frame between the Destroy above and the query, so the destroyed target is gone when
    // the icon looks at its list.
    Step();
    // Starts at a value no overlap can have, so an expected 0 proves that the call wrote the area.
    float area = -1;
    bb::RectTransform* best = icon->GetMaxOverlapUI(area);
    EXPECT_EQ(best, c.expected < 0 ? nullptr : rects[static_cast<std::size_t>(c.expected)]);
    EXPECT_FLOAT_EQ(area, c.area);
}

// The icon covers x from 0 to 20 and y from 0 to 10. In LargerFirst the first target covers x from
// 8, giving 12 * 10 = 120, and the second ends at x = 8, giving 80; LargerSecond swaps them to
// show that order does not matter there. In the tie both give 10 * 10 = 100 and the first listed
// wins.
INSTANTIATE_TEST_SUITE_P(
    Cases, HudOverlapTest,
    ::testing::Values(OverlapCase{"LargerFirst", {{8, 0, 40, 10}, {-30, 0, 38, 10}}, 0, 120},
                      OverlapCase{"LargerSecond", {{-30, 0, 38, 10}, {8, 0, 40, 10}}, 1, 120},
                      OverlapCase{"TieKeepsTheEarlier", {{10, 0, 40, 10}, {-30, 0, 40, 10}}, 0, 100},
                      OverlapCase{"TouchingOnly", {{20, 0, 10, 10}, {0, 10, 20, 5}}, -1, 0},
                      OverlapCase{"MissingEntriesSkipped", {{0, 0, 0, 0}, {15, 0, 40, 10}}, 1, 50},
                      OverlapCase{"NoneOverlaps", {{100, 100, 10, 10}}, -1, 0}),
    [](const auto& param) { return std::string(param.param.name); });

// The two helpers differ at a shared edge: at x = 20 the overlap test says yes while the area is
// 0, so the choice of a target must go by area. A gap of 0.5 is no overlap. The last case shares x
// from 5 to 15 and y from 0 to 5, hence 10 * 5 = 50.
TEST(HudOverlap, TouchingCountsAsOverlapWithAreaZero) {
    const bb::UiRect a{0, 0, 20, 10};
    EXPECT_TRUE(MainDragBtnUIIcon::IsRectOverlap(a, {20, 0, 5, 5}));
    EXPECT_FLOAT_EQ(MainDragBtnUIIcon::CalculateOverlapArea(a, {20, 0, 5, 5}), 0);
    EXPECT_FALSE(MainDragBtnUIIcon::IsRectOverlap(a, {20.5f, 0, 5, 5}));
    EXPECT_FLOAT_EQ(MainDragBtnUIIcon::CalculateOverlapArea(a, {20.5f, 0, 5, 5}), 0);
    EXPECT_FLOAT_EQ(MainDragBtnUIIcon::CalculateOverlapArea(a, {5, -5, 10, 10}), 50);
}

// ---- the HUD of the persistent scene ---------------------------------------------------------

class HudTest : public gametest::HudFixture {};

// Walks one HUD through hidden, shown, filled and hidden again; each block builds on the state
// left by the one before.
TEST_F(HudTest, CounterSlotsAndPoolFollowTheUIManager) {
    Load();
    EXPECT_FALSE(Shown("hud")) << "the HUD starts hidden";
    ui->StartGame();
    ui->SetBugLogCount(0);
    Step();
    EXPECT_TRUE(Shown("hud"));
    EXPECT_EQ(hud->bugLogCount->text, "0/17");
    // No Step follows, so the text has to change within the call itself.
    ui->SetBugLogCount(17);
    EXPECT_EQ(hud->bugLogCount->text, "17/17");

    EXPECT_FALSE(Shown("hud-teleport")) << "no ability learned yet";
    EXPECT_TRUE(Shown("hud-pool")) << "the pool needs no Show";
    game::PlayerManager::Instance()->LearnAbility(
        std::make_shared<game::AbilityData>(AbilityType::Clone, AbilityVoluntaryStatus::Passive), true);
    Step();
    EXPECT_TRUE(Shown("hud-clone"));
    EXPECT_TRUE(Shown("hud-clone-f")) << "the key hint beside the button on desktop";
    EXPECT_FALSE(Shown("hud-teleport"));
    EXPECT_FALSE(Shown("hud-clone-active")) << "an ability slot starts without an icon";
    EXPECT_FALSE(Shown("hud-pool-key")) << "no plugin mode key while there is no plugin to move";

    ui->ShowPluginBtnIcon(PluginType::Active);
    ui->ShowPluginBtnIcon(PluginType::Restraining);
    EXPECT_TRUE(Shown("hud-pool-active") && Shown("hud-pool-restraining")) << "the pool holds both";
    EXPECT_TRUE(Shown("hud-pool-key"));
    // The mode key depends on the pool holding at least one plugin, so taking one of two away must
    // leave it visible.
    ui->HidePluginBtnIcon(PluginType::Restraining);
    EXPECT_FALSE(Shown("hud-pool-restraining"));
    EXPECT_TRUE(Shown("hud-pool-key")) << "one plugin is still there";

    game::PlayerManager::Instance()->AbolishAbility(
        game::AbilityData(AbilityType::Clone, AbilityVoluntaryStatus::Passive));
    EXPECT_FALSE(Shown("hud-clone"));
    ui->HideAll();
    EXPECT_FALSE(Shown("hud"));
    // Shown would be false for anything under the hidden HUD. The object's own flag tells whether
    // HideAll really switched the icon off, which matters once the HUD is shown again.
    EXPECT_FALSE(Object("hud-pool-active")->activeSelf()) << "HideAll takes the plugins from the pool";
    EXPECT_FALSE(Object("hud-pool-key")->activeSelf());
}

TEST_F(HudTest, TheKeyHintsAreHiddenOnAPhone) {
    // Set before Load so that the scene already starts up as on a phone; TearDown puts the desktop
    // back for the next test.
    bb::Platform::Set(bb::PlatformId::Android);
    Load();
    ui->StartGame();
    game::PlayerManager::Instance()->LearnAbility(
        std::make_shared<game::AbilityData>(AbilityType::Teleport, AbilityVoluntaryStatus::Passive), true);
    ui->ShowPluginBtnIcon(PluginType::Active);
    Step();
    EXPECT_TRUE(Shown("hud-teleport"));
    EXPECT_FALSE(Shown("hud-teleport-f"));
    EXPECT_FALSE(Shown("hud-pool-key"));
}

TEST_F(HudTest, DroppingTheActiveIconOnCloneMakesItActiveAndBackToThePoolPassive) {
    Play();
    // Released on the centre of the clone button, so the icon overlaps that slot. The pool and the
    // button have separate icon objects: the pool's one is switched off and the button's own one
    // is switched on.
    Drag("hud-pool-active", Centre("hud-clone"));
    EXPECT_EQ(StatusOf(AbilityType::Clone), AbilityVoluntaryStatus::Active);
    EXPECT_EQ(touch->controlAbilityType, AbilityType::Clone) << "the touch control button fires the clone";
    EXPECT_TRUE(Shown("hud-clone-active"));
    EXPECT_FALSE(Object("hud-pool-active")->activeSelf());
    EXPECT_EQ(Object("hud-pool-active")->parent(), Object("hud-pool"))
        << "the dragged icon is back in its slot";
    const std::vector<std::string> info = Lines(bb::LogLevel::Info);
    EXPECT_TRUE(std::any_of(info.begin(), info.end(), [](const std::string& line) {
        // The last word boundary rejects a third decimal: 120.00 matches, 120.005 does not.
        return std::regex_search(line, std::regex(R"(hud-clone.*\b\d+\.\d\d\b)"));
    })) << "the drop names the slot and the area with two decimals";

    // The Restraining icon cannot join the Active one on the clone button.
    Drag("hud-pool-restraining", Centre("hud-clone"));
    EXPECT_TRUE(Shown("hud-pool-restraining"));
    EXPECT_FALSE(Shown("hud-clone-restraining"));
    EXPECT_TRUE(Shown("hud-clone-active"));
    EXPECT_EQ(StatusOf(AbilityType::Clone), AbilityVoluntaryStatus::Active);

    // ...but it goes on the teleport button.
    Drag("hud-pool-restraining", Centre("hud-teleport"));
    EXPECT_EQ(StatusOf(AbilityType::Teleport), AbilityVoluntaryStatus::Restraining);

    // This drags the button's own icon, not the pool's. Returning it must undo all three effects
    // of the first drop: the status, the control button's ability and the icon on the slot.
    Drag("hud-clone-active", Centre("hud-pool"));
    EXPECT_EQ(StatusOf(AbilityType::Clone), AbilityVoluntaryStatus::Passive);
    EXPECT_EQ(touch->controlAbilityType, AbilityType::None) << "the control button has no ability again";
    EXPECT_TRUE(Shown("hud-pool-active"));
    EXPECT_FALSE(Shown("hud-clone-active"));
}

TEST_F(HudTest, LeavingPlayTakesTheIconsOffTheButtonsSoNoPluginShowsTwice) {
    Play();
    Drag("hud-pool-active", Centre("hud-teleport"));
    ASSERT_TRUE(Shown("hud-teleport-active"));
    // Leaves with the plugin still on the teleport button, the state in which an icon left behind
    // would appear beside the refilled pool.
    ui->HideAll();   // back to the menu
    ui->StartGame(); // Continue: the abilities are learned again, the pickups refill the pool
    game::PlayerManager::Instance()->LearnAbility(
        std::make_shared<game::AbilityData>(AbilityType::Teleport, AbilityVoluntaryStatus::Passive), true);
    ui->ShowPluginBtnIcon(PluginType::Active);
    Step();
    EXPECT_TRUE(Shown("hud-pool-active"));
    EXPECT_FALSE(Shown("hud-teleport-active")) << "the Active plugin is in the pool only";
    EXPECT_EQ(StatusOf(AbilityType::Teleport), AbilityVoluntaryStatus::Passive);
}

TEST_F(HudTest, ADropOnNothingAndAnUpWithoutADownChangeNothing) {
    Play();
    MainDragBtnUIIcon* icon = Icon("hud-pool-active");
    const bb::Vec3 home = icon->transform().position();
    // Compares the length of the whole log, so a message of any level or wording from the two
    // stray calls fails the test.
    const std::size_t before = log.size();
    bb::PointerEventData event;
    event.position = {960, 540};
    icon->OnDrag(event);
    icon->OnPointerUp(event);
    EXPECT_EQ(log.size(), before) << "no pointer-down, no drop";
    EXPECT_EQ(icon->transform().position(), home);

    // From here on it is a proper drag. The icon moves to the drag layer at the press, follows the
    // pointer and, with no slot under it, returns to its old parent and position.
    icon->OnPointerDown(event);
    EXPECT_EQ(icon->object().parent(), Object("hud-drag-layer")) << "dragged above the HUD";
    icon->OnDrag(event);
    EXPECT_EQ(icon->transform().position().xy(), event.position);
    icon->OnPointerUp(event);
    EXPECT_EQ(Count(bb::LogLevel::Info, "no UI slot"), 1);
    EXPECT_EQ(icon->transform().position(), home);
    EXPECT_EQ(icon->object().parent(), Object("hud-pool"));
    EXPECT_TRUE(Shown("hud-pool-active"));
    EXPECT_EQ(StatusOf(AbilityType::Clone), AbilityVoluntaryStatus::Passive);
}

TEST_F(HudTest, AnIconDroppedOnItsOwnSlotEndsHiddenAsTheRulesSay) {
    Play();
    // The scene keeps an icon's own slot out of its targets; listed, the slot takes it and is then
    // told to hide it.
    MainDragBtnUIIcon* icon = Icon("hud-pool-active");
    // Put at the front because a tie keeps the earlier target, so no other slot with an equal
    // overlap can take the drop.
    icon->targetUIs.insert(icon->targetUIs.begin(), Object("hud-pool")->GetComponent<bb::RectTransform>());
    Drag("hud-pool-active", Centre("hud-pool"));
    EXPECT_FALSE(Object("hud-pool-active")->activeSelf());
}

TEST_F(HudTest, TheKeyboardPluginModeDropsThroughTheSameRulesAndHoldsTheCharacter) {
    Play();
    // The mode sits on the same object as the HUD and drives the same icons, so the checks match
    // those of the pointer test.
    auto* mode = hud->GetComponent<game::HudPluginMode>();
    ASSERT_NE(mode, nullptr);
    Tap("tab");
    ASSERT_TRUE(mode->isOpen());
    EXPECT_TRUE(Shown("hud-cursor"));
    EXPECT_TRUE(input->controls().suppressed()) << "the arrows and Space do not walk or jump";

    Tap("return"); // lift the pool's Active icon; the choice moves to the teleport slot
    ASSERT_NE(mode->lifted(), nullptr);
    EXPECT_EQ(Object("hud-pool-active")->parent(), Object("hud-drag-layer"));
    Tap("down"); // to the clone slot
    Tap("space");
    EXPECT_FALSE(mode->isOpen());
    EXPECT_EQ(StatusOf(AbilityType::Clone), AbilityVoluntaryStatus::Active);
    EXPECT_EQ(touch->controlAbilityType, AbilityType::Clone);
    EXPECT_FALSE(Object("hud-pool-active")->activeSelf());
    // Tap runs one frame for the press and two after the release, so this looks later than the
    // frame that closed the mode.
    EXPECT_FALSE(input->controls().suppressed()) << "the controls come back after the closing frame";

    // The Restraining icon is refused by the clone slot, as with the mouse: the icons in order are
    // the pool's Restraining one, then the clone's Active one.
    Tap("tab");
    // The pool's Active icon is switched off after the first drop, so the first choice is now the
    // Restraining one.
    Tap("return");
    ASSERT_EQ(mode->lifted(), Icon("hud-pool-restraining"));
    Tap("down");
    Tap("return");
    EXPECT_TRUE(Shown("hud-pool-restraining"));
    EXPECT_FALSE(Shown("hud-clone-restraining"));
    EXPECT_EQ(StatusOf(AbilityType::Clone), AbilityVoluntaryStatus::Active);
    // One line comes from the accepted Active drop and one from the refused Restraining drop.
    EXPECT_EQ(Count(bb::LogLevel::Info, "hud-clone"), 2) << "both drops are logged";
}

// Both ways out run in one scene, so the second round can only lift the icon if the first one
// really put it back.
TEST_F(HudTest, EscapeOrBInThePluginModePutsTheIconBack) {
    Play();
    auto* mode = hud->GetComponent<game::HudPluginMode>();
    for (const char* leave : {"escape", "pad:b"}) {
        Tap("tab");
        Tap("return");
        ASSERT_NE(mode->lifted(), nullptr);
        // The pad button needs its own event types, which Tap does not send; the frames match
        // Tap's, one while down and two after the release.
        if (std::string(leave) == "pad:b") {
            input->Inject({bb::InputEventType::PadButtonDown, "b"});
            Step();
            input->Inject({bb::InputEventType::PadButtonUp, "b"});
            Step(2);
        } else {
            Tap(leave);
        }
        EXPECT_FALSE(mode->isOpen()) << leave;
        EXPECT_EQ(Object("hud-pool-active")->parent(), Object("hud-pool")) << leave;
        EXPECT_TRUE(Shown("hud-pool-active")) << leave;
        // After the lift the choice stands on the teleport slot, so this is the ability a mistaken
        // drop would have changed.
        EXPECT_EQ(StatusOf(AbilityType::Teleport), AbilityVoluntaryStatus::Passive) << leave;
    }
}

} // namespace
