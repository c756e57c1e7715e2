#include "engine/input/GameControls.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputState.h"
#include "engine/input/InputSystem.h"
#include "engine/io/Log.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace bb {
namespace {

using T = InputEventType;

// x matters here for pad axis events, where it is the position of the stick; key and button events
// leave it at 0.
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

// Reads `controls` as the "controls" of a project file; what went wrong goes to `errors`.
ControlBindings Read(const char* controls, std::vector<std::string>& errors) {
    // Wrapped in an outer object, so that the paths in the messages start with "project.json:
    // controls" as they would for a whole file. Malformed JSON makes parse throw, so the faulty
    // inputs below are still valid JSON.
    const nlohmann::json project = {{"controls", nlohmann::json::parse(controls)}};
    return ControlBindings::FromJson(JsonReader(project, "project.json")["controls"], errors);
}

ControlBindings Bindings(const char* json = kBindings) {
    std::vector<std::string> errors;
    ControlBindings b = Read(json, errors);
    // errors.front() is evaluated only when the check fails, so it is not called on an empty
    // vector.
    EXPECT_TRUE(errors.empty()) << errors.front();
    return b;
}

struct Controls {
    InputState state;
    GameControls controls{Bindings()};
    // One frame of `dt` real seconds with these events.
    void Frame(std::initializer_list<InputEvent> events, float dt = 0.1f) {
        // Starts the frame before any event is applied, so that the presses and releases of the
        // frame before no longer count as new.
        state.BeginFrame();
        for (const InputEvent& e : events)
            state.Apply(e);
        // Comes last, so that the axes move by dt towards what this frame's events ask for.
        controls.Update(state, dt);
    }
    float Horizontal() const { return controls.GetAxis("Horizontal"); }
};

// Sensitivity and gravity are both 3 per second, so a frame of 0.1 s moves the axis by 0.3 and one
// of 0.2 s by 0.6. The third frame would reach 1.2 and is held at 1. The raw value skips the ramp
// and is already 1 on the first frame.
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

    // The axis stands at 0.7 here. Without the snap it would only come down to 0.4; with it, the
    // ramp starts at 0 and reaches -0.3 in the same frame.
    c.Frame({Ev(T::KeyDown, "left")});
    EXPECT_NEAR(c.Horizontal(), -0.3f, 1e-5f) << "reversal snaps to 0 first";

    // Left is still held, so the two directions cancel out: the raw value is 0 and gravity brings
    // -0.3 back by 0.3.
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
    // Past the dead zone of 0.19 the rest of the stick's travel is stretched to the full range:
    // (0.595 - 0.19) / 0.81 = 0.5, with the sign kept. In the last case the stick gives 0.2 and
    // the key -0.3; size decides, not sign, so the key wins.
    const std::vector<Case> cases = {
        {"d-pad right ramps like a key", {Ev(T::PadButtonDown, "dpright")}, 0.3f},
        {"stick inside the dead zone", {Ev(T::PadAxis, "leftx", 0.15f)}, 0.0f},
        {"stick past the dead zone counts at once", {Ev(T::PadAxis, "leftx", -0.595f)}, -0.5f},
        {"full stick", {Ev(T::PadAxis, "leftx", 1.0f)}, 1.0f},
        {"the larger of stick and keys wins",
         {Ev(T::KeyDown, "a"), Ev(T::PadAxis, "leftx", 0.19f + 0.81f * 0.2f)},
         -0.3f},
    };
    // A new Controls for each case, so no axis value carries over. The steps of Frame are written
    // out because it takes an initializer_list, which cannot be made from a vector.
    for (const Case& k : cases) {
        Controls c;
        c.state.BeginFrame();
        for (const InputEvent& e : k.events)
            c.state.Apply(e);
        c.controls.Update(c.state, 0.1f);
        EXPECT_NEAR(c.Horizontal(), k.axis, 1e-5f) << k.what;
    }
}

// The inputs of a button are joined unevenly: a new press of either one counts as down, even while
// the other is held, but up needs the last held one to be let go.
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

