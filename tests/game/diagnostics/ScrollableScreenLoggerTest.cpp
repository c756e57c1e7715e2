// The on-screen log console: its list (cap, clear, timestamps), what one GUI pass draws (layout,
// colours, stack traces), scrolling, its subscription, and how it is shown without ever taking the
// keyboard from the game.

#include "game/diagnostics/ScrollableScreenLogger.h"

#include "engine/core/Engine.h"
#include "engine/gui/GuiSystem.h"
#include "engine/gui/ImmediateGui.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Platform.h"
#include "game/diagnostics/LogConsoleToggle.h"
#include "game/support/GameTest.h"

#include <fmt/format.h>
#include <imgui.h>
#include <limits>

namespace {

using game::LogType;
using game::ScrollableScreenLogger;

// Records each call of a pass as a line of text; the clear button can be made to report a click.
class RecordingGui : public bb::ImmediateGui {
public:
    std::vector<std::string> calls;
    bool clickClear = false;
    bb::Vec2 scrollShown{};

    // Of the colour only the alpha is recorded, so a change to the box's red, green or blue would
    // not show in the expected calls.
    void Box(const bb::Rect& a, bb::Color c) override {
        calls.push_back(fmt::format("box {} {} {} {} alpha {}", a.x, a.y, a.width, a.height, c.a));
    }
    void BeginArea(const bb::Rect& a) override {
        calls.push_back(fmt::format("area {} {} {} {}", a.x, a.y, a.width, a.height));
    }
    void EndArea() override { calls.push_back("end area"); }
    void BeginHorizontal() override { calls.push_back("row"); }
    void EndHorizontal() override { calls.push_back("end row"); }
    // The colour comes from the last SetContentColor, so a label is recorded in the wrong colour
    // if the pass sets it too late or forgets to set it back.
    void Label(std::string_view text, float width) override {
        calls.push_back(fmt::format("label {} {}|{}", Named(m_color), width, text));
    }
    // Hands the value back unchanged, as if the user never touched the toggle.
    bool Toggle(bool value, std::string_view caption) override {
        calls.push_back(fmt::format("toggle {}", caption));
        return value;
    }
    // Answers the same for every caption, which is enough while the clear button is the one button
    // a pass draws.
    bool Button(std::string_view caption, float width) override {
        calls.push_back(fmt::format("button {} {}", width, caption));
        return clickClear;
    }
    void Space(float pixels) override { calls.push_back(fmt::format("space {}", pixels)); }
    // Ignores the position asked for and returns scrollShown, so a test decides where the view
    // claims to be.
    bb::Vec2 BeginScrollView(bb::Vec2) override {
        calls.push_back("scroll");
        return scrollShown;
    }
    void EndScrollView() override { calls.push_back("end scroll"); }
    // Leaves no line in calls; the effect is seen through the labels that follow.
    void SetContentColor(bb::Color c) override { m_color = c; }

