#include "engine/input/GameControls.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputState.h"
#include "engine/input/InputSystem.h"

#include <gtest/gtest.h>

namespace bb {
namespace {

using T = InputEventType;

InputEvent Ev(InputEventType type, std::string name = {}, float x = 0) {
    return InputEvent{type, std::move(name), x, 0, 0};
}

struct Controls {
    InputState state;
    GameControls controls;
    // One frame of `dt` real seconds with these events.
    void Frame(std::initializer_list<InputEvent> events, float dt = 0.1f) {
        state.BeginFrame();
        for (const InputEvent& e : events)
            state.Apply(e);
        controls.Update(state, dt);
    }
    float Horizontal() const { return controls.GetAxis("Horizontal"); }
};

TEST(GameControls, HorizontalRampsUpFallsBackAndSnapsOnReversal) {
    Controls c;
    c.Frame({Ev(T::KeyDown, "d")});
    EXPECT_NEAR(c.Horizontal(), 0.3f, 1e-5f);
    EXPECT_EQ(c.controls.GetAxisRaw("Horizontal"), 1.0f);
    c.Frame({}, 0.2f);
    EXPECT_NEAR(c.Horizontal(), 0.9f, 1e-5f);
    c.Frame({});
    EXPECT_EQ(c.Horizontal(), 1.0f) << "clamped at full";

    c.Frame({Ev(T::KeyUp, "d")});
    EXPECT_NEAR(c.Horizontal(), 0.7f, 1e-5f) << "falls back towards 0";
    EXPECT_EQ(c.controls.GetAxisRaw("Horizontal"), 0.0f);

    c.Frame({Ev(T::KeyDown, "left")});
    EXPECT_NEAR(c.Horizontal(), -0.3f, 1e-5f) << "reversal snaps to 0 first";

    c.Frame({Ev(T::KeyDown, "d")});
    EXPECT_NEAR(c.Horizontal(), -0.0f, 1e-5f) << "both directions held: back towards 0";
    EXPECT_EQ(c.controls.GetAxisRaw("Horizontal"), 0.0f);
    EXPECT_EQ(c.controls.GetAxis("Vertical"), 0.0f) << "unknown axes read 0";
}

TEST(GameControls, PadDirectionsAndStick) {
    struct Case {
        const char* what;
        std::vector<InputEvent> events;
        float axis;
    };
    const std::vector<Case> cases = {
        {"d-pad right ramps like a key", {Ev(T::PadButtonDown, "dpright")}, 0.3f},
        {"stick inside the dead zone", {Ev(T::PadAxis, "leftx", 0.15f)}, 0.0f},
        {"stick past the dead zone counts at once", {Ev(T::PadAxis, "leftx", -0.595f)}, -0.5f},
        {"full stick", {Ev(T::PadAxis, "leftx", 1.0f)}, 1.0f},
        {"the larger of stick and keys wins",
         {Ev(T::KeyDown, "a"), Ev(T::PadAxis, "leftx", 0.19f + 0.81f * 0.2f)},
         -0.3f},
    };
    for (const Case& k : cases) {
        Controls c;
        c.state.BeginFrame();
        for (const InputEvent& e : k.events)
            c.state.Apply(e);
        c.controls.Update(c.state, 0.1f);
        EXPECT_NEAR(c.Horizontal(), k.axis, 1e-5f) << k.what;
    }
}

TEST(GameControls, JumpFromSpaceOrPadAUpOnlyWhenBothAreReleased) {
    Controls c;
    c.Frame({Ev(T::KeyDown, "space")});
    EXPECT_TRUE(c.controls.GetButtonDown("Jump"));
    EXPECT_TRUE(c.controls.GetButton("Jump"));
    c.Frame({Ev(T::PadButtonDown, "a")});
    EXPECT_TRUE(c.controls.GetButtonDown("Jump")) << "a new press of another source";
    c.Frame({Ev(T::KeyUp, "space")});
    EXPECT_FALSE(c.controls.GetButtonUp("Jump")) << "pad A still holds it";
    EXPECT_TRUE(c.controls.GetButton("Jump"));
    c.Frame({Ev(T::PadButtonUp, "a")});
    EXPECT_TRUE(c.controls.GetButtonUp("Jump"));
    EXPECT_FALSE(c.controls.GetButton("Jump"));

    c.Frame({Ev(T::KeyDown, "space"), Ev(T::KeyUp, "space")});
    EXPECT_TRUE(c.controls.GetButtonDown("Jump")) << "a tap within one frame is down and up";
    EXPECT_TRUE(c.controls.GetButtonUp("Jump"));
    EXPECT_FALSE(c.controls.GetButton("Fire")) << "unknown buttons read false";
}

TEST(GameControls, PadButtonsStandInForTheGameKeys) {
    InputState s;
    s.BeginFrame();
    s.Apply(Ev(T::PadButtonDown, "x"));
    s.Apply(Ev(T::PadButtonDown, "rightshoulder"));
    EXPECT_TRUE(GameControls::GetKeyDown(s, "f"));
    EXPECT_TRUE(GameControls::GetKey(s, "f"));
    EXPECT_FALSE(GameControls::GetKeyDown(s, "e"));
    EXPECT_TRUE(GameControls::GetMouseButtonDown(s, 1));
    EXPECT_FALSE(GameControls::GetMouseButtonDown(s, 0));

    s.BeginFrame();
    s.Apply(Ev(T::KeyDown, "f"));
    s.Apply(Ev(T::PadButtonUp, "x"));
    EXPECT_FALSE(GameControls::GetKeyUp(s, "f")) << "the key still holds F";
    s.BeginFrame();
    s.Apply(Ev(T::PadButtonDown, "y"));
    EXPECT_TRUE(GameControls::GetKeyDown(s, "e"));
}

TEST(GameControls, AScriptDrivesTheAxisThroughTheEngine) {
    EngineConfig config;
    config.headless = true;
    Engine engine(config);
    auto& input = engine.AddSystem(std::make_unique<InputSystem>());
    InputScriptResult parsed = ParseInputScript("1 key_down d\n3 key_up d\n3 pad_button_down a\n");
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    input.SetScript(ScriptedInput(parsed.events));
    engine.Step(0.1);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.3f, 1e-5f) << "smoothed with this frame's delta";
    engine.Step(0.1);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.6f, 1e-5f);
    engine.Step(0.1);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.3f, 1e-5f);
    EXPECT_TRUE(Input::GetButtonDown("Jump"));
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);
}

} // namespace
} // namespace bb