// Suppressing changes what the axis and button getters return, not what Update keeps. No frame
// runs between lifting it and the checks after that, so the 0.3 read there was built up while
// suppressed.
TEST(GameControls, SuppressedControlsReadAtRestWhileKeysStillRead) {
    Controls c;
    c.controls.SetSuppressed(true);
    c.Frame({Ev(T::KeyDown, "d"), Ev(T::KeyDown, "space")});
    EXPECT_EQ(c.Horizontal(), 0.0f);
    EXPECT_EQ(c.controls.GetAxisRaw("Horizontal"), 0.0f);
    EXPECT_FALSE(c.controls.GetButtonDown("Jump") || c.controls.GetButton("Jump"));
    EXPECT_TRUE(c.controls.GetKeyDown(c.state, "space")) << "the key itself still reads";

    c.controls.SetSuppressed(false);
    EXPECT_NEAR(c.Horizontal(), 0.3f, 1e-5f) << "the axis kept following the held key";
    EXPECT_TRUE(c.controls.GetButton("Jump"));
}

// The key and mouse queries take the InputState as an argument and need no Update, so a const
// GameControls is enough here.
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
    // d goes down on frame 1 and stays held through frame 2, for 0.3 and then 0.6. Its release on
    // frame 3 takes 0.3 off again, while the raw value drops to 0 at once.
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
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // engine is created.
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
    // A single step comes before the first checks, so bindings that took effect a frame late would
    // miss the press of x.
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
        const char* error; // how the message starts
    };
    // Each entry has one fault, and its message gives the path down to the faulty value, with list
    // positions counted from 0. Only the start of the message is compared, so the wording after it
    // is free to change.
    const Case cases[] = {
        {R"({"buttons": {"Jump": ["space"]}})",
         "project.json: controls.buttons.Jump[0]: \"space\" is no input"},
        {R"({"buttons": {"Jump": ["pad:z"]}})",
         "project.json: controls.buttons.Jump[0]: \"pad:z\" is no input"},
        {R"({"buttons": {"Jump": ["mouse:side"]}})",
         "project.json: controls.buttons.Jump[0]: \"mouse:side\" is no input"},
        {R"({"buttons": {"Jump": ["key:nosuchkey"]}})",
         "project.json: controls.buttons.Jump[0]: \"key:nosuchkey\" is no input"},
        {R"({"buttons": {"Jump": [3]}})",
         "project.json: controls.buttons.Jump[0]: expected an input name, found an integer"},
        {R"({"buttons": {"Jump": "key:space"}})",
         "project.json: controls.buttons.Jump: expected a list of inputs, found a string"},
        {R"({"buttons": []})", "project.json: controls.buttons: expected an object, found a list"},
        {R"({"axes": {"H": {"padAxis": "leftz"}}})",
         "project.json: controls.axes.H.padAxis: expected a pad axis name"},
        {R"({"axes": {"H": {"gravity": -1}}})",
         "project.json: controls.axes.H.gravity: expected a number of at least 0"},
        {R"({"axes": {"H": {"deadZone": 1}}})", "project.json: controls.axes.H.deadZone: must be below 1"},
        {R"({"axes": {"H": {"positve": []}}})", "project.json: controls.axes.H: unknown key \"positve\""},
        {R"({"axes": {"H": 1}})", "project.json: controls.axes.H: expected an object, found an integer"},
        {R"({"standIns": {"pad:a": ["key:x"]}})",
         "project.json: controls.standIns.pad:a: only a key or a mouse button has stand-ins"},
        {R"({"standIns": {"f": ["key:x"]}})", "project.json: controls.standIns.f: \"f\" is no input"},
        {R"({"keys": {}})", "project.json: controls: unknown key \"keys\""},
        {R"([])", "project.json: controls: expected an object, found a list"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> errors;
        const ControlBindings b = Read(c.json, errors);
        // Exactly one: a fault must not set off further messages about the object or list around
        // it. ASSERT, because errors[0] is read next.
        ASSERT_EQ(errors.size(), 1u) << c.json;
        EXPECT_TRUE(errors[0].starts_with(c.error)) << errors[0];
        // A button whose inputs are all bad may stay in the list with no inputs, so the inputs are
        // checked and not the number of buttons.
        for (const ButtonBinding& button : b.buttons)
            EXPECT_TRUE(button.inputs.empty()) << c.json << ": the bad input is skipped";
        EXPECT_TRUE(b.standIns.empty()) << c.json << ": the bad stand-in is skipped";
    }
}

