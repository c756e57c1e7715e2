// MouseAsTouch: on an emulated phone the mouse's left button is finger 0.

#include "engine/input/MouseAsTouch.h"

#include <gtest/gtest.h>

namespace bb {
namespace {

// The id is not set here, so the expected touches below carry the default one.
InputEvent Event(InputEventType type, std::string name = {}, float x = 0, float y = 0) {
    InputEvent e;
    e.type = type;
    e.name = std::move(name);
    e.x = x;
    e.y = y;
    return e;
}

TEST(MouseAsTouch, TheLeftButtonBecomesFingerZeroAndHoverIsDropped) {
    MouseAsTouch touch;
    std::vector<InputEvent> out;
    // The hover to 10, 20 gives no event but is remembered, because the press that follows has no
    // position and the touch must begin there. A second down or up changes nothing and is dropped.
    // Once the button is up, the move to 50, 60 is hover again. The right button and the key pass
    // through untouched.
    for (const InputEvent& e :
         {Event(InputEventType::MouseMove, {}, 10, 20), Event(InputEventType::MouseDown, "left"),
          Event(InputEventType::MouseDown, "left"), Event(InputEventType::MouseMove, {}, 30, 40),
          Event(InputEventType::MouseUp, "left"), Event(InputEventType::MouseUp, "left"),
          Event(InputEventType::MouseMove, {}, 50, 60), Event(InputEventType::MouseDown, "right"),
          Event(InputEventType::KeyDown, "space")}) {
        touch.Translate(e, out);
    }
    const std::vector<InputEvent> expected = {
        Event(InputEventType::TouchDown, {}, 10, 20), Event(InputEventType::TouchMove, {}, 30, 40),
        Event(InputEventType::TouchUp), Event(InputEventType::MouseDown, "right"),
        Event(InputEventType::KeyDown, "space")};
    EXPECT_EQ(out, expected);
}

TEST(MouseAsTouch, ResetStartsANewTouchOnTheNextPress) {
    MouseAsTouch touch;
    std::vector<InputEvent> out;
    touch.Translate(Event(InputEventType::MouseDown, "left"), out);
    touch.Reset();
    touch.Translate(Event(InputEventType::MouseMove, {}, 5, 5), out);
    touch.Translate(Event(InputEventType::MouseDown, "left"), out);
    ASSERT_EQ(out.size(), 2u);
    // Without the Reset there would also be two events, but the second would be a TouchMove, so
    // the size check alone does not prove it.
    EXPECT_EQ(out[1], Event(InputEventType::TouchDown, {}, 5, 5));
}

} // namespace
} // namespace bb
