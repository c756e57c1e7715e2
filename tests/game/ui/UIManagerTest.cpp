/*
 * Exercises the manager of the persistent UI: tips that hide themselves, the black shade, the
 * question dialog and the teaching pointer. The fixture loads the persistent scene and takes the
 * manager from it; each test then calls the manager and lets time pass with Seconds. Much of the
 * effect comes late, after a delay or a pop animation, so the checks are placed just before and
 * just after the moment of change. A dialog holds one pair of callbacks at a time and runs the
 * chosen one after its pop-out.
 */
#include "game/ui/UIManager.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/support/GameTest.h"
#include "game/ui/DialogUI.h"
#include "game/ui/TeachMouseLeft.h"

namespace {

using game::UIManager;

class UIManagerTest : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        MakeEngine("Persistent");
        Step(2);
        ui = UIManager::Instance();
        ASSERT_NE(ui, nullptr);
        ASSERT_TRUE(ui->tipUI && ui->dialogUI);
    }
    // Real-time frames of 0.1 s.
    void Seconds(float s) {
        // The added half rounds to the nearest frame: 0.9 gives 9 steps even if the float product
        // falls slightly below 9, where plain truncation would lose one.
        for (int i = 0; i < static_cast<int>(s * 10 + 0.5f); ++i)
            engine->Step(0.1);
    }
    bool TipsShown() const { return ui->tipUI->object().activeSelf(); }

    UIManager* ui = nullptr;
};

TEST_F(UIManagerTest, EverythingStartsHiddenAndTipsHideAfterTheirOwnDelay) {
    EXPECT_FALSE(TipsShown());
    EXPECT_FALSE(ui->finshedShade->object().activeSelf());
    EXPECT_FALSE(ui->dialogUI->object().activeSelf());

    ui->ShowTips("一", 2);
    Seconds(1);
    // The first tip is due to hide at 2 s and this one at 3 s. The checks at 1.9 s and 2.1 s show
    // the earlier timer closing the newer text.
    ui->ShowTips("二", 2);
    EXPECT_EQ(ui->tipUI->object().GetComponent<bb::Text>()->text, "二");
    Seconds(0.9f);
    EXPECT_TRUE(TipsShown());
    Seconds(0.2f);
    EXPECT_FALSE(TipsShown()) << "the first call's hide is not cancelled";

    ui->ShowFullscreenBlack();
    EXPECT_TRUE(ui->finshedShade->object().activeSelf());
    ui->HideAll();
    EXPECT_FALSE(ui->finshedShade->object().activeSelf());
}

TEST_F(UIManagerTest, ANewDialogReplacesTheTextAndBothCallbacks) {
    std::vector<std::string> calls;
    ui->ShowDialogUI(
        "旧", [&] { calls.push_back("old ok"); }, [&] { calls.push_back("old cancel"); });
    // Replaces the first question before it is answered, so neither of the old callbacks may ever
    // appear in the list.
    ui->ShowDialogUI(
        "新", [&] { calls.push_back("ok"); }, [&] { calls.push_back("cancel"); });
    Seconds(0.5f);
    EXPECT_EQ(ui->dialogUI->contentText->text, "新");
    EXPECT_TRUE(ui->dialogUI->object().activeSelf());
    ui->dialogUI->OkClick();
    EXPECT_TRUE(calls.empty()) << "the callback waits for the pop-out";
    Seconds(0.5f);
    EXPECT_EQ(calls, std::vector<std::string>{"ok"});
    EXPECT_FALSE(ui->dialogUI->object().activeSelf());
    // A further second shows that the callback is not run again.
    Seconds(1);
    EXPECT_EQ(calls.size(), 1u);

    ui->ShowDialogUI("再", nullptr, nullptr); // absent callbacks are skipped
    Seconds(0.5f);
    ui->dialogUI->CancelClick();
    Seconds(0.5f);
    EXPECT_FALSE(ui->dialogUI->object().activeSelf());

    ui->ShowDialogUI("关", nullptr, nullptr);
    Seconds(0.5f);
    ui->dialogUI->Hide();
    EXPECT_FALSE(ui->dialogUI->object().activeSelf()) << "Hide closes at once";
    EXPECT_EQ(ui->object().GetComponent<bb::Canvas>()->sortingOrder, 0);
}

TEST_F(UIManagerTest, ADialogAnswersOnceWhilePoppingOut) {
    std::vector<std::string> calls;
    ui->ShowDialogUI(
        "重新开始？", [&] { calls.push_back("ok"); }, [&] { calls.push_back("cancel"); });
    Seconds(0.5f);
    ui->dialogUI->OkClick();
    // A short step, so that the next two clicks arrive while the dialog is still popping out. Both
    // must be ignored, the Cancel as well as the repeated OK.
    engine->Step(0.05); // a second Enter or click before the pop-out ends
    ui->dialogUI->OkClick();
    ui->dialogUI->CancelClick();
    Seconds(0.5f);
    EXPECT_EQ(calls, std::vector<std::string>{"ok"});

    ui->ShowDialogUI(
        "再", [&] { calls.push_back("ok"); }, [&] { calls.push_back("cancel"); });
    Seconds(0.5f);
    ui->dialogUI->CancelClick();
    Seconds(0.5f);
    EXPECT_EQ(calls, (std::vector<std::string>{"ok", "cancel"})) << "the next dialog answers again";
}

TEST_F(UIManagerTest, TheTeachingPointerLoopsToItsTargetAndBackWhileHidden) {
    bb::SceneObject* target = engine->CreateObject("target");
    target->transform().SetPosition({300, 200, 0});
    bb::SceneObject* pointer = engine->CreateObject("pointer");
    // Inactive while the overlay and the target are assigned, so the component starts with both in
    // place.
    pointer->SetActive(false);
    pointer->transform().SetPosition({100, 100, 0});
    bb::SceneObject* down = engine->CreateObject("down");
    down->SetParent(pointer);
    auto* overlay = down->AddComponent<bb::Image>();
    auto* teach = pointer->AddComponent<game::TeachMouseLeft>();
    teach->_downSpriteRender = overlay;
    teach->_targetPoint = target;
    pointer->SetActive(true);
    // The pointer is made by the test, so it is handed to the manager for ShowPluginTech and
    // HidePluginTech to act on.
    ui->teachMouseLeft = teach;
    Step();
    EXPECT_FALSE(pointer->activeSelf()) << "it starts hidden";
    Seconds(0.1f);
    EXPECT_LT(overlay->color.a, 0.05f) << "the press blinks";
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(overlay->color.a, 1.0f);
    Seconds(2.2f); // about 1 s of blinking, then nearly 1.6 s on the way out
    // The loop runs although the object is inactive. About 2.5 s in, the pointer has covered
    // nearly all of the way from x = 100 to 300, hence the tolerance of 3.
    EXPECT_NEAR(pointer->transform().position().x, 300, 3.0f);
    Seconds(0.3f); // back home, then again
    EXPECT_NEAR(pointer->transform().position().x, 100, 20.0f);
    ui->ShowPluginTech();
    EXPECT_TRUE(pointer->activeSelf());
    ui->HidePluginTech();
    EXPECT_FALSE(pointer->activeSelf());
}

} // namespace
