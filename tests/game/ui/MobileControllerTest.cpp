// The touch controls as the game's persistent scene holds them, driven by real fingers through
// the input and the UI's event system.

#include "game/ui/mobile/MobileController.h"

#include "engine/core/SceneObject.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Platform.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "game/dialogue/DialogueManager.h"
#include "game/support/GameTest.h"
#include "game/ui/UIManager.h"

#include <vector>

namespace {

using bb::InputEventType;
using game::MobileController;
using game::TouchControls;

// Start rebuilds the engine, the scene and all four pointers below, so a test may call it several
// times, once per case or platform. Whatever a test took from the scene before, such as the
// stick's home position, has to be read again afterwards.
class MobileControllerTest : public gametest::GameTest {
protected:
    void TearDown() override {
        // The platform is global and outlives the engine, so a phone setting left here would leak
        // into the next test.
        bb::Platform::Set(bb::PlatformId::Desktop);
        GameTest::TearDown();
    }

    // The persistent scene on a `platform` with a `screen`-sized output, the menu taken away and the
    // controls shown as a game start shows them.
    void Start(bb::PlatformId platform, bb::Vec2 screen = {1000, 600}) {
        // The platform comes first, so that everything the scene does while loading and in
        // StartGame already sees it. The controls connect themselves on a phone and stay
        // unconnected on a desktop.
        bb::Platform::Set(platform);
        bb::Engine& e = MakeEngine();
        input = &e.AddSystem(std::make_unique<bb::InputSystem>());
        events = &e.AddSystem(std::make_unique<bb::EventSystem>());
        // Screen and the event system each keep their own size. Both get the same one, so that the
        // pixels of an injected touch and the layout of the widgets agree.
        bb::Screen::SetSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
        events->SetScreenSize(screen);
        // The ASSERT macros return from the enclosing function, which therefore has to return
        // void. A failure here ends Start alone, not the test that called it.
        ASSERT_TRUE(e.LoadPersistentScene("Persistent"));
        Step(3);
        if (bb::SceneObject* menu = e.Find("Menu")) e.Destroy(menu);
        ui = game::UIManager::Instance();
        controller = MobileController::Instance();
        ASSERT_TRUE(ui && controller && controller->joystick);
        ui->StartGame();
        // One frame after StartGame lets the controls run with their shown state before a test
        // looks at them.
        Step();
    }

    // Injects the events in the order given and then steps once, so the whole list falls into a
    // single frame. Tests use this to let two fingers act at the same time, or one finger land and
    // lift within a frame.
    void Frame(std::vector<bb::InputEvent> frame) {
        for (bb::InputEvent& event : frame)
            input->Inject(std::move(event));
        Step();
    }
    static bb::InputEvent Down(int finger, bb::Vec2 at) {
        return {InputEventType::TouchDown, "", at.x, at.y, finger};
    }
    static bb::InputEvent Move(int finger, bb::Vec2 at) {
        return {InputEventType::TouchMove, "", at.x, at.y, finger};
    }
    // A release carries no real position, only 0, 0. What ties it to its press is the finger
    // number, so that number must match the one given to Down.
    static bb::InputEvent Up(int finger) { return {InputEventType::TouchUp, "", 0, 0, finger}; }
    // A finger down and up on the centre of `button`.
    void Tap(const bb::Ref<game::MobileButton>& button) { Frame({Down(0, Centre(button->object())), Up(0)}); }

    // The object must have a RectTransform, since the result of GetComponent is dereferenced
    // unchecked.
    static bb::UiRect ScreenRect(const bb::SceneObject& o) {
        return bb::RectTransformUtility::ScreenRect(*o.GetComponent<bb::RectTransform>());
    }
    static bb::Vec2 Centre(const bb::SceneObject& o) { return ScreenRect(o).center(); }
    bb::Vec2 StickAt() const { return controller->joystick->transform().position().xy(); }
    // Screen pixels and headings through the canvas's scale come back within a rounding.
    static bool Near(bb::Vec2 a, bb::Vec2 b) { return (a - b).Length() < 1e-3f; }
    // Asks for the state in the hierarchy, so a button whose own flag is on still counts as hidden
    // when the controls above it are inactive.
    bool Shown(const bb::Ref<game::MobileButton>& button) const {
        return button->object().activeInHierarchy();
    }

