/*
 * Drives the main menu of the persistent scene: starting, continuing, logging in, quitting and the
 * popup that confirms them. StartGame builds an engine by hand, so that each test picks the login
 * result and the window size, and then waits for the menu. Tests act by calling the menu's
 * handlers or by injecting keys and mouse events, then step frames, because the popup's animation
 * and the host's answer take time. Preferences and the platform are shared state, so they are set
 * before StartGame.
 */
#include "engine/core/SceneObject.h"
#include "engine/input/InputSystem.h"
#include "engine/io/Preferences.h"
#include "engine/platform/DesktopHost.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "game/framework/GameManager.h"
#include "game/persistence/SaveLoadManager.h"
#include "game/support/GameTest.h"
#include "game/ui/DialogUI.h"
#include "game/ui/MenuUI.h"
#include "game/ui/UIManager.h"

namespace {

using game::MenuUI;
using game::UIManager;

// Holds pointers into the engine that StartGame last built; they are null before it and replaced
// when a test starts a second engine.
class MenuTest : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        bb::Platform::Set(bb::PlatformId::Desktop);
    }
    void TearDown() override {
        // The platform is global and the phone tests change it, so it goes back to the desktop
        // even when a test has failed.
        bb::Platform::Set(bb::PlatformId::Desktop);
        GameTest::TearDown();
    }

    // The game's persistent scene with the desktop host stand-in, input and the UI's event system on
    // a `screen`-sized window; steps until the menu is up.
    void StartGame(bb::HostLogin login = bb::HostLogin::Succeed, bb::Vec2 screen = {1280, 720}) {
        bb::Engine& e = MakeEngine();
        input = &e.AddSystem(std::make_unique<bb::InputSystem>());
        events = &e.AddSystem(std::make_unique<bb::EventSystem>());
        // The size is given before the scene loads, so the menu is laid out for this window from
        // its first frame.
        events->SetScreenSize(screen);
        // The host's login result is fixed here for the life of the engine; a later call to Login
        // gets this answer through the bridge.
        e.AddSystem(std::make_unique<bb::JavaBridge>(std::make_unique<bb::DesktopHost>(login)));
        ASSERT_TRUE(e.LoadPersistentScene("Persistent"));
        Step(3);
        menu = e.Find("MenuUI") ? e.Find("MenuUI")->GetComponent<MenuUI>() : nullptr;
        ASSERT_NE(menu, nullptr);
    }
    bool Shown(const char* id) const {
        bb::SceneObject* o = engine->Find(id);
        // An object that is not found counts as not shown, so a menu that was unloaded and one
        // that is hidden look the same here.
        return o != nullptr && o->activeInHierarchy();
    }
    // Only valid after StartGame, since the UI manager comes from the scene.
    game::DialogUI* Dialog() const { return UIManager::Instance()->dialogUI.get(); }
    std::string DialogText() const { return Dialog()->contentText->text; }
    std::string Focused() const {
        bb::SceneObject* o = events->currentSelectedGameObject();
        // Gives an empty name when nothing has the focus, so a comparison fails plainly instead of
        // using a null object.
        return o != nullptr ? o->name() : "";
    }
    bb::UiRect ScreenRect(const bb::SceneObject& o) const {
        return bb::RectTransformUtility::ScreenRect(*o.GetComponent<bb::RectTransform>());
    }
    bb::UiRect ScreenRect(const char* id) const {
        bb::SceneObject* o = engine->Find(id);
        EXPECT_NE(o, nullptr) << id;
        // A missing object records a failure and yields an empty rectangle, which lets the test go
        // on without touching null.
        return o != nullptr ? ScreenRect(*o) : bb::UiRect{};
    }

    // A key tapped: down for one frame, up the next, then a few frames for what it started.
    void Tap(const char* key, int settle = 15) {
        input->Inject({bb::InputEventType::KeyDown, key});
        Step();
        input->Inject({bb::InputEventType::KeyUp, key});
        Step(settle);
    }
    void Click(bb::Vec2 at, int settle = 15) {
        // The press carries no position, so the pointer has to be moved first. Press and release
        // fall in different frames, as with Tap.
        input->Inject({bb::InputEventType::MouseMove, "", at.x, at.y});
        input->Inject({bb::InputEventType::MouseDown, "left"});
        Step();
        input->Inject({bb::InputEventType::MouseUp, "left"});
        Step(settle);
    }

    MenuUI* menu = nullptr;
    bb::InputSystem* input = nullptr;
    bb::EventSystem* events = nullptr;
};

