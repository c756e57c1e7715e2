#include "engine/input/GameControls.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputState.h"
#include "engine/input/InputSystem.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace bb {
namespace {

using T = InputEventType;

InputEvent Ev(InputEventType type, std::string name = {}, float x = 0) {
    return InputEvent{type, std::move(name), x, 0, 0};
}

// Bindings of the engine's own, as a game writes them in its project file.
const char* kBindings = R"({
    "axes": {"Horizontal": {"positive": ["key:d", "key:right", "pad:dpright"],
                            "negative": ["key:a", "key:left", "pad:dpleft"],
                            "padAxis": "leftx", "deadZone": 0.19, "sensitivity": 3, "gravity": 3}},
    "buttons": {"Jump": ["key:space", "pad:a"]},
    "standIns": {"key:f": ["pad:x"], "key:e": ["pad:y"], "mouse:right": ["pad:rightshoulder"]}})";

ControlBindings Bindings(const char* json = kBindings) {
    std::vector<std::string> errors;
    ControlBindings b = ControlBindings::FromJson(nlohmann::json::parse(json), errors);
    EXPECT_TRUE(errors.empty()) << errors.front();
    return b;
}

struct Controls {
    InputState state;
    GameControls controls{Bindings()};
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

TEST(GameControls, StandInsCountAsTheirKeyOrMouseButton) {
    const GameControls controls(Bindings());
    InputState s;
    s.BeginFrame();
    s.Apply(Ev(T::PadButtonDown, "x"));
    s.Apply(Ev(T::PadButtonDown, "rightshoulder"));
    EXPECT_TRUE(controls.GetKeyDown(s, "f"));
    EXPECT_TRUE(controls.GetKey(s, "f"));
    EXPECT_FALSE(controls.GetKeyDown(s, "e"));
    EXPECT_TRUE(controls.GetMouseButtonDown(s, 1));
    EXPECT_FALSE(controls.GetMouseButtonDown(s, 0));

    s.BeginFrame();
    s.Apply(Ev(T::KeyDown, "f"));
    s.Apply(Ev(T::PadButtonUp, "x"));
    EXPECT_FALSE(controls.GetKeyUp(s, "f")) << "the key still holds F";
    s.BeginFrame();
    s.Apply(Ev(T::PadButtonDown, "y"));
    EXPECT_TRUE(controls.GetKeyDown(s, "e"));
}

TEST(GameControls, AScriptDrivesTheAxisThroughTheEngine) {
    EngineConfig config;
    config.headless = true;
    Engine engine(config);
    auto& input = engine.AddSystem(std::make_unique<InputSystem>());
    input.SetBindings(Bindings());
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

namespace bb {
namespace {

TEST(GameControls, TheProjectFileBindsTheControlsOnTheFirstFrame) {
    const auto root = std::filesystem::path(BUGBOUND_TEST_TMP) / "controls-project";
    std::filesystem::create_directories(root);
    std::ofstream(root / "project.json") << R"({"controls": {"buttons": {"Fire": ["mouse:left", "key:x"]},
                                                "standIns": {"key:z": ["key:x"]}}})";
    EngineConfig config;
    config.headless = true;
    config.assetRoot = root;
    Engine engine(config);
    auto& input = engine.AddSystem(std::make_unique<InputSystem>());
    InputScriptResult parsed = ParseInputScript("1 key_down x\n2 key_up x\n2 mouse_down left\n");
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    input.SetScript(ScriptedInput(parsed.events));
    engine.Step(0.1);
    EXPECT_TRUE(Input::GetButtonDown("Fire"));
    EXPECT_TRUE(Input::GetKeyDown("z")) << "x stands in for z";
    EXPECT_FALSE(Input::GetButton("Jump")) << "no binding of another game";
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    engine.Step(0.1);
    EXPECT_FALSE(Input::GetButtonUp("Fire")) << "the mouse still holds it";
    EXPECT_TRUE(Input::GetKeyUp("z"));
}

TEST(ControlBindings, EntriesInErrorAreSkippedAndNamed) {
    struct Case {
        const char* json;
        const char* error;
    };
    const Case cases[] = {
        {R"({"buttons": {"Jump": ["space"]}})", "controls.buttons.Jump[0]: \"space\" is no input"},
        {R"({"buttons": {"Jump": ["pad:z"]}})", "\"pad:z\" is no input"},
        {R"({"buttons": {"Jump": ["mouse:side"]}})", "\"mouse:side\" is no input"},
        {R"({"buttons": {"Jump": ["key:nosuchkey"]}})", "\"key:nosuchkey\" is no input"},
        {R"({"buttons": {"Jump": "key:space"}})", "controls.buttons.Jump: expected a list of inputs"},
        {R"({"axes": {"H": {"padAxis": "leftz"}}})", "controls.axes.H.padAxis: expected a pad axis name"},
        {R"({"axes": {"H": {"gravity": -1}}})", "controls.axes.H.gravity: expected a number of at least 0"},
        {R"({"axes": {"H": {"deadZone": 1}}})", "controls.axes.H.deadZone: must be below 1"},
        {R"({"axes": {"H": {"positve": []}}})", "controls.axes.H: unknown key \"positve\""},
        {R"({"standIns": {"pad:a": ["key:x"]}})", "only a key or a mouse button has stand-ins"},
        {R"({"keys": {}})", "controls: unknown key \"keys\""},
        {R"([])", "\"controls\" must be an object"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> errors;
        const ControlBindings b = ControlBindings::FromJson(nlohmann::json::parse(c.json), errors);
        ASSERT_EQ(errors.size(), 1u) << c.json;
        EXPECT_NE(errors[0].find(c.error), std::string::npos) << errors[0];
        for (const ButtonBinding& button : b.buttons)
            EXPECT_TRUE(button.inputs.empty()) << c.json << ": the bad input is skipped";
    }
}

} // namespace
} // namespace bb
