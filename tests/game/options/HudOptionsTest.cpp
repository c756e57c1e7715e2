// What the HUD shows for the options: the assists' badge and the held inputs.
#include "game/options/GameOptions.h"
#include "game/ui/HudFixture.h"
#include "game/ui/InputDisplay.h"

namespace {

class HudOptionsTest : public gametest::HudFixture {};

TEST_F(HudOptionsTest, TheAssistBadgeShowsWhileAnyAssistIsOnAndOnlyThen) {
    Play();
    // Play has run its frames before this, so the badge is judged with a chapter on screen and no
    // assist set.
    EXPECT_FALSE(Shown("hud-assist-badge")) << "every option off";
    struct Case {
        const char* name;
        void (*set)(game::GameOptions&);
        bool shown;
    };
    const Case cases[] = {
        {"game speed 75%", [](game::GameOptions& o) { o.gameSpeed = 0.75f; }, true},
        {"invincible", [](game::GameOptions& o) { o.invincible = true; }, true},
        {"infinite jump", [](game::GameOptions& o) { o.infiniteJump = true; }, true},
        {"timer, inputs and reduced flashing: no assist",
         [](game::GameOptions& o) { o.showTimer = o.showInputs = o.reducedFlashing = true; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row starts from the defaults. Without the reset the 75% speed of the first row
        // would still be on in the last one, and the badge would show where the row expects none.
        game::Options() = {};
        c.set(game::Options());
        // The options are set directly, with no call to OptionsChanged, so the HUD has to notice
        // them by itself within this one frame.
        Step();
        EXPECT_EQ(Shown("hud-assist-badge"), c.shown);
    }
    game::Options() = {};
    Step();
    EXPECT_FALSE(Shown("hud-assist-badge"));
}

TEST_F(HudOptionsTest, TheInputDisplayLightsTheKeysHeldAndShowsOnlyWithItsOption) {
    Play();
    EXPECT_FALSE(Shown("hud-inputs-panel"));
    game::Options().showInputs = true;
    Step();
    ASSERT_TRUE(Shown("hud-inputs-panel"));
    auto* display = Object("hud-inputs")->GetComponent<game::InputDisplay>();
    // A key counts as lit when its image has exactly the display's held colour. The object is
    // looked up by name at each call, "jump" giving "hud-inputs-jump".
    auto lit = [&](const char* key) {
        const std::string id = std::string("hud-inputs-") + key;
        return Object(id.c_str())->GetComponent<bb::Image>()->color == display->heldColor;
    };
    const char* keys[] = {"left", "right", "jump", "ability", "axis", "point"};
    for (const char* key : keys)
        EXPECT_FALSE(lit(key)) << key;

    struct Case {
        const char* press; // a key, or "mouse1" for the right mouse button
        const char* lights;
    };
    for (const Case c : {Case{"left", "left"}, Case{"right", "right"}, Case{"space", "jump"},
                         Case{"f", "ability"}, Case{"mouse1", "axis"}, Case{"e", "point"}}) {
        SCOPED_TRACE(c.press);
        // "mouse1" is a label of this table only; the event sent for it names the button "right".
        const bool mouse = std::string(c.press) == "mouse1";
        input->Inject(mouse ? bb::InputEvent{bb::InputEventType::MouseDown, "right"}
                            : bb::InputEvent{bb::InputEventType::KeyDown, c.press});
        // One frame would do for a plain button, but left and right go through the smoothed axis,
        // which needs a few to move.
        Step(3);
        // The whole set is checked for each press, so lighting a second key fails as surely as
        // lighting the wrong one: with F held, "ability" is lit and the other five are not.
        for (const char* key : keys)
            EXPECT_EQ(lit(key), std::string(key) == c.lights) << key << " while held";
        input->Inject(mouse ? bb::InputEvent{bb::InputEventType::MouseUp, "right"}
                            : bb::InputEvent{bb::InputEventType::KeyUp, c.press});
        Step(10); // the smoothed axis settles back too
        EXPECT_FALSE(lit(c.lights)) << "let go";
    }

    // The display reads the actions, so a rebinding moves the light with them.
    game::Options().bindings["Ability"] = {"key:g", "pad:x"};
    // Unlike showInputs above, which was simply set, a new binding is announced before the input
    // uses it.
    game::OptionsChanged();
    Step();
    input->Inject({bb::InputEventType::KeyDown, "g"});
    Step(3);
    EXPECT_TRUE(lit("ability")) << "the ability's new key";
    // G goes up before F goes down; were it still held, the ability would stay lit and the check
    // on F would mean nothing.
    input->Inject({bb::InputEventType::KeyUp, "g"});
    input->Inject({bb::InputEventType::KeyDown, "f"});
    Step(3);
    EXPECT_FALSE(lit("ability")) << "F no longer uses the ability";
    input->Inject({bb::InputEventType::KeyUp, "f"});
    Step();
    game::Options().showInputs = false;
    Step();
    EXPECT_FALSE(Shown("hud-inputs-panel"));
}

} // namespace