TEST_F(MenuTest, AFirstRunOnADesktopOffersNewGameAtOnceWithoutConfirmation) {
    StartGame();
    EXPECT_TRUE(Shown("newgame"));
    EXPECT_FALSE(Shown("continue")) << "no game was started on this device yet";
    EXPECT_FALSE(Shown("login"));

    // The checks up to the first Step run in the same frame as the click: the flag, the preference
    // and the log line are set by the click itself, while loading the chapter takes the frames
    // after it.
    menu->StartClick();
    EXPECT_FALSE(Shown("dialog")) << "no confirmation the first time";
    EXPECT_EQ(bb::Preferences::GetInt("BugFirst"), 1);
    EXPECT_TRUE(game::GameManager::Instance()->IsStartGame);
    EXPECT_EQ(Count(bb::LogLevel::Info, "Start Game"), 1);
    Step(3);
    EXPECT_NE(engine->Find("Levels"), nullptr) << "the chapter is loaded";
    EXPECT_EQ(engine->Find("MenuUI"), nullptr) << "the menu is gone";
    EXPECT_EQ(Count(bb::LogLevel::Info, "SOUND_UI_CLICK"), 1);
}

TEST_F(MenuTest, NewGameAfterAStartedGameAsksAndOnlyOkResets) {
    // Stands for an earlier run on this device; it is what makes Continue appear and New Game ask
    // first.
    bb::Preferences::SetInt("BugFirst", 1);
    StartGame();
    EXPECT_TRUE(Shown("continue"));
    menu->StartClick();
    // Gives the popup time to finish its entrance before its text and buttons are used.
    Step(20);
    ASSERT_TRUE(Shown("dialog"));
    EXPECT_EQ(DialogText(), "重新开始？这将清除您的进度");
    Dialog()->CancelClick();
    Step(20);
    EXPECT_FALSE(Shown("dialog"));
    EXPECT_FALSE(game::GameManager::Instance()->IsStartGame) << "cancel does nothing further";

    // A mark in the saved progress: only a real reset turns this 5 into the 0 expected at the end.
    game::SaveLoadManager::Instance()->playerData().DieCount = 5;
    menu->StartClick();
    Step(20);
    Dialog()->OkClick();
    // OK only starts the closing animation; the action runs when that ends, so the flag is still
    // false here and true 20 frames later.
    EXPECT_FALSE(game::GameManager::Instance()->IsStartGame) << "the reset waits for the pop-out";
    Step(20);
    EXPECT_TRUE(game::GameManager::Instance()->IsStartGame);
    EXPECT_EQ(game::SaveLoadManager::Instance()->playerData().DieCount, 0) << "the progress was cleared";
}

TEST_F(MenuTest, ContinueAfterTheBossAsksTwiceBeforeResetting) {
    bb::Preferences::SetInt("BugFirst", 1);
    StartGame();
    // Set after the scene is up, so it is the click on Continue that has to look at it.
    game::SaveLoadManager::Instance()->playerData().BossDie = true;
    menu->ContinueClick();
    Step(20);
    EXPECT_EQ(DialogText(), "您已通关，重新开始？");
    // The first OK leads to a second question, not to a reset. The popup is therefore showing
    // again with the other text, and no game has started.
    Dialog()->OkClick();
    Step(20);
    EXPECT_EQ(DialogText(), "重新开始？这将清除您的进度");
    EXPECT_TRUE(Shown("dialog"));
    EXPECT_FALSE(game::GameManager::Instance()->IsStartGame);
}

TEST_F(MenuTest, APhoneShowsOnlyLoginUntilTheHostReportsSuccess) {
    bb::Platform::Set(bb::PlatformId::Android);
    StartGame(bb::HostLogin::Fail);
    EXPECT_TRUE(Shown("login"));
    EXPECT_FALSE(Shown("buttons"));
    menu->Login();
    Step(40); // the stand-in answers after half a second: a failure
    EXPECT_TRUE(Shown("login"));
    EXPECT_FALSE(MenuUI::IsLogin());

    // Calls the menu directly with the success report, since this host only fails. The capitals
    // show that the letter case of the answer does not matter; another test uses "true".
    menu->LoginStatus("TRUE");
    EXPECT_FALSE(Shown("login"));
    EXPECT_TRUE(Shown("buttons"));
    // Logging in opens the buttons, but Continue still depends on a game having been started on
    // this device.
    EXPECT_FALSE(Shown("continue"));
    EXPECT_TRUE(MenuUI::IsLogin());
}