    // None of these are owned here. They belong to the engine and its scene, and are valid until
    // the next Start or the teardown.
    bb::InputSystem* input = nullptr;
    bb::EventSystem* events = nullptr;
    game::UIManager* ui = nullptr;
    MobileController* controller = nullptr;
};

TEST_F(MobileControllerTest, AFingerBringsTheStickOnlyInTheLeftPartOfTheScreen) {
    struct Case {
        float x;
        bool moves;
    };
    // On a screen 1000 pixels wide the stick's share ends at 280, with 280 itself outside: 279
    // moves the stick, 280 does not. 10 and 700 lie well inside and well outside.
    for (const Case& c : {Case{279, true}, Case{280, false}, Case{10, true}, Case{700, false}}) {
        Start(bb::PlatformId::Android);
        // Read after Start and before any touch, as each pass has a freshly loaded scene.
        const bb::Vec2 home = StickAt();
        Frame({Down(0, {c.x, 150})});
        // Compares the outcome with the flag, so a stick that moves when it should not fails as
        // well as one that stays put.
        EXPECT_EQ(Near(StickAt(), {c.x, 150}), c.moves) << c.x;
        if (!c.moves) {
            EXPECT_TRUE(Near(StickAt(), home)) << c.x;
        }
        // The touch is logged exactly once whether or not the stick takes it, with two decimals: x
        // = 279 gives "(279.00, 150.00)".
        EXPECT_EQ(Count(bb::LogLevel::Info, "(" + std::to_string(static_cast<int>(c.x)) + ".00, 150.00)"), 1)
            << c.x;
        Frame({Up(0)});
        EXPECT_TRUE(Near(StickAt(), home)) << "back home on release, " << c.x;
    }
}

TEST_F(MobileControllerTest, TheStickFollowsItsOwnFingerWhileAnotherHoldsAButton) {
    Start(bb::PlatformId::Android);
    const bb::Vec2 home = StickAt();
    const bb::Vec2 jump = Centre(controller->jumpBtn->object());
    TouchControls& touch = TouchControls::Current();
    // Compared as TouchControls pointers, because Current() returns that base and the address of a
    // base part can differ from that of the whole object.
    ASSERT_EQ(&touch, static_cast<TouchControls*>(controller)) << "the controller is connected on a phone";

    Frame({Down(0, {150, 150})});
    // Finger 0 goes 50 pixels right of where it landed, which gives the heading (1, 0), and finger
    // 1 presses jump in the same frame.
    Frame({Move(0, {200, 150}), Down(1, jump)});
    EXPECT_TRUE(Near(touch.Direction(), {1, 0}));
    EXPECT_TRUE(touch.Jump());

    // The button's finger slides off it and lifts; a third finger taps the empty middle and the
    // stick's own share of the screen: none of them moves or resets the stick.
    Frame({Move(1, jump - bb::Vec2{60, 40}), Down(2, {150, 250})});
    Frame({Move(1, jump - bb::Vec2{120, 80}), Move(2, {150, 350})});
    Frame({Up(1), Up(2)});
    EXPECT_TRUE(Near(touch.Direction(), {1, 0}));
    // The base stays at the point where finger 0 landed. Dragging to x = 200 changed the heading
    // but did not carry the stick along.
    EXPECT_TRUE(Near(StickAt(), {150, 150}));

    // Measured from the landing point (150, 150), this is straight up, hence (0, 1). It also shows
    // that finger 0 still owns the stick after the other two have gone.
    Frame({Move(0, {150, 200})});
    EXPECT_TRUE(Near(touch.Direction(), {0, 1}));
    Frame({Move(0, {400, 150})}); // beyond the stick's share: the last values stay
    // Had the move to x = 400 been followed, the heading would have turned to (1, 0), 250 pixels
    // right and none up.
    EXPECT_TRUE(Near(touch.Direction(), {0, 1}));
    Frame({Up(0)});
    // An exact comparison is right here, since a release sets the heading to zero and does not
    // compute it.
    EXPECT_EQ(touch.Direction(), bb::Vec2{});
    EXPECT_TRUE(Near(StickAt(), home));
    touch.ClearJump();
    EXPECT_FALSE(touch.Jump());
}

TEST_F(MobileControllerTest, TheSwitchFlipsItsPictureAndItsFlagWaitsToBeConsumed) {
    Start(bb::PlatformId::Android);
    // The same Image is looked at throughout. A tap swaps the sprite on it, so the pointer can be
    // kept across taps.
    auto* picture = controller->switchBtn->object().GetComponent<bb::Image>();
    EXPECT_TRUE(controller->isUpDown);
    EXPECT_EQ(picture->sprite, controller->upDown);
    Tap(controller->switchBtn);
    EXPECT_FALSE(controller->isUpDown);
    EXPECT_EQ(picture->sprite, controller->leftRight);
    Step(5);
    Tap(controller->switchBtn);
    EXPECT_TRUE(controller->isUpDown);
    EXPECT_EQ(picture->sprite, controller->upDown);
    Step(5);
    // Two taps have brought isUpDown back to where it began, yet the flag is still on. It records
    // that a press happened and does not toggle with the picture, and ten idle frames did not
    // clear it.
    EXPECT_TRUE(controller->Switch()) << "set until the teleport ability clears it";
    controller->ClearSwitch();
    EXPECT_FALSE(controller->Switch());
}

TEST_F(MobileControllerTest, TheControlAndTeleportButtonsShowWhenTheGameAsks) {
    Start(bb::PlatformId::Android);
    EXPECT_FALSE(Shown(controller->controlBtn)) << "no control ability yet";
    EXPECT_FALSE(Shown(controller->teleportBtn)) << "hidden from the first frame";
    EXPECT_TRUE(Shown(controller->jumpBtn));
    EXPECT_TRUE(Shown(controller->switchBtn));

    TouchControls::Current().SetControlAbilityType(game::AbilityType::Clone);
    // The ability type is only noted by the call. The button's visibility follows on the next
    // frame, so it is still hidden here.
    EXPECT_FALSE(Shown(controller->controlBtn));
    Step();
    ASSERT_TRUE(Shown(controller->controlBtn)) << "the next frame";
    Tap(controller->controlBtn);
    EXPECT_TRUE(TouchControls::Current().Control());
    TouchControls::Current().SetControlAbilityType(game::AbilityType::None);
    Step();
    EXPECT_FALSE(Shown(controller->controlBtn));

    TouchControls::Current().SetTeleportStatus(true);
    // Unlike the control button, this one changes at once in both directions, so there is no Step
    // between SetTeleportStatus and the check.
    ASSERT_TRUE(Shown(controller->teleportBtn));
    Tap(controller->teleportBtn);
    EXPECT_TRUE(TouchControls::Current().TouchDown());
    TouchControls::Current().ClearTouchDown();
    TouchControls::Current().SetTeleportStatus(false);
    EXPECT_FALSE(Shown(controller->teleportBtn));
    EXPECT_FALSE(TouchControls::Current().TouchDown());
}

TEST_F(MobileControllerTest, TheUIManagerHidesThemAndADesktopNeverShowsOrConnectsThem) {
    Start(bb::PlatformId::IPhone);
    EXPECT_TRUE(MobileController::IsMobile());
    EXPECT_TRUE(controller->object().activeInHierarchy());
    ui->HideMobileController();
    EXPECT_FALSE(controller->object().activeInHierarchy());
    // Shows the controls again, since otherwise HideAll would find them already hidden and the
    // check below would prove nothing.
    ui->StartGame();
    ui->HideAll();
    EXPECT_FALSE(controller->object().activeInHierarchy());

    Start(bb::PlatformId::Desktop);
    EXPECT_FALSE(MobileController::IsMobile());
    EXPECT_FALSE(controller->object().activeInHierarchy()) << "Show does nothing on a desktop";
    // On a desktop Current() hands out a different object, so game code can go on asking without
    // checking the platform.
    EXPECT_NE(&TouchControls::Current(), static_cast<TouchControls*>(controller));
    // Forces the hidden controls on so that the tap really lands on the button. The flag then
    // stays off because nothing listens, not because the button could not be hit.
    controller->object().SetActive(true);
    Tap(controller->jumpBtn);
    EXPECT_FALSE(controller->Jump()) << "no handlers on a desktop";
}

TEST_F(MobileControllerTest, DestroyedControlsLeaveNoHandlerOnTheButtonsAndTheNullControlsAnswer) {
    Start(bb::PlatformId::Android);
    // Keeps its own reference to the button, because the controller through which it was reached
    // is about to go.
    bb::Ref<game::MobileButton> jump = controller->jumpBtn;
    EXPECT_EQ(jump->OnDown.listenerCount(), 1u);
    // The cast makes this destroy the component alone. Its object and the buttons stay, which is
    // what allows the listener count to be read afterwards.
    engine->Destroy(static_cast<bb::Component*>(controller));
    // The removal is checked only after a frame has passed.
    Step();
    ASSERT_TRUE(jump);
    EXPECT_EQ(jump->OnDown.listenerCount(), 0u);
    Tap(jump);
    EXPECT_FALSE(TouchControls::Current().Jump());
}

// ---- looks ----------------------------------------------------------------------------------------

TEST_F(MobileControllerTest, ControlsAreFingerSizedSeeThroughAndUnderTheDialogueText) {
    struct Case {
        bb::Vec2 screen;
        float minimum; // pixels: 9 mm on a phone of that size
    };
    // Both minimums are one ninth of the screen height: 1080 / 9 = 120 and 720 / 9 = 80.
    for (const Case& c : {Case{{2340, 1080}, 120}, Case{{1280, 720}, 80}}) {
        Start(bb::PlatformId::Android, c.screen);
        // Control and teleport are hidden by default, so both are asked for before measuring. The
        // Step is needed for the control button, which appears a frame late.
        TouchControls::Current().SetControlAbilityType(game::AbilityType::Sacle);
        TouchControls::Current().SetTeleportStatus(true);
        Step();
        // For the stick the base is measured, not the object that carries the Joystick, because
        // the base is what is drawn.
        const std::vector<const bb::SceneObject*> widgets = {
            &controller->joystick->background->object(), &controller->jumpBtn->object(),
            &controller->switchBtn->object(), &controller->controlBtn->object(),
            &controller->teleportBtn->object()};
        game::DialogueManager::Instance()->StartDialogue(game::SpeakerGroupKey::GameStart, nullptr);
        // Gives the dialogue time to open, so that its text and panel are active and can be
        // measured.
        Step(30);
        const bb::SceneObject* text = engine->Find("dialogue-text");
        ASSERT_TRUE(text && text->activeInHierarchy());
        const bb::UiRect textRect = ScreenRect(*text);
        const bb::UiRect panelRect = ScreenRect(*engine->Find("dialogue-panel"));

        std::vector<bb::UiDrawCommand> commands;
        events->CollectDrawCommands(*engine, commands);
        // Zero also stands for "not found", which is why lastControl must be above zero before the
        // two are compared.
        std::size_t lastControl = 0, dialoguePanel = 0;
        for (const bb::SceneObject* w : widgets) {
            const bb::UiRect r = ScreenRect(*w);
            EXPECT_TRUE(w->activeInHierarchy()) << w->name();
            EXPECT_GE(r.height, c.minimum) << w->name() << " at " << c.screen.x;
            EXPECT_GE(r.width, c.minimum) << w->name() << " at " << c.screen.x;
            const auto* image = w->GetComponent<bb::Image>();
            ASSERT_NE(image, nullptr) << w->name();
            EXPECT_LT(image->color.a, 0.75f) << w->name();
            EXPECT_GT(image->color.a, 0.3f) << w->name();
            // Two rectangles are apart as soon as one lies wholly to one side of the other on
            // either axis. Touching edges count as apart.
            const bool apart = r.xMax() <= textRect.xMin() || r.xMin() >= textRect.xMax() ||
                               r.yMax() <= textRect.yMin() || r.yMin() >= textRect.yMax();
            EXPECT_TRUE(apart) << w->name() << " over the dialogue text at " << c.screen.x;
            // Commands are matched to widgets by an identical rectangle. Later commands draw over
            // earlier ones, so lastControl keeps the highest index over all the widgets and the
            // panel has to come after it.
            for (std::size_t i = 0; i < commands.size(); ++i) {
                if (commands[i].kind == bb::UiDrawKind::Rect && commands[i].rect == r)
                    lastControl = std::max(lastControl, i);
                if (commands[i].kind == bb::UiDrawKind::Rect && commands[i].rect == panelRect)
                    dialoguePanel = i;
            }
        }
        EXPECT_GT(lastControl, 0u);
        EXPECT_GT(dialoguePanel, lastControl) << "the dialogue panel draws over the controls";
    }
}

} // namespace
