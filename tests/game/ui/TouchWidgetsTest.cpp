// The stick and the extended button on their own, on a canvas of one unit per pixel.

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/support/GameTest.h"
#include "game/ui/mobile/ExButton.h"
#include "game/ui/mobile/Joystick.h"

#include <map>
#include <string>

namespace {

using game::ExButton;
using game::Joystick;

// Builds a bare canvas and calls the widgets' pointer handlers directly, so no input or event
// system takes part and the results depend on the widget alone.
class TouchWidgetsTest : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        MakeEngine();
        root = engine->CreateObject("Canvas");
        root->AddComponent<bb::Canvas>();
        root->AddComponent<bb::RectTransform>()->SetSizeDelta({1000, 600});
    }
    bb::RectTransform* Rect(const char* name, bb::SceneObject* parent, bb::Vec2 size) {
        bb::SceneObject* o = engine->CreateObject(name);
        o->SetParent(parent, false);
        auto* rect = o->AddComponent<bb::RectTransform>();
        rect->SetSizeDelta(size);
        return rect;
    }
    // A stick at (500, 300) with a `base`-sized base; its set-up runs when it is activated.
    Joystick& MakeStick(bb::Vec2 base, bool limitToBackground = true, float moveRange = 50) {
        bb::SceneObject* stick = engine->CreateObject("Stick");
        // Kept inactive until base, knob and limits are assigned, because the set-up reads them
        // when the object becomes active. Activating it sooner would run the set-up with those
        // fields unset.
        stick->SetActive(false);
        stick->SetParent(root, false);
        stick->AddComponent<bb::RectTransform>();
        bb::RectTransform* background = Rect("Base", stick, base);
        bb::RectTransform* knob = Rect("Knob", &background->object(), {40, 40});
        auto* joystick = stick->AddComponent<Joystick>();
        joystick->background = background;
        joystick->handle = knob;
        joystick->limitToBackground = limitToBackground;
        joystick->moveRange = moveRange;
        stick->SetActive(true);
        // The tests' screen offsets are measured from this point, so it has to match the {500,
        // 300} they use.
        stick->transform().SetPosition({500, 300, 0});
        return *joystick;
    }
    // Only the position is filled in; everything else keeps its default.
    static bb::PointerEventData At(bb::Vec2 screen) {
        bb::PointerEventData e;
        e.position = screen;
        return e;
    }
    // The knob is a child of the base, so this is its offset from the base and not a screen
    // position.
    static bb::Vec2 Knob(const Joystick& j) { return j.handle->anchoredPosition(); }

    bb::SceneObject* root = nullptr;
};

TEST_F(TouchWidgetsTest, TheBaseSetsTheRangeWhenLimitedToIt) {
    struct Case {
        bb::Vec2 base;
        bool limit;
        float range;
    };
    // When limited, the range is half the base's shorter side and replaces the 80 passed in:
    // 120x100 gives 50 and 80x200 gives 40. Without the limit the 80 stands.
    for (const Case& c :
         {Case{{120, 100}, true, 50}, Case{{80, 200}, true, 40}, Case{{120, 100}, false, 80}}) {
        Joystick& j = MakeStick(c.base, c.limit, 80);
        EXPECT_FLOAT_EQ(j.moveRange, c.range) << c.base.x << "x" << c.base.y << " limit " << c.limit;
        EXPECT_EQ(j.Direction(), bb::Vec2{});
    }
}

TEST_F(TouchWidgetsTest, ADragGivesAHeadingAndTheKnobStopsAtTheRange) {
    struct Case {
        bb::Vec2 offset; // from the stick's centre, screen pixels
        bb::Vec2 direction, knob;
    };
    Joystick& j = MakeStick({120, 100}); // moveRange 50
    // The heading has length 1 however far the finger goes, while the knob is cut off at 50. (-30,
    // -40) is exactly 50 long, so it gives (-0.6, -0.8) and leaves the knob uncut; (200, 0) is cut
    // to (50, 0). The last case puts the finger on the centre after an upward drag: the heading
    // must return to zero and not keep the old value or divide by a zero length.
    for (const Case& c : {Case{{10, 0}, {1, 0}, {10, 0}}, Case{{200, 0}, {1, 0}, {50, 0}},
                          Case{{-30, -40}, {-0.6f, -0.8f}, {-30, -40}}, Case{{0, 300}, {0, 1}, {0, 50}},
                          Case{{0, 0}, {0, 0}, {0, 0}}}) {
        bb::PointerEventData e = At(bb::Vec2{500, 300} + c.offset);
        j.OnDrag(e);
        EXPECT_NEAR(j.Direction().x, c.direction.x, 1e-5f) << c.offset.x << "," << c.offset.y;
        EXPECT_NEAR(j.Direction().y, c.direction.y, 1e-5f) << c.offset.x << "," << c.offset.y;
        EXPECT_NEAR(Knob(j).x, c.knob.x, 1e-3f) << c.offset.x << "," << c.offset.y;
        EXPECT_NEAR(Knob(j).y, c.knob.y, 1e-3f) << c.offset.x << "," << c.offset.y;
    }
}