TEST_F(MenuTest, AFailedLoginSaysSoUntilTheNextAttempt) {
    bb::Platform::Set(bb::PlatformId::Android);
    StartGame(bb::HostLogin::Fail);
    EXPECT_FALSE(Shown("login-tip")) << "nothing has failed yet";
    menu->Login();
    Step(40);
    ASSERT_TRUE(Shown("login-tip"));
    EXPECT_EQ(engine->Find("login-tip")->GetComponent<bb::Text>()->text, "登录失败，请重试");
    EXPECT_TRUE(Shown("login")) << "the Login button stays for another attempt";
    menu->Login();
    // Checked without a Step, so the old message must go at the call, before the host can answer
    // again.
    EXPECT_FALSE(Shown("login-tip")) << "a new attempt clears the old failure";
    menu->LoginStatus("false");
    EXPECT_TRUE(Shown("login-tip"));
    menu->LoginStatus("true");
    EXPECT_FALSE(Shown("login-tip"));
    EXPECT_TRUE(Shown("buttons"));
}

TEST_F(MenuTest, ALoginThroughTheHostStandInOpensTheMenu) {
    bb::Platform::Set(bb::PlatformId::Android);
    StartGame();
    // Here nobody calls LoginStatus by hand, so the success has to travel from the host through
    // the bridge to the menu.
    menu->Login();
    Step(40);
    EXPECT_TRUE(Shown("buttons"));
    EXPECT_TRUE(MenuUI::IsLogin());
}

TEST_F(MenuTest, ALoginLastsForTheProcessAndALaterEngineOpensTheMenuAtOnce) {
    bb::Platform::Set(bb::PlatformId::Android);
    StartGame();
    menu->LoginStatus("true");
    // Destroys the first engine with its menu and host, so what remains of the login is held
    // outside the engine.
    engine.reset();

    // With a host that fails and no call to Login, the open menu can only come from the login kept
    // by the process.
    StartGame(bb::HostLogin::Fail);
    EXPECT_FALSE(Shown("login"));
    EXPECT_TRUE(Shown("buttons"));
    EXPECT_TRUE(MenuUI::IsLogin());
}

TEST_F(MenuTest, ExitAsksAndOkQuits) {
    StartGame();
    menu->ExitClick();
    Step(20);
    EXPECT_EQ(DialogText(), "退出游戏？");
    // The canvas is raised while the popup is open and lowered as soon as OK is pressed, whereas
    // quitting waits for the popup to close.
    EXPECT_EQ(engine->Find("UI")->GetComponent<bb::Canvas>()->sortingOrder, 2);
    Dialog()->OkClick();
    EXPECT_EQ(engine->Find("UI")->GetComponent<bb::Canvas>()->sortingOrder, 0) << "lowered at the press";
    EXPECT_FALSE(engine->quitRequested());
    Step(20);
    EXPECT_TRUE(engine->quitRequested());
}

TEST_F(MenuTest, AnOpenPopupTakesEveryKeyUntilItCloses) {
    StartGame();
    EXPECT_EQ(Focused(), "newgame") << "the first button shown (Continue is hidden)";
    Tap("down");
    EXPECT_EQ(Focused(), "settings");
    Tap("down");
    EXPECT_EQ(Focused(), "exit");
    Tap("return");
    ASSERT_EQ(DialogText(), "退出游戏？");
    ASSERT_TRUE(Shown("dialog"));
    // The focus moves into the popup by itself, on OK, so the keys work there without a first
    // arrow press.
    EXPECT_EQ(Focused(), "dialog-ok");
    // No arrow leaves the popup: the menu buttons behind it are out of reach.
    for (const char* key : {"right", "up", "left", "down", "down", "left"}) {
        // The keys press outwards in all four directions, from both buttons, so a link to a menu
        // button behind the popup would be followed and noticed.
        Tap(key);
        EXPECT_TRUE(Focused().starts_with("dialog-")) << key << " moved the focus to " << Focused();
    }
    // The loop ended on left, towards OK, so one step right reaches Cancel.
    Tap("right");
    EXPECT_EQ(Focused(), "dialog-cancel");
    Tap("return");
    EXPECT_FALSE(Shown("dialog"));
    EXPECT_FALSE(game::GameManager::Instance()->IsStartGame);
    EXPECT_FALSE(engine->quitRequested());
    EXPECT_EQ(Focused(), "exit") << "the focus goes back to the button that opened the popup";
    Tap("up");
    EXPECT_EQ(Focused(), "settings");
}

