/*
 * Checks the text form of input scripts in both directions: text parsed into frame-stamped events
 * and checkpoints, and single events formatted back into lines. ParseInputScript works line by
 * line, and its first bad line empties the whole result and leaves only a numbered reason.
 * FormatScriptLine has to write what the parser reads back to the same value, so the two must
 * change together. LoadInputScript puts a file read in front of the same parser and hands on its
 * errors. Frames may repeat but not go backwards, and each wait_log line starts that count afresh.
 */
#include "engine/input/InputScript.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <limits>

namespace bb {
namespace {

// Fills the members in declaration order, so a scroll amount goes into y after an x of 0, and a
// touch id comes last although a script line writes it first.
InputEvent Ev(InputEventType type, std::string name = {}, float x = 0, float y = 0, int id = 0) {
    return InputEvent{type, std::move(name), x, y, id};
}

TEST(InputScript, ParsesEveryEventKindWithCommentsAndBlankLines) {
    const char* text = "# a whole-line comment\n"
                       "\n"
                       "0 key_down return\n"
                       "0 key_up left_shift   # trailing comment\n"
                       "   \t\n"
                       "3 mouse_move 12.5 -4\n"
                       "3 mouse_down left\n"
                       "3 mouse_up middle\n"
                       "4 scroll -1.25\n"
                       "5 touch_down 0 100 200\n"
                       "5 touch_move 0 101.5 199\n"
                       "6 touch_up 0\n"
                       "7 pad_button_down dpleft\n"
                       "7 pad_button_up rightshoulder\n"
                       "7 pad_axis lefttrigger 0.5\n"
                       "7 pad_axis leftx -1\n"
                       "8 pad_removed\n"
                       "8 pad_added\n"
                       "9\tquit\r\n"; // tabs and a CRLF ending are whitespace too
    InputScriptResult r = ParseInputScript(text);
    ASSERT_TRUE(r.ok()) << r.error;
    using T = InputEventType;
    // Each kind fills just the members its line has arguments for: "4 scroll -1.25" gives x 0 and
    // y -1.25, and "5 touch_down 0 100 200" gives x 100, y 200 and id 0. The fractions used here
    // are exact in binary, so comparing them with == is sound.
    const std::vector<ScriptedEvent> expected = {
        {0, Ev(T::KeyDown, "return")},
        {0, Ev(T::KeyUp, "left_shift")},
        {3, Ev(T::MouseMove, "", 12.5f, -4)},
        {3, Ev(T::MouseDown, "left")},
        {3, Ev(T::MouseUp, "middle")},
        {4, Ev(T::Scroll, "", 0, -1.25f)},
        {5, Ev(T::TouchDown, "", 100, 200, 0)},
        {5, Ev(T::TouchMove, "", 101.5f, 199, 0)},
        {6, Ev(T::TouchUp, "", 0, 0, 0)},
        {7, Ev(T::PadButtonDown, "dpleft")},
        {7, Ev(T::PadButtonUp, "rightshoulder")},
        {7, Ev(T::PadAxis, "lefttrigger", 0.5f)},
        {7, Ev(T::PadAxis, "leftx", -1)},
        {8, Ev(T::PadRemoved)},
        {8, Ev(T::PadAdded)},
        {9, Ev(T::Quit)},
    };
    EXPECT_EQ(r.events, expected);
}

TEST(InputScript, KeyNamesFollowSdlLowerCaseWithUnderscores) {
    // A # opens a comment in a script, so that key has to be spelled out as hash, and its keypad
    // twin as keypad_hash.
    for (const char* good :
         {"return", "space", "d", "7", "left", "left_shift", "left_ctrl", "left_alt", "f1", "f11", "f12",
          "escape", "backspace", "tab", "keypad_enter", "hash", "keypad_hash"}) {
        // The line has no newline at its end, so this also holds the parser to accepting a last
        // line that is not terminated.
        std::string line = std::string("1 key_down ") + good;
        EXPECT_TRUE(ParseInputScript(line).ok()) << good;
    }
    // SDL would accept some of these spellings, but no keyboard ever reports them.
    for (const char* bad : {"D", "Return", "left shift", "leftshift", "lshift", "ctrl", "f99", "_", "#x"}) {
        // The reasons for failing differ: 'left shift' is the known key left followed by an extra
        // argument, while 'D' and 'Return' fail on case alone, since d and return are accepted
        // above.
        std::string line = std::string("1 key_down ") + bad;
        EXPECT_FALSE(ParseInputScript(line).ok()) << bad;
    }
}

struct BadLine {
    const char* text;
    const char* error;
};

TEST(InputScript, BadLineFailsTheWholeParseWithLineAndReason) {
    const BadLine cases[] = {
        {"1 jump", "line 1: unknown event 'jump'"},
        {"1 key_down\n", "line 1: key_down: missing NAME"},
        {"# ok\n1 key_down left_ctrl\n2 key_down ctrl", "line 3: key_down: unknown key name 'ctrl'"},
        {"1 key_down a b", "line 1: key_down: unexpected extra argument 'b'"},
        {"1 quit now", "line 1: quit: unexpected extra argument 'now'"},
        {"1 mouse_move 3", "line 1: mouse_move: missing Y"},
        {"1 mouse_move 3 up", "line 1: mouse_move: Y 'up' is not a finite number"},
        {"1 mouse_move 3px 4", "line 1: mouse_move: X '3px' is not a finite number"},
        {"1 mouse_move nan 4", "line 1: mouse_move: X 'nan' is not a finite number"},
        {"1 scroll", "line 1: scroll: missing DY"},
        {"1 mouse_down back", "line 1: mouse_down: unknown mouse button 'back' (left, right or middle)"},
        {"1 touch_down -1 0 0", "line 1: touch_down: ID '-1' is not a non-negative integer"},
        {"1 touch_move 0 5", "line 1: touch_move: missing Y"},
        {"1 touch_up 0 5", "line 1: touch_up: unexpected extra argument '5'"},
        {"1 pad_button_down trigger", "line 1: pad_button_down: unknown pad button 'trigger'"},
        {"1 pad_axis leftz 0", "line 1: pad_axis: unknown pad axis 'leftz'"},
        {"1 pad_axis leftx", "line 1: pad_axis: missing VALUE"},
        {"\n\n1 pad_axis leftx 1.5", "line 3: pad_axis: VALUE 1.5 is outside [-1, 1]"},
        {"1 pad_axis lefty -1.0001", "line 1: pad_axis: VALUE -1.0001 is outside [-1, 1]"},
        {"5 quit\n4 quit", "line 2: frame 4 comes after frame 5; frames must not go backwards"},
        {"-1 quit", "line 1: frame '-1' is not a non-negative integer"},
        {"1.5 quit", "line 1: frame '1.5' is not a non-negative integer"},
        {"99999999999999999999 quit", "line 1: frame '99999999999999999999' is not a non-negative integer"},
        {"key_down a", "line 1: frame 'key_down' is not a non-negative integer"},
        {"7 # only a frame", "line 1: missing event after the frame"},
        {"wait_log", "line 1: wait_log: missing TEXT"},
        {"1 quit\n  wait_log   # a comment is no text", "line 2: wait_log: missing TEXT"},
        {"3 wait_log Current level", "line 1: wait_log takes no frame: it stands on a line of its own"},
        {"wait_log ready\n0 quit", "line 2: frame 0 after a wait_log: frames after a checkpoint count from "
                                   "1, the frame after its line"},
        {"1 quit\nwait_log ready\n5 quit\n4 quit",
         "line 4: frame 4 comes after frame 5; frames must not go backwards"},
        {"wait_log ready\nwait_logs x", "line 2: frame 'wait_logs' is not a non-negative integer"},
    };
    for (const BadLine& c : cases) {
        InputScriptResult r = ParseInputScript(c.text);
        EXPECT_EQ(r.error, c.error) << c.text;
        // Several cases have good lines before the bad one, such as "5 quit" before "4 quit", so
        // this fails if the parser hands back what it had gathered so far. A caller can therefore
        // never replay half a script.
        EXPECT_TRUE(r.events.empty()) << c.text;
        EXPECT_TRUE(r.checkpoints.empty()) << c.text;
    }
}

// Frame 1 after frame 90 would be an error within one section; here the wait_log between them
// makes it legal.
TEST(InputScript, EachWaitLogStartsASectionWhoseFramesCountAgainFromOne) {
    const char* text = "1 key_down right\n"
                       "90 key_down space\n"
                       "wait_log   Current level: Level2   # spaces around the text are not part of it\n"
                       "1 key_up space\n"
                       "12 key_up right\n"
                       "\twait_log Reset level\r\n"
                       "3 quit\n";
    InputScriptResult r = ParseInputScript(text);
    ASSERT_TRUE(r.ok()) << r.error;
    using T = InputEventType;
    // The last number is the section, which equals the count of wait_log lines above the event.
    // The two key_up events come after one such line and get 1, and quit comes after two and gets
    // 2. Frame numbers alone no longer order the events, since 1 occurs in both section 0 and
    // section 1.
    const std::vector<ScriptedEvent> expected = {
        {1, Ev(T::KeyDown, "right"), 0},
        {90, Ev(T::KeyDown, "space"), 0},
        {1, Ev(T::KeyUp, "space"), 1},
        {12, Ev(T::KeyUp, "right"), 1},
        {3, Ev(T::Quit), 2},
    };
    EXPECT_EQ(r.events, expected);
    // Spaces inside the text survive, while the padding, the trailing comment and the carriage
    // return are cut off. Section n, from 1 up, begins at the checkpoint with index n - 1.
    EXPECT_EQ(r.checkpoints, (std::vector<std::string>{"Current level: Level2", "Reset level"}));
}

TEST(InputScript, SameFrameTwiceAndLargeFramesAreFine) {
    // The last frame is 2 to the power of 64, less 1, the largest a frame can be. Parsing it
    // through a signed or floating type would overflow or round it.
    InputScriptResult r = ParseInputScript("4 quit\n4 quit\n18446744073709551615 quit");
    ASSERT_TRUE(r.ok()) << r.error;
    ASSERT_EQ(r.events.size(), 3u);
    EXPECT_EQ(r.events[2].frame, std::numeric_limits<std::uint64_t>::max());
}

TEST(InputScript, FormatReadsBackIdentically) {
    using T = InputEventType;
    // The numbers are picked to break a formatter that drops digits. 0.99999994f is the largest
    // float below 1 and would come back as 1 if rounded to six digits, and one third needs nine
    // digits to be sure of its way back. 1e-30f and 3.4e38f test very small and very large
    // exponents. The frames must stay in rising order, because the joined text is parsed as one
    // script.
    const std::vector<ScriptedEvent> events = {
        {0, Ev(T::KeyDown, "keypad_hash")},
        {1, Ev(T::KeyUp, "f11")},
        {2, Ev(T::MouseMove, "", 0.1f, 1.0f / 3.0f)},
        {2, Ev(T::MouseMove, "", -0.0f, 1e-30f)},
        {3, Ev(T::MouseDown, "right")},
        {3, Ev(T::MouseUp, "right")},
        {4, Ev(T::Scroll, "", 0, 3.4e38f)},
        {5, Ev(T::TouchDown, "", 1919.75f, 0, 12)},
        {5, Ev(T::TouchMove, "", 16777216.0f, 7, 12)},
        {6, Ev(T::TouchUp, "", 0, 0, 12)},
        {7, Ev(T::PadButtonDown, "guide")},
        {7, Ev(T::PadButtonUp, "guide")},
        {7, Ev(T::PadAxis, "righttrigger", 0.99999994f)},
        {12345678901234ull, Ev(T::Quit)},
    };
    std::string text;
    for (const ScriptedEvent& e : events)
        text += FormatScriptLine(e.frame, e.event) + "\n";
    InputScriptResult r = ParseInputScript(text);
    ASSERT_TRUE(r.ok()) << r.error << "\n" << text;
    EXPECT_EQ(r.events, events) << text;
    // Equality treats -0.0f and 0.0f as the same, so the comparison above cannot notice a lost
    // sign. Index 3 is the second mouse_move.
    EXPECT_TRUE(std::signbit(r.events[3].event.x)) << "negative zero keeps its sign";
}

TEST(InputScript, FormatWritesWholeNumbersAsIntegers) {
    using T = InputEventType;
    // 100000 is here because a shortest-form float printer would write it as 1e+05.
    EXPECT_EQ(FormatScriptLine(3, Ev(T::MouseMove, "", 1920, 100000)), "3 mouse_move 1920 100000");
    // The id is the last member of the event but the first argument in the text.
    EXPECT_EQ(FormatScriptLine(3, Ev(T::TouchDown, "", 0.5f, -2, 4)), "3 touch_down 4 0.5 -2");
    EXPECT_EQ(FormatScriptLine(8, Ev(T::PadAxis, "lefty", -1)), "8 pad_axis lefty -1");
    EXPECT_EQ(FormatScriptLine(9, Ev(T::Quit)), "9 quit");
}

TEST(InputScript, LoadReadsAFileAndSaysWhyItCannot) {
    // The base folder is a macro that has to be defined when this test is compiled.
    const std::filesystem::path dir = std::filesystem::path(BUGBOUND_TEST_TMP) / "input-script";
    std::filesystem::create_directories(dir);
    const std::filesystem::path good = dir / "good.txt", bad = dir / "bad.txt";
    // Each stream is a temporary that is destroyed at the end of its statement, which flushes and
    // closes the file before it is loaded below.
    std::ofstream(good) << "1 key_down space\n2 key_up space\n";
    std::ofstream(bad) << "1 key_down space\n2 key_up spacebar\n";

    InputScriptResult ok = LoadInputScript(good);
    ASSERT_TRUE(ok.ok()) << ok.error;
    EXPECT_EQ(ok.events.size(), 2u);

    // The parser's message comes through unchanged, with no path put in front, unlike the error
    // for a file that cannot be read.
    EXPECT_EQ(LoadInputScript(bad).error, "line 2: key_up: unknown key name 'spacebar'");

    InputScriptResult missing = LoadInputScript(dir / "missing.txt");
    EXPECT_FALSE(missing.ok());
    EXPECT_NE(missing.error.find("missing.txt"), std::string::npos) << missing.error;
}

} // namespace
} // namespace bb
