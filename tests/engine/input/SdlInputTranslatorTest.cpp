/*
 * Feeds hand-built SDL events to SdlInputTranslator and checks the engine event each becomes, or
 * that none comes back. Translate takes the window size with each call, because mouse and finger
 * positions become pixels counted from the bottom-left corner. Most translations depend on the
 * event alone, but fingers need memory: the translator keeps which SDL finger holds which small id
 * from down to up. Names and value ranges must match what the script parser accepts, or a
 * recording of live input would not replay.
 */
#include "engine/input/SdlInputTranslator.h"

#include "engine/input/InputScript.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace bb {
namespace {

using T = InputEventType;
// The two sizes differ, so mixing up width and height gives wrong numbers in the finger checks
// below.
constexpr int kWidth = 800, kHeight = 600;

InputEvent Ev(InputEventType type, std::string name = {}, float x = 0, float y = 0, int id = 0) {
    return InputEvent{type, std::move(name), x, y, id};
}

// SDL_Event is a union, so the type has to agree with the member that is filled in, and the braces
// set the rest to zero first.
SDL_Event Key(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat;
    return e;
}

// SDL gives finger positions as fractions from 0 to 1 of the window, with y growing downwards. The
// touch device is the same for each finger, so they differ only by finger id.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 3;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

TEST(SdlInputTranslator, KeysByLowerCaseNameAndRepeatsIgnored) {
    SdlInputTranslator t;
    const std::pair<SDL_Keycode, const char*> keys[] = {
        {SDLK_RETURN, "return"}, {SDLK_SPACE, "space"}, {SDLK_d, "d"},       {SDLK_LSHIFT, "left_shift"},
        {SDLK_F11, "f11"},       {SDLK_1, "1"},         {SDLK_LEFT, "left"}, {SDLK_HASH, "hash"},
    };
    for (const auto& [sym, name] : keys) {
        std::optional<InputEvent> down = t.Translate(Key(SDL_KEYDOWN, sym), kWidth, kHeight);
        ASSERT_TRUE(down) << name;
        EXPECT_EQ(down->type, T::KeyDown);
        EXPECT_EQ(down->name, name);
        // Every name the translator gives reads back from a script: recordings replay.
        EXPECT_TRUE(ParseInputScript(FormatScriptLine(1, *down)).ok()) << name;
    }
    EXPECT_FALSE(t.Translate(Key(SDL_KEYDOWN, SDLK_d, 1), kWidth, kHeight)) << "a key repeat is no press";
    std::optional<InputEvent> up = t.Translate(Key(SDL_KEYUP, SDLK_LCTRL), kWidth, kHeight);
    ASSERT_TRUE(up);
    EXPECT_EQ(*up, Ev(T::KeyUp, "left_ctrl"));
}

TEST(SdlInputTranslator, MouseIsFlippedToBottomLeftOrigin) {
    SdlInputTranslator t;
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 25;
    move.motion.y = 0; // the top edge
    // The flip is height minus y: 600 - 0 = 600 at the top, and 600 - 599 = 1 for the bottom row.
    // Rows 0 to 599 therefore become 600 down to 1, and the mouse does not reach 0.
    EXPECT_EQ(*t.Translate(move, kWidth, kHeight), Ev(T::MouseMove, "", 25, 600));
    move.motion.y = 599; // the bottom row
    EXPECT_EQ(t.Translate(move, kWidth, kHeight)->y, 1.0f);

    const std::pair<Uint8, const char*> buttons[] = {
        {SDL_BUTTON_LEFT, "left"}, {SDL_BUTTON_RIGHT, "right"}, {SDL_BUTTON_MIDDLE, "middle"}};
    for (const auto& [button, name] : buttons) {
        SDL_Event e{};
        e.type = SDL_MOUSEBUTTONDOWN;
        e.button.button = button;
        EXPECT_EQ(*t.Translate(e, kWidth, kHeight), Ev(T::MouseDown, name)) << name;
        e.type = SDL_MOUSEBUTTONUP;
        EXPECT_EQ(*t.Translate(e, kWidth, kHeight), Ev(T::MouseUp, name)) << name;
    }
    SDL_Event side{};
    side.type = SDL_MOUSEBUTTONDOWN;
    side.button.button = SDL_BUTTON_X1;
    // Scripts know left, right and middle only, so a side button gives no event at all.
    EXPECT_FALSE(t.Translate(side, kWidth, kHeight));
}

TEST(SdlInputTranslator, WheelGivesSignedDyAndHonoursFlippedDirection) {
    SdlInputTranslator t;
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = 1;
    // Differs from the whole-number y on purpose: the expected 1.5 shows that the precise value is
    // the one used.
    e.wheel.preciseY = 1.5f;
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    EXPECT_EQ(*t.Translate(e, kWidth, kHeight), Ev(T::Scroll, "", 0, 1.5f));
    e.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    // A flipped wheel reports its movement with the opposite sign, so 1.5 is negated to -1.5.
    EXPECT_EQ(t.Translate(e, kWidth, kHeight)->y, -1.5f);
    e.wheel.y = 0;
    e.wheel.preciseY = 0;
    e.wheel.preciseX = 2; // horizontal only
    // Scroll events carry a vertical amount only, so sideways movement gives nothing rather than a
    // scroll of 0.
    EXPECT_FALSE(t.Translate(e, kWidth, kHeight));
}

TEST(SdlInputTranslator, FingersGetScreenPixelsAndSmallIds) {
    SdlInputTranslator t;
    // Too large for a 32-bit int, so passing SDL's own finger id through as the event's id would
    // cut it short.
    const SDL_FingerID big = 0x7fff'0000'1234;
    // x is 0.25 * 800 = 200, and y is flipped as for the mouse: (1 - 0) * 600 = 600. The next
    // finger gives 0.5 * 800 = 400 and (1 - 0.75) * 600 = 150. Ids are handed out from 0 upwards
    // as fingers go down.
    EXPECT_EQ(*t.Translate(Finger(SDL_FINGERDOWN, big, 0.25f, 0.0f), kWidth, kHeight),
              Ev(T::TouchDown, "", 200, 600, 0));
    EXPECT_EQ(*t.Translate(Finger(SDL_FINGERDOWN, 99, 0.5f, 0.75f), kWidth, kHeight),
              Ev(T::TouchDown, "", 400, 150, 1));
    EXPECT_EQ(*t.Translate(Finger(SDL_FINGERMOTION, big, 1.0f, 1.0f), kWidth, kHeight),
              Ev(T::TouchMove, "", 800, 0, 0));
    EXPECT_EQ(*t.Translate(Finger(SDL_FINGERUP, big, 1.0f, 1.0f), kWidth, kHeight),
              Ev(T::TouchUp, "", 0, 0, 0))
        << "an up carries no position, exactly as a script line";
    // Id 0 is free again; id 1 is still taken.
    EXPECT_EQ(t.Translate(Finger(SDL_FINGERDOWN, 5, 0, 0), kWidth, kHeight)->id, 0);
    // A new finger takes the lowest free id. Finger 5 has just taken the 0 that the first finger
    // gave back, and finger 99 still holds 1, so this one gets 2.
    EXPECT_EQ(t.Translate(Finger(SDL_FINGERDOWN, 6, 0, 0), kWidth, kHeight)->id, 2);
    EXPECT_FALSE(t.Translate(Finger(SDL_FINGERMOTION, 1234, 0, 0), kWidth, kHeight)) << "never went down";
    // An up for an unknown finger gives no event and must not free an id that another finger
    // holds.
    EXPECT_FALSE(t.Translate(Finger(SDL_FINGERUP, 1234, 0, 0), kWidth, kHeight));
}

TEST(SdlInputTranslator, GamepadButtonsAndNormalisedAxes) {
    SdlInputTranslator t;
    SDL_Event b{};
    b.type = SDL_CONTROLLERBUTTONDOWN;
    b.cbutton.button = SDL_CONTROLLER_BUTTON_A;
    EXPECT_EQ(*t.Translate(b, kWidth, kHeight), Ev(T::PadButtonDown, "a"));
    b.type = SDL_CONTROLLERBUTTONUP;
    b.cbutton.button = SDL_CONTROLLER_BUTTON_DPAD_LEFT;
    EXPECT_EQ(*t.Translate(b, kWidth, kHeight), Ev(T::PadButtonUp, "dpleft"));
    b.cbutton.button = SDL_CONTROLLER_BUTTON_MISC1;
    EXPECT_FALSE(t.Translate(b, kWidth, kHeight)) << "outside the scripted set";

    SDL_Event a{};
    a.type = SDL_CONTROLLERAXISMOTION;
    // The raw value is divided by 32767, so a half-pressed trigger gives 16384 / 32767, just over
    // 0.5. The lowest raw value, -32768, would come to slightly below -1 and has to be held at -1,
    // because the script parser refuses a pad_axis value outside -1 to 1.
    const std::tuple<Uint8, Sint16, const char*, float> axes[] = {
        {SDL_CONTROLLER_AXIS_LEFTX, 32767, "leftx", 1.0f},
        {SDL_CONTROLLER_AXIS_LEFTX, -32768, "leftx", -1.0f},
        {SDL_CONTROLLER_AXIS_RIGHTY, 0, "righty", 0.0f},
        {SDL_CONTROLLER_AXIS_TRIGGERLEFT, 16384, "lefttrigger", 16384.0f / 32767.0f},
    };
    for (const auto& [axis, value, name, expected] : axes) {
        a.caxis.axis = axis;
        a.caxis.value = value;
        EXPECT_EQ(*t.Translate(a, kWidth, kHeight), Ev(T::PadAxis, name, expected)) << name << value;
    }
}

TEST(SdlInputTranslator, QuitAndNonInput) {
    SdlInputTranslator t;
    SDL_Event e{};
    e.type = SDL_QUIT;
    EXPECT_EQ(*t.Translate(e, kWidth, kHeight), Ev(T::Quit));
    // Window and text events are not part of scripted input, so they give no event and a caller
    // can pass on whatever SDL delivers.
    e.type = SDL_WINDOWEVENT;
    EXPECT_FALSE(t.Translate(e, kWidth, kHeight));
    e.type = SDL_TEXTINPUT;
    EXPECT_FALSE(t.Translate(e, kWidth, kHeight));
}

} // namespace
} // namespace bb
