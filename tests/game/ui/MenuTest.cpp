#include "engine/core/SceneObject.h"
#include "engine/io/Preferences.h"
#include "engine/platform/DesktopHost.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Canvas.h"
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

class MenuTest : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        MenuUI::isLogin = false;
        bb::Platform::Set(bb::PlatformId::Desktop);
    }
    void TearDown() override {
        bb::Platform::Set(bb::PlatformId::Desktop);
        GameTest::TearDown();
    }

    // The game's persistent scene with the desktop host stand-in; steps until the menu is up.
    void StartGame(bb::HostLogin login = bb::HostLogin::Succeed) {
        bb::Engine& e = MakeEngine();
        e.AddSystem(std::make_unique<bb::JavaBridge>(std::make_unique<bb::DesktopHost>(login)));
        ASSERT_TRUE(e.LoadPersistentScene("Persistent"));
        Step(3);
        menu = e.Find("MenuUI") ? e.Find("MenuUI")->GetComponent<MenuUI>() : nullptr;
        ASSERT_NE(menu, nullptr);
    }
    bool Shown(const char* id) const {
        bb::SceneObject* o = engine->Find(id);
        return o != nullptr && o->activeInHierarchy();
    }
    game::DialogUI* Dialog() const { return UIManager::Instance()->dialogUI.get(); }
    std::string DialogText() const { return Dialog()->contentText->text; }

    MenuUI* menu = nullptr;
};

TEST_F(MenuTest, AFirstRunOnADesktopOffersNewGameAtOnceWithoutConfirmation) {
    StartGame();
    EXPECT_TRUE(Shown("newgame"));
    EXPECT_FALSE(Shown("continue")) << "no game was started on this device yet";
    EXPECT_FALSE(Shown("login"));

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
    bb::Preferences::SetInt("BugFirst", 1);
    StartGame();
    EXPECT_TRUE(Shown("continue"));
    menu->StartClick();
    Step(20);
    ASSERT_TRUE(Shown("dialog"));
    EXPECT_EQ(DialogText(), "重新开始？这将清除您的进度");
    Dialog()->CancelClick();
    Step(20);
    EXPECT_FALSE(Shown("dialog"));
    EXPECT_FALSE(game::GameManager::Instance()->IsStartGame) << "cancel does nothing further";

    game::SaveLoadManager::Instance()->playerData().DieCount = 5;
    menu->StartClick();
    Step(20);
    Dialog()->OkClick();
    EXPECT_FALSE(game::GameManager::Instance()->IsStartGame) << "the reset waits for the pop-out";
    Step(20);
    EXPECT_TRUE(game::GameManager::Instance()->IsStartGame);
    EXPECT_EQ(game::SaveLoadManager::Instance()->playerData().DieCount, 0) << "the progress was cleared";
}

TEST_F(MenuTest, ContinueAfterTheBossAsksTwiceBeforeResetting) {
    bb::Preferences::SetInt("BugFirst", 1);
    StartGame();
    game::SaveLoadManager::Instance()->playerData().BossDie = true;
    menu->ContinueClick();
    Step(20);
    EXPECT_EQ(DialogText(), "您已通关，重新开始？");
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
    EXPECT_FALSE(MenuUI::isLogin);

    menu->LoginStatus("TRUE");
    EXPECT_FALSE(Shown("login"));
    EXPECT_TRUE(Shown("buttons"));
    EXPECT_FALSE(Shown("continue"));
    EXPECT_TRUE(MenuUI::isLogin);
}

TEST_F(MenuTest, ALoginThroughTheHostStandInOpensTheMenu) {
    bb::Platform::Set(bb::PlatformId::Android);
    StartGame();
    menu->Login();
    Step(40);
    EXPECT_TRUE(Shown("buttons"));
    EXPECT_TRUE(MenuUI::isLogin);
}

TEST_F(MenuTest, ExitAsksAndOkQuits) {
    StartGame();
    menu->ExitClick();
    Step(20);
    EXPECT_EQ(DialogText(), "退出游戏？");
    EXPECT_EQ(engine->Find("UI")->GetComponent<bb::Canvas>()->sortingOrder, 2);
    Dialog()->OkClick();
    EXPECT_EQ(engine->Find("UI")->GetComponent<bb::Canvas>()->sortingOrder, 0) << "lowered at the press";
    EXPECT_FALSE(engine->quitRequested());
    Step(20);
    EXPECT_TRUE(engine->quitRequested());
}

} // namespace