TEST(ControlBindings, EachBadEntryIsReportedOnItsOwnAndTheRestStillBinds) {
    std::vector<std::string> errors;
    const ControlBindings b = Read(R"({
        "axes": {"H": {"positive": ["key:d", "key:nope", "key:right"], "gravity": -1, "sensitivity": 5}},
        "buttons": {"Fire": "key:x", "Jump": ["key:space", 7, "pad:a"]},
        "standIns": {"pad:a": ["key:x"], "key:f": ["pad:x"]},
        "keys": {}})",
                                   errors);
    const char* expected[] = {
        "project.json: controls: unknown key \"keys\"", "project.json: controls.axes.H.positive[1]: ",
        "project.json: controls.axes.H.gravity: ",      "project.json: controls.buttons.Fire: ",
        "project.json: controls.buttons.Jump[1]: ",     "project.json: controls.standIns.pad:a: ",
    };
    ASSERT_EQ(errors.size(), std::size(expected));
    for (std::size_t i = 0; i < errors.size(); ++i)
        EXPECT_TRUE(errors[i].starts_with(expected[i])) << errors[i];
    ASSERT_EQ(b.axes.size(), 1u);
    // key:d and key:right remain; the bad name between them is dropped without ending the list.
    EXPECT_EQ(b.axes[0].positive.size(), 2u);
    EXPECT_EQ(b.axes[0].gravity, 3.0f) << "the default stays";
    // Set in the same axis as the refused gravity, so one bad value does not throw away the
    // others.
    EXPECT_EQ(b.axes[0].sensitivity, 5.0f);
    // Fire is counted although its inputs were refused for not being a list, which is why Jump is
    // found at index 1.
    ASSERT_EQ(b.buttons.size(), 2u);
    EXPECT_EQ(b.buttons[1].name, "Jump");
    // The number 7 is skipped, leaving key:space and pad:a. The index 1 in its message is its
    // place in the JSON list, not in the bound one.
    EXPECT_EQ(b.buttons[1].inputs.size(), 2u);
    // The entry for pad:a is refused because a pad button cannot be a target, so the one for key:f
    // is the only one left.
    ASSERT_EQ(b.standIns.size(), 1u);
    EXPECT_EQ(b.standIns[0].target.name, "f");
}

TEST(ControlBindings, TheLogNamesTheProjectFileAndThePath) {
    const auto root = std::filesystem::path(BUGBOUND_TEST_TMP) / "controls-project-bad";
    std::filesystem::create_directories(root);
    std::ofstream(root / "project.json") << R"({"controls": {"buttons": {"Fire": ["key:x", "key:nope"]}}})";
    std::vector<std::string> lines;
    // Keeps every error, not just those about bindings, so any other error logged during the run
    // would also break the count below.
    const int id = Log::Subscribe([&](const LogMessage& m) {
        if (m.level == LogLevel::Error) lines.push_back(m.text);
    });
    {
        EngineConfig config;
        config.headless = true;
        config.assetRoot = root;
        Engine engine(config);
        engine.AddSystem(std::make_unique<InputSystem>());
        engine.Step(0.1);
    }
    // Done before the ASSERT, which returns on failure: the subscriber refers to the local lines
    // and must not outlive it.
    Log::Unsubscribe(id);
    ASSERT_EQ(lines.size(), 1u);
    // Here the message carries the full path of the file, where the tests that call Read see just
    // the name they passed in. The good key:x at index 0 draws no message, so the path points at
    // index 1.
    const std::string expected =
        "Project settings: " + (root / "project.json").string() + ": controls.buttons.Fire[1]: \"key:nope\"";
    EXPECT_TRUE(lines[0].starts_with(expected)) << lines[0];
}

} // namespace
} // namespace bb