TEST_F(TouchWidgetsTest, LiftingResetsOnlyWithReturnToCenter) {
    for (const bool returnToCenter : {true, false}) {
        Joystick& j = MakeStick({120, 100});
        j.returnToCenter = returnToCenter;
        // An offset of (30, 40) is 50 long, hence the heading (0.6, 0.8) that stays when the stick
        // does not return.
        bb::PointerEventData e = At({530, 340});
        j.OnDrag(e);
        j.OnPointerUp(e);
        const bb::Vec2 expected = returnToCenter ? bb::Vec2{} : bb::Vec2{0.6f, 0.8f};
        EXPECT_NEAR(j.Direction().x, expected.x, 1e-5f) << returnToCenter;
        EXPECT_NEAR(j.Direction().y, expected.y, 1e-5f) << returnToCenter;
        EXPECT_EQ(Knob(j) == bb::Vec2{}, returnToCenter);
    }
}

TEST_F(TouchWidgetsTest, WithoutAKnobDragsAreIgnored) {
    Joystick& j = MakeStick({120, 100});
    // Taken away after activation, so the set-up has run normally and only the drag meets the
    // missing knob.
    j.handle = nullptr;
    bb::PointerEventData e = At({530, 300});
    j.OnDrag(e);
    EXPECT_EQ(j.Direction(), bb::Vec2{});
}

// ---- ExButton -------------------------------------------------------------------------------------

class ExButtonTest : public TouchWidgetsTest {
protected:
    // The base set-up has to run first, since it creates the engine and the root that the button
    // is parented to.
    void SetUp() override {
        TouchWidgetsTest::SetUp();
        button = Rect("ExButton", root, {100, 100})->object().AddComponent<ExButton>();
    }
    // Counts the calls of the callbacks named in `names`; the others stay absent.
    void Watch(std::initializer_list<const char*> names) {
        for (const std::string name : names) {
            // The name is captured by copy because the loop variable is gone by the time the
            // button calls back.
            auto count = [this, name] { ++calls[name]; };
            if (name == "Down") button->OnDown = count;
            if (name == "Up") button->OnUp = count;
            if (name == "Click") button->OnClick = count;
            if (name == "DoubleClick") button->OnDoubleClick = count;
            if (name == "PressBegin") button->OnPressBegin = count;
            if (name == "Press") button->OnPress = count;
            if (name == "PressEnd") button->OnPressEnd = count;
        }
    }
    // Only tells the button about the press. The callbacks are counted after the frames that
    // follow, so tests step before they look.
    void Down() {
        bb::PointerEventData e;
        button->OnPointerDown(e);
    }
    void Up() {
        bb::PointerEventData e;
        button->OnPointerUp(e);
    }

    ExButton* button = nullptr;
    std::map<std::string, int> calls;
};

TEST_F(ExButtonTest, OneClickIsToldAfterTheWindowAndTwoQuickPressesAreADoubleClickAlone) {
    Watch({"Click", "DoubleClick"});
    Step();
    Down();
    Step();
    Up();
    Step(5); // 0.1 s: the window is still open
    EXPECT_EQ(calls["Click"], 0);
    // The release came one frame after the press, so the checks fall 6 and 16 frames after it. At
    // 0.02 s a frame the window must close between 0.12 s and 0.32 s.
    Step(10);
    EXPECT_EQ(calls["Click"], 1);
    EXPECT_EQ(calls["DoubleClick"], 0);

    Step(5);
    Down();
    Step(2);
    Up();
    Step(2);
    Down(); // 0.08 s after the first press
    Step();
    Up();
    // Outlasts the window, so a single click still pending from either press would show up in the
    // count.
    Step(20);
    EXPECT_EQ(calls["Click"], 1) << "the double click takes both presses";
    EXPECT_EQ(calls["DoubleClick"], 1);
}

TEST_F(ExButtonTest, ALongPressRepeatsEveryFifthOfASecondUntilTheRelease) {
    Watch({"PressBegin", "Press", "PressEnd"});
    Step();
    Down();
    Step();
    ASSERT_EQ(calls["PressBegin"], 1);
    Step(50); // 1.0 s at 0.02
    // One call every 0.2 s is one every 10 frames, so 50 frames give 5. The beginning of the press
    // is counted separately, under PressBegin.
    EXPECT_EQ(calls["Press"], 5);
    EXPECT_EQ(calls["PressEnd"], 0);
    Up();
    Step();
    EXPECT_EQ(calls["PressEnd"], 1);
    EXPECT_EQ(button->mButtonState, game::EnumExButtonState::None);
    // Another 0.4 s would bring two more repeats if the release had not ended the press.
    Step(20);
    EXPECT_EQ(calls["Press"], 5);
}

TEST_F(ExButtonTest, DownAndUpAreToldEveryFrameUntilTheNextChange) {
    Watch({"Down", "Up"});
    Step();
    Down();
    Step(3);
    Up();
    Step(2);
    // Three frames held give three calls and two frames after the release give two: the callbacks
    // follow frames, not pointer events.
    EXPECT_EQ(calls["Down"], 3);
    EXPECT_EQ(calls["Up"], 2);
}

TEST_F(ExButtonTest, ATapWithinOneFrameBeginsNoLongPress) {
    Watch({"PressBegin", "Press", "PressEnd"});
    Step();
    Down();
    // Lifted before any frame has seen the button held. A long press begins in a frame's update,
    // so this one leaves nothing to begin.
    Up();
    Step(30);
    EXPECT_EQ(calls["PressBegin"], 0);
    EXPECT_EQ(calls["Press"], 0);
}

} // namespace
