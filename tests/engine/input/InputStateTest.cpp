/*
 * Drives InputState with short runs of made-up frames and checks what its queries answer after
 * each. A frame is one BeginFrame followed by any number of Apply calls, and the queries are read
 * before the next BeginFrame. Held keys, buttons, axis values, the mouse position and a quit
 * request outlive the frame. Press and release edges, the scroll sum and the pad's added and
 * removed flags last for one frame. Touches lie in between: a finger stays listed until the frame
 * after it ends.
 */
#include "engine/input/InputState.h"

#include <gtest/gtest.h>

namespace bb {
namespace {

using T = InputEventType;

InputEvent Ev(InputEventType type, std::string name = {}, float x = 0, float y = 0, int id = 0) {
    return InputEvent{type, std::move(name), x, y, id};
}

// Runs one frame: BeginFrame, then the events in order.
void Frame(InputState& s, std::initializer_list<InputEvent> events) {
    // Must come before the events: it drops the last frame's edges and scroll sum and ages the
    // touches, so calling it after Apply would wipe what the events had just set. An empty list
    // still counts as a frame and is how the tests let time pass.
    s.BeginFrame();
    for (const InputEvent& e : events)
        s.Apply(e);
}

TEST(InputState, APadPulledOutReleasesWhatItHeld) {
    InputState s;
    Frame(s, {Ev(T::PadAdded), Ev(T::PadButtonDown, "a"), Ev(T::PadAxis, "leftx", -0.8f)});
    EXPECT_TRUE(s.PadConnected() && s.PadAdded());
    // No button-up event and no zero axis value is sent here. The removal alone has to release
    // "a", with its up edge, and bring leftx from -0.8 back to 0, or a game would see a stuck
    // button and stick once the pad is gone.
    Frame(s, {Ev(T::PadRemoved)});
    EXPECT_TRUE(s.PadRemoved());
    EXPECT_FALSE(s.PadConnected() || s.PadAdded());
    EXPECT_FALSE(s.GetPadButton("a"));
    EXPECT_TRUE(s.GetPadButtonUp("a"));
    EXPECT_EQ(s.GetPadAxis("leftx"), 0.0f);
    Frame(s, {});
    EXPECT_FALSE(s.PadRemoved()) << "an edge of one frame";
}

TEST(InputState, KeyEdgesAndHolding) {
    InputState s;
    Frame(s, {Ev(T::KeyDown, "space")});
    EXPECT_TRUE(s.GetKey("space"));
    EXPECT_TRUE(s.GetKeyDown("space"));
    EXPECT_FALSE(s.GetKeyUp("space"));
    EXPECT_FALSE(s.GetKey("return"));

    Frame(s, {}); // held across frames, the edge is gone
    EXPECT_TRUE(s.GetKey("space"));
    EXPECT_FALSE(s.GetKeyDown("space"));

    Frame(s, {Ev(T::KeyDown, "space")}); // a second down while held is no new press
    EXPECT_FALSE(s.GetKeyDown("space"));
    EXPECT_FALSE(s.AnyKeyDown());

    Frame(s, {Ev(T::KeyUp, "space")});
    EXPECT_FALSE(s.GetKey("space"));
    EXPECT_TRUE(s.GetKeyUp("space"));

    Frame(s, {Ev(T::KeyUp, "space")}); // an up of a released key is no release
    EXPECT_FALSE(s.GetKeyUp("space"));
}

TEST(InputState, DownAndUpInOneFrameCountAsDownAndNotHeld) {
    InputState s;
    // The edges have to be recorded as events arrive. Comparing held keys at the start and end of
    // the frame would find nothing, since each is up at both ends, and a quick tap would be lost.
    Frame(s, {Ev(T::KeyDown, "d"), Ev(T::KeyUp, "d"), Ev(T::MouseDown, "left"), Ev(T::MouseUp, "left"),
              Ev(T::PadButtonDown, "a"), Ev(T::PadButtonUp, "a")});
    EXPECT_TRUE(s.GetKeyDown("d"));
    EXPECT_TRUE(s.GetKeyUp("d"));
    EXPECT_FALSE(s.GetKey("d"));
    EXPECT_TRUE(s.GetMouseButtonDown(0));
    EXPECT_TRUE(s.GetMouseButtonUp(0));
    EXPECT_FALSE(s.GetMouseButton(0));
    EXPECT_TRUE(s.GetPadButtonDown("a"));
    EXPECT_TRUE(s.GetPadButtonUp("a"));
    EXPECT_FALSE(s.GetPadButton("a"));

    Frame(s, {});
    EXPECT_FALSE(s.GetKeyDown("d"));
    EXPECT_FALSE(s.GetKeyUp("d"));
    EXPECT_FALSE(s.GetMouseButtonDown(0));
    EXPECT_FALSE(s.GetPadButtonUp("a"));

    // Released and pressed again within a frame: both edges, and held.
    Frame(s, {Ev(T::KeyDown, "d")});
    // The reverse case: "d" is held both before and after this frame, so again just the recorded
    // edges show that it was let go and pressed.
    Frame(s, {Ev(T::KeyUp, "d"), Ev(T::KeyDown, "d")});
    EXPECT_TRUE(s.GetKeyUp("d"));
    EXPECT_TRUE(s.GetKeyDown("d"));
    EXPECT_TRUE(s.GetKey("d"));
}

TEST(InputState, MouseButtonsByIndexAndPosition) {
    InputState s;
    // Two moves in a frame leave the later position, 30, 40. The press between them is not tied to
    // the 10, 20 it happened at.
    Frame(s, {Ev(T::MouseMove, "", 10, 20), Ev(T::MouseDown, "right"), Ev(T::MouseMove, "", 30, 40)});
    EXPECT_EQ(s.MousePosition(), Vec2(30, 40));
    // Scripts name the buttons but the queries take an index: left is 0, right is 1 and middle is
    // 2. Any other index, such as 3 or -1, has to answer false rather than read outside the known
    // buttons.
    EXPECT_TRUE(s.GetMouseButton(1));
    EXPECT_TRUE(s.GetMouseButtonDown(1));
    EXPECT_FALSE(s.GetMouseButton(0));
    EXPECT_FALSE(s.GetMouseButton(2));
    EXPECT_FALSE(s.GetMouseButton(3));
    EXPECT_FALSE(s.GetMouseButton(-1));

    Frame(s, {Ev(T::MouseDown, "middle")});
    EXPECT_EQ(s.MousePosition(), Vec2(30, 40)) << "the position carries over";
    EXPECT_TRUE(s.GetMouseButton(1));
    EXPECT_FALSE(s.GetMouseButtonDown(1));
    EXPECT_TRUE(s.GetMouseButtonDown(2));
}

TEST(InputState, AnyKeyDownForEachDevice) {
    const std::pair<const char*, InputEvent> presses[] = {
        {"key", Ev(T::KeyDown, "escape")},
        {"mouse", Ev(T::MouseDown, "left")},
        {"pad", Ev(T::PadButtonDown, "start")},
        {"touch", Ev(T::TouchDown, "", 5, 5, 0)},
    };
    for (const auto& [device, press] : presses) {
        // A new state for each device, so that a press left over from one cannot make the check
        // for the next one pass.
        InputState s;
        Frame(s, {press});
        EXPECT_TRUE(s.AnyKeyDown()) << device;
        Frame(s, {});
        EXPECT_FALSE(s.AnyKeyDown()) << device << ": cleared by the next frame";
    }
    // Moving, scrolling, axes, releases and quit are no press.
    InputState s;
    // Everything is pressed one frame earlier so that the ups and the touch move in the next frame
    // act on something held. Sent to a fresh state they would be ignored, and the check would
    // prove little.
    Frame(s, {Ev(T::KeyDown, "a"), Ev(T::MouseDown, "left"), Ev(T::TouchDown, "", 1, 1, 0)});
    Frame(s, {Ev(T::MouseMove, "", 1, 2), Ev(T::Scroll, "", 0, 1), Ev(T::PadAxis, "leftx", 1),
              Ev(T::TouchMove, "", 3, 3, 0), Ev(T::KeyUp, "a"), Ev(T::MouseUp, "left"),
              Ev(T::TouchUp, "", 0, 0, 0), Ev(T::Quit)});
    EXPECT_FALSE(s.AnyKeyDown());
}

TEST(InputState, ScrollSumsWithinAFrame) {
    InputState s;
    // The steps add up with their signs: 1 + 2.5 - 0.5 = 3. Keeping just the last event would give
    // -0.5.
    Frame(s, {Ev(T::Scroll, "", 0, 1), Ev(T::Scroll, "", 0, 2.5f), Ev(T::Scroll, "", 0, -0.5f)});
    EXPECT_FLOAT_EQ(s.ScrollDelta(), 3.0f);
    Frame(s, {});
    EXPECT_EQ(s.ScrollDelta(), 0.0f);
}

TEST(InputState, TouchPhasesFollowTheFrames) {
    InputState s;
    Frame(s, {Ev(T::TouchDown, "", 10, 20, 0), Ev(T::TouchMove, "", 11, 21, 0)});
    ASSERT_EQ(s.Touches().size(), 1u);
    EXPECT_EQ(s.Touches()[0].phase, TouchPhase::Began) << "moving in its first frame keeps Began";
    EXPECT_EQ(s.Touches()[0].position, Vec2(11, 21));

    // Finger 0 gets no event in this frame, and that alone turns it from Began to Stationary. It
    // also keeps its place in the list, with the new finger added after it.
    Frame(s, {Ev(T::TouchDown, "", 50, 60, 1)});
    ASSERT_EQ(s.Touches().size(), 2u);
    EXPECT_EQ(s.Touches()[0].phase, TouchPhase::Stationary);
    EXPECT_EQ(s.Touches()[1].id, 1);
    EXPECT_EQ(s.Touches()[1].phase, TouchPhase::Began);

    Frame(s, {Ev(T::TouchMove, "", 12, 22, 0)});
    // FindTouch gives a pointer that is null for an unknown id, so following it directly is right
    // just where the finger is known to be listed, as in this frame and the next.
    EXPECT_EQ(s.FindTouch(0)->phase, TouchPhase::Moved);
    EXPECT_EQ(s.FindTouch(1)->phase, TouchPhase::Stationary);

    // The up event carries 0, 0 as its position, which must not overwrite the 12, 22 of the last
    // move. The ended finger stays listed for this one frame so that a game can react to it.
    Frame(s, {Ev(T::TouchUp, "", 0, 0, 0)});
    EXPECT_EQ(s.FindTouch(0)->phase, TouchPhase::Ended);
    EXPECT_EQ(s.FindTouch(0)->position, Vec2(12, 22)) << "an up keeps the last position";
    EXPECT_EQ(s.FindTouch(1)->phase, TouchPhase::Stationary);

    Frame(s, {Ev(T::TouchMove, "", 1, 1, 7)}); // a move of an unknown finger is ignored
    // The one touch left is finger 1, which is never lifted in this test. Finger 0 was dropped
    // when this frame began, which also frees its id for use again below.
    ASSERT_EQ(s.Touches().size(), 1u);
    EXPECT_EQ(s.FindTouch(0), nullptr);
    EXPECT_EQ(s.FindTouch(7), nullptr);

    // Down and up within one frame: reported once, as ended, and gone the frame after.
    Frame(s, {Ev(T::TouchDown, "", 5, 5, 0), Ev(T::TouchUp, "", 0, 0, 0)});
    ASSERT_NE(s.FindTouch(0), nullptr);
    EXPECT_EQ(s.FindTouch(0)->phase, TouchPhase::Ended);
    // The press counts even though the only phase a reader sees is Ended, so code that waits for
    // Began alone would miss such a tap.
    EXPECT_TRUE(s.AnyKeyDown());
    Frame(s, {});
    EXPECT_EQ(s.FindTouch(0), nullptr);
}

TEST(InputState, PadButtonsAndAxesByName) {
    InputState s;
    // An axis that has not reported yet reads 0, the same answer an unknown name gets further
    // down.
    EXPECT_EQ(s.GetPadAxis("leftx"), 0.0f);
    Frame(s, {Ev(T::PadButtonDown, "dpright"), Ev(T::PadAxis, "leftx", -0.75f),
              Ev(T::PadAxis, "leftx", 0.25f), Ev(T::PadAxis, "righttrigger", 1)});
    EXPECT_TRUE(s.GetPadButton("dpright"));
    EXPECT_TRUE(s.GetPadButtonDown("dpright"));
    EXPECT_FALSE(s.GetPadButton("dpleft"));
    EXPECT_FALSE(s.GetPadButton("nonsense"));
    EXPECT_EQ(s.GetPadAxis("leftx"), 0.25f) << "the last value of the frame wins";
    EXPECT_EQ(s.GetPadAxis("righttrigger"), 1.0f);
    EXPECT_EQ(s.GetPadAxis("nonsense"), 0.0f);

    Frame(s, {Ev(T::PadButtonUp, "dpright")});
    EXPECT_FALSE(s.GetPadButton("dpright"));
    EXPECT_TRUE(s.GetPadButtonUp("dpright"));
    EXPECT_EQ(s.GetPadAxis("leftx"), 0.25f) << "axes hold their value across frames";
}

TEST(InputState, QuitStaysRequested) {
    InputState s;
    Frame(s, {});
    EXPECT_FALSE(s.QuitRequested());
    Frame(s, {Ev(T::Quit)});
    EXPECT_TRUE(s.QuitRequested());
    // Unlike the edges, the request is not cleared by BeginFrame, so a loop that looks at it a few
    // frames late still sees it.
    Frame(s, {});
    EXPECT_TRUE(s.QuitRequested());
}

} // namespace
} // namespace bb
