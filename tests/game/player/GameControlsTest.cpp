// The game's controls as assets/project.json binds them: the smoothed "Horizontal" from the arrows,
// A/D, the d-pad and the left stick, and one button per action from its key (or mouse button) and
// its pad button.
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "game/support/GameTest.h"

namespace {

class GameControlsTest : public gametest::GameTest {
protected:
    // An engine on the project's assets playing `script`, one 0.1 s frame per Step.
    void Play(const char* script) {
        engine.reset(); // the old engine first: it hands "current" back as it goes
        MakeEngine();
        auto& input = engine->AddSystem(std::make_unique<bb::InputSystem>());
        bb::InputScriptResult parsed = bb::ParseInputScript(script);
        ASSERT_TRUE(parsed.ok()) << parsed.error;
        input.SetScript(bb::ScriptedInput(parsed.events));
    }
    void Frame() { engine->Step(0.1); }
};

TEST_F(GameControlsTest, HorizontalFromKeysPadAndStick) {
    struct Case {
        const char* what;
        const char* script;
        float axis;
    };
    const Case cases[] = {
        {"d ramps at 3 a second", "1 key_down d\n", 0.3f},
        {"right arrow", "1 key_down right\n", 0.3f},
        {"a", "1 key_down a\n", -0.3f},
        {"left arrow", "1 key_down left\n", -0.3f},
        {"d-pad right", "1 pad_button_down dpright\n", 0.3f},
        {"d-pad left", "1 pad_button_down dpleft\n", -0.3f},
        {"stick inside the dead zone", "1 pad_axis leftx 0.15\n", 0.0f},
        {"stick past the dead zone counts at once", "1 pad_axis leftx -0.595\n", -0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Play(c.script);
        Frame();
        EXPECT_NEAR(bb::Input::GetAxis("Horizontal"), c.axis, 1e-5f);
    }
}

TEST_F(GameControlsTest, JumpHeldByEitherDevice) {
    Play("1 key_down space\n2 key_up space\n2 pad_button_down a\n");
    Frame();
    EXPECT_TRUE(bb::Input::GetButtonDown("Jump"));
    Frame();
    EXPECT_TRUE(bb::Input::GetButtonDown("Jump")) << "the pad's A";
    EXPECT_FALSE(bb::Input::GetButtonUp("Jump")) << "still held by the pad";
    EXPECT_EQ(Count(bb::LogLevel::Error, "Project settings"), 0);
}

TEST_F(GameControlsTest, EachActionFromItsKeyAndItsPadButton) {
    struct Case {
        const char* button;
        const char* key; // a script event
        const char* pad;
    };
    const Case cases[] = {
        {"Ability", "key_down f", "pad_button_down x"},
        {"SwitchAxis", "mouse_down right", "pad_button_down rightshoulder"},
        {"Teleport", "key_down e", "pad_button_down y"},
        {"Settings", "key_down escape", "pad_button_down start"},
        {"Confirm", "key_down return", "pad_button_down a"},
        {"Back", "key_down backspace", "pad_button_down b"},
    };
    for (const Case& c : cases) {
        for (const char* event : {c.key, c.pad}) {
            SCOPED_TRACE(std::string(c.button) + ": " + event);
            Play(("1 " + std::string(event) + "\n").c_str());
            Frame();
            EXPECT_TRUE(bb::Input::GetButtonDown(c.button));
        }
    }
}

} // namespace