    // The labels drawn, "<colour>|<text>".
    std::vector<std::string> Labels() const {
        std::vector<std::string> out;
        for (const std::string& c : calls) {
            // rfind from position 0 is a prefix test, and 6 is the length of the prefix: "label
            // red 0|text" becomes "red 0|text", with the width still in it.
            if (c.rfind("label ", 0) == 0) out.push_back(c.substr(6));
        }
        return out;
    }

private:
    static std::string Named(bb::Color c) {
        if (c == bb::Color{1, 1, 1, 1}) return "white";
        if (c == bb::Color{1, 0, 0, 1}) return "red";
        if (c == bb::Color{255 / 255.0f, 235 / 255.0f, 4 / 255.0f, 1}) return "yellow";
        // A colour without a name comes out as its four numbers, so a failed comparison shows what
        // was really set.
        return fmt::format("({} {} {} {})", c.r, c.g, c.b, c.a);
    }
    bb::Color m_color{1, 1, 1, 1};
};

class Console : public gametest::GameTest {
protected:
    // Disabled by default so that the engine's own log lines do not add entries; the tests call
    // the handler and OnGUI directly. The fixed clock makes each timestamp 09:05:07.042.
    ScrollableScreenLogger& Make(bool enabled = false) {
        bb::Engine& e = MakeEngine();
        auto* console = e.CreateObject("LogConsole")->AddComponent<ScrollableScreenLogger>();
        console->SetEnabled(enabled);
        console->SetClock([] { return bb::LocalTime{9, 5, 7, 42}; });
        return *console;
    }
    // Assigning a fresh recorder drops the earlier calls and also resets clickClear, scrollShown
    // and the current colour.
    std::vector<std::string> Pass(ScrollableScreenLogger& console) {
        gui = {};
        console.OnGUI(gui);
        return gui.Labels();
    }
    RecordingGui gui;
};

TEST_F(Console, KeepsTheLatestMaxLogEntriesDroppingOneOldestPerMessage) {
    ScrollableScreenLogger& console = Make();
    for (int i = 1; i <= 51; ++i)
        console.OnLogMessageReceived("line " + std::to_string(i), "", LogType::Log);
    ASSERT_EQ(console.logEntries.size(), 50u);
    EXPECT_EQ(console.logEntries.front().message, "line 2");
    EXPECT_EQ(console.logEntries.back().message, "line 51");
    console.maxLogEntries = 10; // lowered: still one removal per message
    // The add makes 51 entries and the single removal brings it back to 50; the list is not cut
    // down to the new cap of 10.
    console.OnLogMessageReceived("line 52", "", LogType::Log);
    EXPECT_EQ(console.logEntries.size(), 50u);
}

TEST_F(Console, ClearEmptiesTheListAndTheNextMessageStartsANewOne) {
    ScrollableScreenLogger& console = Make();
    for (int i = 0; i < 5; ++i)
        console.OnLogMessageReceived("old", "", LogType::Warning);
    gui.clickClear = true;
    console.OnGUI(gui);
    EXPECT_TRUE(console.logEntries.empty());
    console.OnLogMessageReceived("message", "", LogType::Log);
    ASSERT_EQ(console.logEntries.size(), 1u);
    // Pass resets clickClear first; with it still set, this drawing would press clear again. The
    // message is the last label because nothing is drawn after the entries.
    EXPECT_EQ(Pass(console).back(), "white 0|[09:05:07.042] [Log] message");
}

TEST_F(Console, APassDrawsTheBoxTheHeaderAndEachLineInItsTypesColour) {
    ScrollableScreenLogger& console = Make();
    console.OnLogMessageReceived("message", "", LogType::Log);
    console.OnLogMessageReceived("careful", "at A\nat B\n", LogType::Warning);
    console.OnLogMessageReceived("checked", "at A\n", LogType::Assert);
    // Mixes an indented frame, a CRLF ending, an empty line and one of spaces only, to show that
    // frames are trimmed and blank lines skipped: three bullets come out.
    console.OnLogMessageReceived("broken", "  at A\r\n\n   \nat B (x.cpp:3)\nat C\n", LogType::Exception);
    console.OnLogMessageReceived("failed", "", LogType::Error);
    console.OnGUI(gui);
    // The whole sequence is compared, so order counts as well as content. Only Exception and Error
    // get the closing gap of 3, the Error even without a trace, while the Assert's trace is left
    // out just as the Warning's is.
    const std::vector<std::string> expected = {
        "box 10 10 800 500 alpha 0.9",
        "area 10 10 800 500",
        "row",
        "label white 100|日志",
        "toggle 自动滚动",
        "button 80 清除",
        "end row",
        "space 5",
        "scroll",
        "label white 0|[09:05:07.042] [Log] message",
        "label yellow 0|[09:05:07.042] [Warning] careful", // no trace under a warning
        "label white 0|[09:05:07.042] [Assert] checked",
        "label red 0|[09:05:07.042] [Exception] broken",
        "label red 0|  • at A",
        "label red 0|  • at B (x.cpp:3)",
        "label red 0|  • at C",
        "space 3",
        "label red 0|[09:05:07.042] [Error] failed",
        "space 3",
        "end scroll",
        "end area"};
    EXPECT_EQ(gui.calls, expected);

    console.showStackTrace = false;
    const std::vector<std::string> labels = Pass(console);
    EXPECT_EQ(labels.size(), 6u); // the title and the five lines, no trace
    // The gap belongs to the trace part, so switching traces off removes it under the Error line
    // too.
    EXPECT_EQ(std::count(gui.calls.begin(), gui.calls.end(), "space 3"), 0);
}

TEST_F(Console, AutoScrollSendsTheViewToTheEndAndOffLeavesIt) {
    ScrollableScreenLogger& console = Make();
    console.OnLogMessageReceived("one", "", LogType::Log);
    // The largest float asks for a place beyond any content, so the end need not be computed. The
    // position returned by the next pass then replaces it, 40 below.
    EXPECT_EQ(console.scrollPosition.y, std::numeric_limits<float>::max());
    gui.scrollShown = {0, 40};
    console.OnGUI(gui); // the view reports where it is
    EXPECT_EQ(console.scrollPosition.y, 40);
    console.autoScroll = false;
    console.OnLogMessageReceived("two", "", LogType::Log);
    EXPECT_EQ(console.scrollPosition.y, 40);
}

TEST_F(Console, ReceivesTheLogOnlyWhileEnabledWithTheErrorsStack) {
    ScrollableScreenLogger& console = Make(false);
    // Goes through the real log rather than calling the handler, since the subscription itself is
    // what is tested: of four messages, the two sent while enabled arrive.
    bb::Log::Info("unheard");
    console.SetEnabled(true);
    bb::Log::Info("heard");
    bb::Log::Error("went wrong");
    console.SetEnabled(false);
    bb::Log::Info("unheard again");
    ASSERT_EQ(console.logEntries.size(), 2u);
    EXPECT_EQ(console.logEntries[0].message, "heard");
    EXPECT_EQ(console.logEntries[1].type, LogType::Error);
    // Looks for part of this test's own name among the stack's function names, so renaming the
    // test means changing this string as well.
    EXPECT_NE(console.logEntries[1].stackTrace.find("ReceivesTheLogOnlyWhileEnabled"), std::string::npos);
}

TEST_F(Console, TheRealClocksTimestampIsHoursMinutesSecondsAndMilliseconds) {
    ScrollableScreenLogger& console = Make();
    console.SetClock(&bb::LocalTime::Now);
    console.OnLogMessageReceived("now", "", LogType::Log);
    const std::string& t = console.logEntries[0].timestamp;
    // The real time is unknown, so only its shape is checked: two digits three times, three for
    // the milliseconds and three separators make 12 characters, with the separators at 2, 5 and 8.
    ASSERT_EQ(t.size(), 12u) << t;
    EXPECT_EQ(t[2], ':');
    EXPECT_EQ(t[5], ':');
    EXPECT_EQ(t[8], '.');
    EXPECT_LT(std::stoi(t.substr(0, 2)), 24);
    // A fixed time shows the zero padding: 0 minutes become 00 and 5 milliseconds become 005.
    EXPECT_EQ((bb::LocalTime{23, 0, 59, 5}.ToString()), "23:00:59.005");
}

// ---- showing it ----------------------------------------------------------------------------------

class Toggle : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        bb::Engine& e = MakeEngine();
        input = &e.AddSystem(std::make_unique<bb::InputSystem>());
        gui = &e.AddSystem(std::make_unique<bb::GuiSystem>());
        gui->SetDisplaySize({1280, 720});
        bb::SceneObject* o = e.CreateObject("LogConsole");
        toggle = o->AddComponent<game::LogConsoleToggle>();
        console = o->AddComponent<ScrollableScreenLogger>();
        // Hidden before the first step, so each test starts with the console off.
        console->SetEnabled(false);
        Step();
    }
    void TearDown() override {
        // The platform is global and outlives the engine, so it is put back here, where it also
        // happens after a failed assertion.
        bb::Platform::Set(bb::PlatformId::Desktop);
        GameTest::TearDown();
    }
    // All events go in before the one step, so they arrive in the same frame.
    void Frame(std::initializer_list<bb::InputEvent> events = {}) {
        for (const bb::InputEvent& e : events)
            input->Inject(e);
        Step();
    }

    bb::InputSystem* input = nullptr;
    bb::GuiSystem* gui = nullptr;
    game::LogConsoleToggle* toggle = nullptr;
    ScrollableScreenLogger* console = nullptr;
};

