/*
 * Exercises keyboard and gamepad focus: which widget holds it, what moves it, what activates the
 * focused button and how it is drawn. Tests build widgets, feed input one frame at a time and read
 * the focused object's name back from the event system. Focus and navigation mode are separate
 * states: a button gets the focus once a frame has run, while navigationActive turns true only
 * when a navigation input arrives.
 */
#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"

using namespace bb;
using bb::test::UiFixture;

namespace {

class Navigation : public UiFixture {
protected:
    Button* AddButton(const char* name, UiRect r, SceneObject* parent = nullptr) {
        SceneObject* o = ImageWidget(name, r, parent);
        auto* b = o->AddComponent<Button>();
        b->clicked.AddListener([this, name] { clicks.push_back(name); });
        return b;
    }
    // One frame with a key or pad button pressed, then released the next frame.
    void Tap(InputEvent down, InputEvent up) {
        Frame({down});
        Frame({up});
    }
    // An empty name stands for no focus, so a failed comparison prints text instead of following a
    // null pointer.
    std::string Focused() const {
        SceneObject* o = events->currentSelectedGameObject();
        return o ? o->name() : "";
    }
    std::vector<std::string> clicks;
};

TEST_F(Navigation, ArrowsAndTheDpadMoveTheFocusAndEnterOrAActivates) {
    // A column of three menu buttons, top to bottom.
    AddButton("continue", {400, 300, 200, 50});
    AddButton("new", {400, 200, 200, 50});
    AddButton("exit", {400, 100, 200, 50});
    Frame();
    EXPECT_EQ(Focused(), "continue"); // the first visible button
    EXPECT_FALSE(events->navigationActive());
    // The first key press both turns navigation on and moves the focus; it is not spent on merely
    // showing where the focus is.
    Tap(Key("down"), KeyUp("down"));
    EXPECT_EQ(Focused(), "new");
    EXPECT_TRUE(events->navigationActive());
    Tap(Pad("dpdown"), PadUp("dpdown"));
    EXPECT_EQ(Focused(), "exit");
    Tap(Key("down"), KeyUp("down")); // nothing below: stays
    EXPECT_EQ(Focused(), "exit");
    Frame({{InputEventType::PadAxis, "lefty", -0.8f}}); // the stick up, held for two frames: one move
    Frame({});
    Frame({{InputEventType::PadAxis, "lefty", 0}});
    EXPECT_EQ(Focused(), "new");
    Tap(Key("return"), KeyUp("return"));
    Tap(Pad("a"), PadUp("a"));
    EXPECT_EQ(clicks, (std::vector<std::string>{"new", "new"}));
}

TEST_F(Navigation, TheSubmitInputsAreTheGamesAndAPauseHoldsTheFocusStill) {
    AddButton("top", {400, 300, 200, 50});
    AddButton("bottom", {400, 200, 200, 50});
    Frame();
    ControlInput w, x;
    std::string error;
    ASSERT_TRUE(ControlInput::Parse("key:w", w, error) && ControlInput::Parse("pad:x", x, error));
    // Replaces the submit inputs instead of adding to them, so Enter and A no longer activate the
    // focused button.
    events->SetSubmitInputs({w, x});
    Tap(Key("return"), KeyUp("return"));
    Tap(Pad("a"), PadUp("a"));
    EXPECT_TRUE(clicks.empty()) << "Enter and A submit no more";
    Tap(Key("w"), KeyUp("w"));
    Tap(Pad("x"), PadUp("x"));
    EXPECT_EQ(clicks, (std::vector<std::string>{"top", "top"}));

    // The pause stops moving and submitting alike: the focus stays on top and the count stays at
    // the two clicks made before.
    events->SetNavigationPaused(true);
    Tap(Key("down"), KeyUp("down"));
    Tap(Key("w"), KeyUp("w"));
    EXPECT_EQ(Focused(), "top");
    EXPECT_EQ(clicks.size(), 2u);
    events->SetNavigationPaused(false);
    Tap(Key("down"), KeyUp("down"));
    EXPECT_EQ(Focused(), "bottom");
}

TEST_F(Navigation, APanelThatOpensTakesTheFocusAndGivesItBackWhenItCloses) {
    AddButton("settings", {0, 0, 100, 50});
    Button* hud = AddButton("hud", {900, 0, 100, 50});
    hud->navigation = NavigationMode::None; // in-game buttons stay out of the keys' way
    SceneObject* panel = Widget("panel", {300, 100, 400, 300});
    panel->SetActive(false);
    SceneObject* sliderObject = ImageWidget("music", {350, 300, 300, 20}, panel);
    auto* slider = sliderObject->AddComponent<Slider>();
    AddButton("close", {450, 150, 100, 50}, panel);
    Frame();
    EXPECT_EQ(Focused(), "settings");
    panel->SetActive(true);
    Frame();
    EXPECT_EQ(Focused(), "close"); // the first new button, not the slider above it
    // Child rectangles are relative to the panel at (300, 100), so close sits at (750, 250) on
    // screen and the slider above it at (650, 400).
    Tap(Key("up"), KeyUp("up"));
    EXPECT_EQ(Focused(), "music");
    Tap(Key("right"), KeyUp("right")); // a focused slider takes left and right
    Tap(Key("right"), KeyUp("right"));
    Tap(Pad("dpleft"), PadUp("dpleft"));
    // Two presses right and one left come to one step right, with keys and pad moving the same
    // value.
    EXPECT_NEAR(slider->value(), 0.1f, 1e-6f);
    EXPECT_EQ(Focused(), "music");
    Tap(Key("right"), KeyUp("right"));
    panel->SetActive(false);
    Frame();
    EXPECT_EQ(Focused(), "settings"); // never the hud button
    // hud lies straight to the right of settings, so it is its None mode that keeps this press
    // from reaching it.
    Tap(Key("right"), KeyUp("right"));
    EXPECT_EQ(Focused(), "settings");
    EXPECT_TRUE(clicks.empty());
}

TEST_F(Navigation, TheFocusIsOutlinedOnlyWhileNavigatingAndTintsFollowTheState) {
    Button* play = AddButton("play", {100, 100, 200, 50});
    Frame();
    std::vector<UiDrawCommand> commands;
    events->CollectDrawCommands(engine, commands);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].kind, UiDrawKind::Rect);
    EXPECT_EQ(commands[0].rect, (UiRect{100, 100, 200, 50}));
    // With a single button there is nowhere to go, but the press still turns navigation on, and
    // the outline appears as a second command.
    Tap(Key("up"), KeyUp("up"));
    commands.clear();
    events->CollectDrawCommands(engine, commands);
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[1].kind, UiDrawKind::Outline);
    EXPECT_EQ(commands[1].rect, commands[0].rect);
    EXPECT_EQ(commands[0].color, play->highlightedColor);
    Frame({MouseMove(150, 120), MouseDown()}); // the mouse takes over: no outline, pressed tint
    commands.clear();
    events->CollectDrawCommands(engine, commands);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].color, play->pressedColor);
    // Switched off between press and release: the mouse button comes up over the widget, yet no
    // click follows and the disabled tint replaces the pressed one.
    play->interactable = false;
    Frame({MouseUp()});
    EXPECT_TRUE(clicks.empty());
    commands.clear();
    events->CollectDrawCommands(engine, commands);
    EXPECT_EQ(commands[0].color, play->disabledColor);
}

} // namespace
