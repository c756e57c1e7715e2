/*
 * Follows events out to a script file and back: InputRecorder writes each event as a line,
 * LoadInputScript reads the file, and ScriptedInput hands the events out by frame. The recorder
 * must be opened first and then fed frames that do not go backwards, since the parser would refuse
 * the whole file otherwise. ScriptedInput takes its events in any order and can be asked for any
 * frame, again and again. The files go to a temporary folder shared by these tests, each under its
 * own name.
 */
#include "engine/input/InputRecorder.h"
#include "engine/input/InputScript.h"
#include "engine/input/ScriptedInput.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace bb {
namespace {

using T = InputEventType;

InputEvent Ev(InputEventType type, std::string name = {}, float x = 0, float y = 0, int id = 0) {
    return InputEvent{type, std::move(name), x, y, id};
}

std::filesystem::path TempDir() {
    const std::filesystem::path dir = std::filesystem::path(BUGBOUND_TEST_TMP) / "input-record";
    std::filesystem::create_directories(dir);
    return dir;
}

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

TEST(ScriptedInput, EventsForFrameInFileOrder) {
    InputScriptResult r = ParseInputScript("2 key_down a\n2 mouse_down left\n2 key_up a\n5 quit\n");
    ASSERT_TRUE(r.ok()) << r.error;
    ScriptedInput script(r.events);
    // Starts with an event already in the list, so that a ScriptedInput that cleared or replaced
    // the list would fail.
    std::vector<InputEvent> out{Ev(T::Scroll, "", 0, 1)};
    script.EventsForFrame(2, out);
    const std::vector<InputEvent> expected = {Ev(T::Scroll, "", 0, 1), Ev(T::KeyDown, "a"),
                                              Ev(T::MouseDown, "left"), Ev(T::KeyUp, "a")};
    EXPECT_EQ(out, expected) << "appends, keeping what was there";

    // Covers frames before the first event, in the gaps between events and after the last one.
    for (std::uint64_t frame : {0, 1, 3, 4, 6}) {
        std::vector<InputEvent> none;
        script.EventsForFrame(frame, none);
        EXPECT_TRUE(none.empty()) << frame;
    }
    std::vector<InputEvent> last;
    script.EventsForFrame(5, last);
    script.EventsForFrame(5, last); // asking again gives the same events again
    EXPECT_EQ(last, (std::vector<InputEvent>{Ev(T::Quit), Ev(T::Quit)}));
    EXPECT_EQ(script.LastFrame(), 5u);
}

TEST(ScriptedInput, UnsortedEventsKeepTheirOrderWithinAFrame) {
    // Enough events that an unstable sort would show.
    std::vector<ScriptedEvent> events;
    // Even i goes to frame 4 and odd i to frame 1, so the frames arrive as 4, 1, 4, 1 and so on. x
    // holds i, which marks the original order.
    for (int i = 0; i < 40; ++i)
        events.push_back({static_cast<std::uint64_t>(i % 2 ? 1 : 4), Ev(T::MouseMove, "", float(i))});
    ScriptedInput script(events);
    std::vector<InputEvent> out;
    script.EventsForFrame(4, out);
    ASSERT_EQ(out.size(), 20u);
    // Frame 4 owns i = 0, 2, 4 up to 38, which makes 20 events, and the one at index i must have x
    // = 2 * i. Sorting by frame is fine as long as equal frames keep their order.
    for (std::size_t i = 0; i < out.size(); ++i)
        EXPECT_EQ(out[i].x, float(2 * i)) << i;
}

TEST(InputRecorder, RecordingReadsBackAsTheSameEvents) {
    const std::filesystem::path file = TempDir() / "round-trip.txt";
    const std::vector<ScriptedEvent> events = {
        {1, Ev(T::MouseMove, "", 400.5f, 299.25f)},
        {1, Ev(T::KeyDown, "left_shift")},
        {1, Ev(T::KeyDown, "hash")},
        {2, Ev(T::TouchDown, "", 0.1f, 0.2f, 3)},
        {2, Ev(T::PadAxis, "lefty", -0.3f)},
        {9, Ev(T::TouchUp, "", 0, 0, 3)},
        {9, Ev(T::Scroll, "", 0, -2)},
        {10, Ev(T::Quit)},
    };
    {
        // The recorder lives in its own block, so it is destroyed before the finished file is read
        // below, without a call to Close.
        InputRecorder recorder;
        ASSERT_TRUE(recorder.Open(file)) << recorder.error();
        for (const ScriptedEvent& e : events) {
            recorder.Record(e.frame, e.event);
            // Flushed at once: what is on disk already reads back, up to this event.
            InputScriptResult sofar = LoadInputScript(file);
            ASSERT_TRUE(sofar.ok()) << sofar.error;
            ASSERT_FALSE(sofar.events.empty());
            // Comparing just the last event is enough at each step, as the full list is compared
            // at the end.
            ASSERT_EQ(sofar.events.back(), e);
        }
        EXPECT_TRUE(recorder.error().empty()) << recorder.error();
    }
    const std::string text = ReadText(file);
    // rfind with position 0 can match only at the very start, so this is a starts-with test.
    EXPECT_EQ(text.rfind("# ", 0), 0u) << "starts with a header comment:\n" << text;
    InputScriptResult r = LoadInputScript(file);
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.events, events);
}

TEST(InputRecorder, DropsAnEventWhoseFrameGoesBackwards) {
    const std::filesystem::path file = TempDir() / "backwards.txt";
    InputRecorder recorder;
    ASSERT_TRUE(recorder.Open(file));
    recorder.Record(5, Ev(T::KeyDown, "a"));
    // Frame 4 after frame 5 is left out of the file, because written there it would make the
    // parser reject the recording as a whole. The error is kept, but recording goes on, so the
    // next event for frame 5 is still written.
    recorder.Record(4, Ev(T::KeyUp, "a"));
    recorder.Record(5, Ev(T::KeyUp, "a"));
    recorder.Close();
    // The error has to outlast Close, so that a caller can ask for it once recording is over.
    EXPECT_NE(recorder.error().find("frame 4"), std::string::npos) << recorder.error();
    InputScriptResult r = LoadInputScript(file);
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.events, (std::vector<ScriptedEvent>{{5, Ev(T::KeyDown, "a")}, {5, Ev(T::KeyUp, "a")}}));
}

TEST(InputRecorder, OpenFailsWithTheReason) {
    InputRecorder recorder;
    // Open does not create missing folders, which is why TempDir makes its own before handing out
    // the path.
    EXPECT_FALSE(recorder.Open(TempDir() / "no-such-folder" / "rec.txt"));
    EXPECT_FALSE(recorder.isOpen());
    EXPECT_NE(recorder.error().find("no-such-folder"), std::string::npos) << recorder.error();
    recorder.Record(1, Ev(T::Quit)); // harmless when nothing is open
}

} // namespace
} // namespace bb