TEST_F(Toggle, F12ShowsAndHidesTheConsoleAndItNeverTakesTheKeyboard) {
    Frame({{bb::InputEventType::KeyDown, "f12"}});
    EXPECT_TRUE(console->enabled());
    // Shown, and even after a click on it, the keys stay the game's.
    Frame({{bb::InputEventType::KeyUp, "f12"}, {bb::InputEventType::MouseMove, "", 400, 400}});
    // The pointer at 400, 400 lies inside the console's box, which spans 10 to 810 across and 10
    // to 510 down.
    EXPECT_TRUE(gui->wantsPointer());
    Frame({{bb::InputEventType::MouseDown, "left"}});
    EXPECT_FALSE(gui->wantsKeyboard());
    Frame({{bb::InputEventType::MouseUp, "left"}});
    EXPECT_FALSE(gui->wantsKeyboard());
    EXPECT_FALSE(ImGui::GetIO().NavActive);
    Frame({{bb::InputEventType::KeyDown, "f12"}});
    EXPECT_FALSE(console->enabled());
    // The pointer is given back only after a frame has run without the console, hence one more
    // step before the check.
    Frame();
    EXPECT_FALSE(gui->wantsPointer());
}

TEST_F(Toggle, OnAPhoneAThreeFingerTapTogglesIt) {
    // The same gesture runs on both platforms; on the desktop the console must stay hidden at
    // every step.
    for (bb::PlatformId platform : {bb::PlatformId::Desktop, bb::PlatformId::Android}) {
        bb::Platform::Set(platform);
        SCOPED_TRACE(platform == bb::PlatformId::Android ? "android" : "desktop");
        const bool phone = platform == bb::PlatformId::Android;
        Frame({{bb::InputEventType::TouchDown, "", 100, 100, 0},
               {bb::InputEventType::TouchDown, "", 200, 100, 1}});
        EXPECT_FALSE(console->enabled()); // two fingers
        Frame({{bb::InputEventType::TouchDown, "", 300, 100, 2}});
        EXPECT_EQ(console->enabled(), phone);
        Frame(); // fingers held: no second toggle
        EXPECT_EQ(console->enabled(), phone);
        // Lifting all three fingers and hiding the console gives the next platform a clean start,
        // with no touch carried over.
        Frame({{bb::InputEventType::TouchUp, "", 0, 0, 0},
               {bb::InputEventType::TouchUp, "", 0, 0, 1},
               {bb::InputEventType::TouchUp, "", 0, 0, 2}});
        Frame();
        toggle->SetShown(false);
    }
}

} // namespace