TEST_F(MenuTest, AnOpenPopupTakesEveryPointerPressUntilItCloses) {
    bb::Preferences::SetInt("BugFirst", 1);
    StartGame();
    Click(ScreenRect("newgame").center());
    ASSERT_EQ(DialogText(), "重新开始？这将清除您的进度");
    // Taken after the click that opened the popup, which has already made its own sound.
    const int clicks = Count(bb::LogLevel::Info, "SOUND_UI_CLICK");
    // Every part of every menu button, and the screen around the popup, is covered (points on the
    // popup's own buttons aside).
    const bb::UiRect ok = ScreenRect("dialog-ok"), cancel = ScreenRect("dialog-cancel");
    for (const char* id : {"continue", "newgame", "exit"}) {
        const bb::UiRect r = ScreenRect(id);
        // The centre and the four corners, each moved 2 inwards so that the point lies on the
        // button: up to 15 presses for three buttons.
        for (bb::Vec2 at :
             {r.center(), bb::Vec2{r.xMin() + 2, r.yMin() + 2}, bb::Vec2{r.xMax() - 2, r.yMax() - 2},
              bb::Vec2{r.xMin() + 2, r.yMax() - 2}, bb::Vec2{r.xMax() - 2, r.yMin() + 2}}) {
            if (ok.Contains(at) || cancel.Contains(at)) continue;
            Click(at);
            // Stops at the first press that closes the popup, since later presses would then reach
            // the menu and mean nothing.
            ASSERT_TRUE(Shown("dialog")) << id << " at " << at.x << ", " << at.y;
        }
    }
    Click({5, 5});
    EXPECT_EQ(DialogText(), "重新开始？这将清除您的进度");
    EXPECT_TRUE(Shown("dialog"));
    EXPECT_EQ(Count(bb::LogLevel::Info, "SOUND_UI_CLICK"), clicks) << "no menu button answered";
    EXPECT_FALSE(game::GameManager::Instance()->IsStartGame);

    Click(ScreenRect("dialog-ok").center());
    EXPECT_TRUE(game::GameManager::Instance()->IsStartGame) << "the popup's own OK still works";
}

// The popup covers the menu's buttons whole and stays clear of the title, at every window shape.
class MenuPopupLayoutTest : public MenuTest, public ::testing::WithParamInterface<bb::Vec2> {};

TEST_P(MenuPopupLayoutTest, ThePopupCoversTheButtonsAndLeavesTheTitleClear) {
    // Makes Continue visible, so that the popup has to cover the whole column of buttons.
    bb::Preferences::SetInt("BugFirst", 1);
    StartGame(bb::HostLogin::Succeed, GetParam());
    menu->ExitClick();
    Step(20);
    // The panel is found as the parent of its OK button.
    const bb::UiRect panel = ScreenRect(*engine->Find("dialog-ok")->parent());
    // The two opposite corners are enough, because both rectangles are parallel to the axes.
    auto inside = [&](const bb::UiRect& r) {
        return panel.Contains(r.min()) && panel.Contains({r.xMax(), r.yMax()});
    };
    for (const char* id : {"continue", "newgame", "exit"})
        EXPECT_TRUE(inside(ScreenRect(id))) << id;
    // Screen y grows upwards, so a lower edge above the panel's upper edge means the text stands
    // clear above it.
    for (const char* id : {"title", "subtitle"})
        EXPECT_GT(ScreenRect(id).yMin(), panel.yMax()) << id;
    // The title's top edge must lie between 0 and the window's height, for example 720 in a 1280
    // by 720 window.
    EXPECT_GE(ScreenRect("title").yMax(), 0);
    EXPECT_LE(ScreenRect("title").yMax(), GetParam().y) << "the title stays on screen";
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, MenuPopupLayoutTest,
                         ::testing::Values(bb::Vec2{1280, 720}, bb::Vec2{800, 600}, bb::Vec2{1000, 700},
                                           bb::Vec2{2560, 1080}, bb::Vec2{720, 1280}, bb::Vec2{3840, 2160}),
                         [](const ::testing::TestParamInfo<bb::Vec2>& size) {
                             // Names a case by its size, such as 1280x720. The casts matter: a
                             // float would be written with a decimal point, which a test name may
                             // not contain.
                             return std::to_string(int(size.param.x)) + "x" +
                                    std::to_string(int(size.param.y));
                         });

} // namespace
