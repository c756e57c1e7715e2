// Gamepads plugged in and pulled out while the window runs, through SDL's own controller events:
// SDL's virtual joysticks stand in for the devices, and SDL's controller database maps them.
#include "engine/input/InputState.h"
#include "engine/io/Log.h"
#include "engine/render/sdl/SdlInputSource.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace bb {
namespace {

class SdlPadHotPlug : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetStderrEnabled(false);
        source = std::make_unique<SdlInputSource>(nullptr);
        ASSERT_TRUE(SDL_WasInit(SDL_INIT_GAMECONTROLLER)) << SDL_GetError();
    }
    void TearDown() override {
        source.reset();
        while (SDL_NumJoysticks() > 0 && SDL_JoystickIsVirtual(0))
            SDL_JoystickDetachVirtual(0);
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }

    // Plugs in a virtual pad; returns its device index.
    int Plug() {
        const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                    SDL_CONTROLLER_BUTTON_MAX, 0);
        EXPECT_GE(index, 0) << SDL_GetError();
        return index;
    }
    // Pulls out the pad with instance id `id` (device indices shift as pads go).
    void Unplug(SDL_JoystickID id) {
        for (int i = 0; i < SDL_NumJoysticks(); ++i) {
            if (SDL_JoystickGetDeviceInstanceID(i) == id) {
                EXPECT_EQ(SDL_JoystickDetachVirtual(i), 0) << SDL_GetError();
                return;
            }
        }
        ADD_FAILURE() << "no pad " << id;
    }

    // One frame: SDL's events through the source into the state.
    std::vector<InputEvent> Frame() {
        std::vector<InputEvent> events;
        SDL_JoystickUpdate();
        source->Poll(events);
        state.BeginFrame();
        for (const InputEvent& e : events)
            state.Apply(e);
        return events;
    }
    static bool Has(const std::vector<InputEvent>& events, InputEventType type, const char* name = "") {
        return std::any_of(events.begin(), events.end(),
                           [&](const InputEvent& e) { return e.type == type && e.name == name; });
    }

    std::unique_ptr<SdlInputSource> source;
    InputState state;
};

TEST_F(SdlPadHotPlug, TheFirstPadIsUsedAndAPadPulledOutIsReportedAndReplaced) {
    const int first = Plug();
    const SDL_JoystickID firstId = SDL_JoystickGetDeviceInstanceID(first);
    EXPECT_TRUE(Has(Frame(), InputEventType::PadAdded));
    EXPECT_TRUE(state.PadConnected());
    EXPECT_EQ(source->padInstance(), firstId);

    const int second = Plug();
    const SDL_JoystickID secondId = SDL_JoystickGetDeviceInstanceID(second);
    EXPECT_FALSE(Has(Frame(), InputEventType::PadAdded)) << "the first pad stays the one in use";
    EXPECT_EQ(source->padInstance(), firstId);

    // A press on the second pad does not reach the game (opened here as well, so SDL reports its
    // buttons as controller events); on the first it does.
    SDL_GameController* otherPad = SDL_GameControllerOpen(second);
    ASSERT_NE(otherPad, nullptr) << SDL_GetError();
    SDL_Joystick* other = SDL_GameControllerGetJoystick(otherPad);
    SDL_JoystickSetVirtualButton(other, SDL_CONTROLLER_BUTTON_A, 1);
    EXPECT_FALSE(Has(Frame(), InputEventType::PadButtonDown, "a"));
    SDL_JoystickSetVirtualButton(other, SDL_CONTROLLER_BUTTON_A, 0);
    Frame();
    SDL_Joystick* used = SDL_JoystickFromInstanceID(firstId);
    ASSERT_NE(used, nullptr);
    SDL_JoystickSetVirtualButton(used, SDL_CONTROLLER_BUTTON_A, 1);
    EXPECT_TRUE(Has(Frame(), InputEventType::PadButtonDown, "a"));
    EXPECT_TRUE(state.GetPadButton("a"));

    // Pulled out while A is held: removed, A released, and the second pad takes over.
    Unplug(firstId);
    const std::vector<InputEvent> events = Frame();
    EXPECT_TRUE(Has(events, InputEventType::PadRemoved));
    EXPECT_TRUE(Has(events, InputEventType::PadAdded));
    EXPECT_TRUE(state.PadRemoved());
    EXPECT_FALSE(state.GetPadButton("a"));
    EXPECT_TRUE(state.GetPadButtonUp("a"));
    EXPECT_EQ(source->padInstance(), secondId);

    SDL_GameControllerClose(otherPad);
    Unplug(secondId);
    EXPECT_TRUE(Has(Frame(), InputEventType::PadRemoved));
    EXPECT_FALSE(state.PadConnected());
    EXPECT_EQ(source->padInstance(), -1);
}

} // namespace
} // namespace bb
