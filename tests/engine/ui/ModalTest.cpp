/*
 * Tests a modal popup laid over a three-button menu, for the pointer, the keys and drawing. The
 * fixture lays everything out on a 1000 by 500 screen and leaves the popup closed, so a test opens
 * it with SetActive and runs a frame before looking at the result. Button listeners append names
 * to one shared list, which shows which presses got through.
 */
#include "engine/ui/Modal.h"

#include "UiFixture.h"
#include "engine/ui/Button.h"

using namespace bb;
using bb::test::UiFixture;

namespace {

// A menu column with a modal popup that can open over it.
class ModalPanel : public UiFixture {
protected:
    ModalPanel() {
        AddButton("continue", {400, 300, 200, 50});
        AddButton("new", {400, 200, 200, 50});
        AddButton("exit", {400, 100, 200, 50});
        popup = Widget("popup", {0, 0, 1000, 500});
        modal = popup->AddComponent<Modal>();
        SceneObject* panel = ImageWidget("panel", {300, 120, 400, 160}, popup);
        AddButton("ok", {20, 10, 100, 40}, panel); // from the panel: (320, 130) on screen
        AddButton("cancel", {280, 10, 100, 40}, panel);
        popup->SetActive(false);
        Frame();
    }
    // The listener keeps the name pointer itself, so the text must outlive the button; the string
    // literals passed here do.
    Button* AddButton(const char* name, UiRect r, SceneObject* parent = nullptr) {
        auto* b = ImageWidget(name, r, parent)->AddComponent<Button>();
        b->clicked.AddListener([this, name] { clicks.push_back(name); });
        return b;
    }
    void Click(float x, float y) {
        Frame({MouseMove(x, y), MouseDown()});
        Frame({MouseUp()});
    }
    void Tap(const char* key) {
        Frame({Key(key)});
        Frame({KeyUp(key)});
    }
    std::string Focused() const {
        SceneObject* o = events->currentSelectedGameObject();
        return o ? o->name() : "";
    }

    SceneObject* popup = nullptr;
    Modal* modal = nullptr;
    std::vector<std::string> clicks;
};

TEST_F(ModalPanel, TheShadeTakesEveryPressOutsideThePopupsWidgets) {
    popup->SetActive(true);
    Frame();
    Click(410, 310); // continue, outside the panel
    Click(500, 110); // exit, below the panel
    Click(5, 5);     // bare screen
    Click(500, 220); // the panel's background over New game
    EXPECT_TRUE(clicks.empty());
    // The point lies inside continue, which spans 400 to 600 by 300 to 350, yet the modal, itself
    // a Graphic, is the sole hit.
    const std::vector<Graphic*> hits = events->RaycastAll(engine, {410, 310});
    ASSERT_EQ(hits.size(), 1u) << "nothing beneath the shade is hit";
    EXPECT_EQ(hits[0], modal);

    // A widget on a higher canvas outside the popup is shut out too.
    SceneObject* top = engine.CreateObject("top");
    top->AddComponent<RectTransform>();
    top->AddComponent<Canvas>()->sortingOrder = 5;
    AddButton("hud", {900, 400, 100, 100}, top);
    Click(950, 450);
    EXPECT_TRUE(clicks.empty());

    Click(340, 150);
    EXPECT_EQ(clicks, std::vector<std::string>{"ok"});
    popup->SetActive(false);
    Frame();
    // These repeat two presses that did nothing earlier, so that silence came from the open popup
    // and not from where the buttons stand.
    Click(410, 310);
    Click(950, 450);
    EXPECT_EQ(clicks, (std::vector<std::string>{"ok", "continue", "hud"}))
        << "closed, the menu answers again";
}

TEST_F(ModalPanel, TheKeysStayInThePopupAndTheFocusComesBackWhenItCloses) {
    EXPECT_EQ(Focused(), "continue");
    Tap("down");
    Tap("down");
    EXPECT_EQ(Focused(), "exit");
    popup->SetActive(true);
    Frame();
    EXPECT_EQ(Focused(), "ok");
    // ok and cancel stand side by side with centres at y 150. Of the menu, new and continue lie
    // higher and exit slightly lower, at 125, so up and down would have somewhere to go if the
    // popup did not hold the focus.
    for (const char* key : {"up", "down", "left", "right", "up", "down"}) {
        Tap(key);
        EXPECT_TRUE(Focused() == "ok" || Focused() == "cancel") << key << " went to " << Focused();
    }
    EXPECT_EQ(Focused(), "cancel");
    Tap("return");
    EXPECT_EQ(clicks, std::vector<std::string>{"cancel"});
    popup->SetActive(false);
    Frame();
    EXPECT_EQ(Focused(), "exit") << "back on the button the popup covered";
    Tap("up");
    EXPECT_EQ(Focused(), "new");
}

TEST_F(ModalPanel, TheShadeDimsTheWholeScreenBetweenTheMenuAndThePopup) {
    popup->SetActive(true);
    Frame();
    std::vector<UiDrawCommand> commands;
    events->CollectDrawCommands(engine, commands);
    // Commands run from back to front, which puts the shade at index 3 and the panel at 4. No
    // navigation key has been pressed, so no focus outline adds to the count.
    ASSERT_EQ(commands.size(), 7u); // three menu buttons, the shade, the panel, two popup buttons
    EXPECT_EQ(commands[3].rect, (UiRect{0, 0, 1000, 500}));
    EXPECT_EQ(commands[3].color, modal->color);
    EXPECT_LT(modal->color.a, 1.0f) << "the menu shows through, dimmed";
    EXPECT_EQ(commands[4].rect, (UiRect{300, 120, 400, 160}));
}

} // namespace
