// Scripts that wait for a logged checkpoint (wait_log): when the events after one play.
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/io/Log.h"

#include <deque>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace bb {
namespace {

// The names of the keys pressed in `frame`'s events, in order.
std::vector<std::string> Keys(const ScriptedInput& script, std::uint64_t frame) {
    std::vector<InputEvent> events;
    // The loop below looks at no event's type, so the scripts passed through here press keys and
    // do nothing else.
    script.EventsForFrame(frame, events);
    std::vector<std::string> names;
    for (const InputEvent& e : events)
        names.push_back(e.name);
    return names;
}

// EXPECT, not ASSERT: ASSERT returns without a value and cannot stand in a function that returns
// one. After a parse error the test is marked failed but goes on with what was parsed.
ScriptedInput Script(const char* text) {
    InputScriptResult r = ParseInputScript(text);
    EXPECT_TRUE(r.ok()) << r.error;
    return ScriptedInput(std::move(r.events), std::move(r.checkpoints));
}

// Lines before the first wait_log count frames from the start of the run, later ones from the
// frame on which their checkpoint was observed. With the line seen on frame 5, b at 1 plays on
// frame 6 and d at 3 on frame 8, while c stays on frame 9.
TEST(Checkpoints, ASectionPlaysFramesAfterItsLineAndEarlierSectionsKeepTheirOwnTimes) {
    ScriptedInput script = Script("2 key_down a\n9 key_down c\n"
                                  "wait_log door open\n1 key_down b\n3 key_down d\n");
    ASSERT_NE(script.awaited(), nullptr);
    EXPECT_EQ(*script.awaited(), "door open");
    for (std::uint64_t frame = 0; frame < 20; ++frame) {
        for (const std::string& key : Keys(script, frame))
            EXPECT_TRUE(key == "a" || key == "c") << "nothing of the section before its line: " << key;
    }
    // The match is on a plain substring: neither of these two lines holds "door open" in one
    // piece, because of "is" and the colon, but "the door opens" does.
    script.Observe("the door is closed", 4);
    script.Observe("door: open", 4);
    ASSERT_NE(script.awaited(), nullptr) << "only a line containing the text";
    script.Observe("the door opens", 5);
    EXPECT_EQ(script.awaited(), nullptr);
    EXPECT_TRUE(Keys(script, 5).empty()) << "frame 1 of the section is the one after the line";
    EXPECT_EQ(Keys(script, 6), std::vector<std::string>{"b"});
    EXPECT_EQ(Keys(script, 8), std::vector<std::string>{"d"});
    EXPECT_EQ(Keys(script, 9), std::vector<std::string>{"c"}) << "section 0 goes on at its frames";
    // Asked after frame 9 on purpose: events are looked up by frame number, so going back to an
    // earlier frame still finds them.
    EXPECT_EQ(Keys(script, 2), std::vector<std::string>{"a"});
}

// Observe moves on by at most one checkpoint per call. Ready and the first go are both reached on
// frame 4, so a and b both fall on frame 5; the second go is reached on frame 7, so c falls on 7 +
// 2 = 9.
TEST(Checkpoints, CheckpointsComeInTurnAndOneLineReachesOnlyOne) {
    ScriptedInput script = Script("wait_log ready\n1 key_down a\nwait_log go\n1 key_down b\n"
                                  "wait_log go\n2 key_down c\n");
    script.Observe("go", 3);
    EXPECT_EQ(*script.awaited(), "ready") << "a later checkpoint's line before its turn does not count";
    script.Observe("ready, go", 4);
    EXPECT_EQ(*script.awaited(), "go") << "the same line reaches the next one only if logged again";
    script.Observe("go", 4);
    EXPECT_EQ(*script.awaited(), "go") << "the second go waits for a line of its own";
    script.Observe("go", 7);
    EXPECT_EQ(script.awaited(), nullptr);
    EXPECT_EQ(Keys(script, 5), (std::vector<std::string>{"a", "b"})) << "sections in file order";
    EXPECT_EQ(Keys(script, 9), std::vector<std::string>{"c"});
}

// Logs "door open" in the Update of frame `openAt`.
class Door : public Component {
    BB_COMPONENT(Door)
public:
    std::uint64_t openAt = 0;

protected:
    void Update() override {
        // The equality holds on a single frame, so the line is logged once. It contains the "door
        // is open" that the scripts below wait for.
        if (engine().time().frameCount == openAt) Log::Info("The door is open");
    }
};
BB_REGISTER_COMPONENT(Door)

TEST(Checkpoints, ThroughTheEngineTheSectionFollowsTheFrameItsLineWasLoggedIn) {
    // Two opening frames show that the section moves with the line and is not tied to a fixed
    // frame: the key goes down on frame 5 in one pass and 13 in the other, both within the 20
    // steps.
    for (std::uint64_t openAt : {3u, 11u}) {
        SCOPED_TRACE(openAt);
        Log::Reset();
        Log::SetStderrEnabled(false);
        Engine engine;
        auto& input = engine.AddSystem(std::make_unique<InputSystem>());
        input.SetScript(Script("wait_log door is open\n2 key_down a\n"));
        engine.CreateObject("door")->AddComponent<Door>()->openAt = openAt;
        std::vector<std::uint64_t> pressed;
        for (int i = 0; i < 20; ++i) {
            engine.Step(0.02);
            // Read after each step, so a press is noted under the frame just run. The single entry
            // expected below also shows that the key counts as newly down for one frame and no
            // longer.
            if (Input::GetKeyDown("a")) pressed.push_back(engine.time().frameCount);
        }
        EXPECT_EQ(pressed, std::vector<std::uint64_t>{openAt + 2});
        EXPECT_EQ(input.script().awaited(), nullptr);
    }
    Log::Reset();
}

TEST(Checkpoints, AStalledRunNamesTheAwaitedCheckpointTheFrameOfTheOneBeforeAndItsEnd) {
    struct Case {
        const char* script;
        std::vector<std::pair<const char*, std::uint64_t>> lines; // logged text, frame
        std::string stall;
    };
    // The message quotes the awaited text with its first character written as hex bytes, such as
    // \x53 for S. If it were quoted as it stands, logging the message would itself satisfy the
    // checkpoint. A character of three bytes is escaped as a whole, since cutting it would leave
    // broken UTF-8.
    const Case cases[] = {
        {"wait_log Start Game\n1 key_down a\nwait_log Current level: Level2\n",
         {},
         "the run ended before its checkpoint 1 of 2 was logged: wait_log \\x53tart Game; none before it was "
         "reached and the run ended on frame 600"},
        {"wait_log Start Game\n1 key_down a\nwait_log Current level: Level2\n",
         {{"Start Game", 10}},
         "the run ended before its checkpoint 2 of 2 was logged: wait_log \\x43urrent level: Level2; "
         "checkpoint 1 was reached on frame 10 and the run ended on frame 600"},
        // A text that starts with a character of several bytes keeps the rest whole.
        {"wait_log 门开了\n",
         {},
         "the run ended before its checkpoint 1 of 1 was logged: wait_log "
         "\\xe9\\x97\\xa8开了; none before it was reached and the run ended on frame 600"},
        {"wait_log go\n", {{"go", 3}}, ""},
        {"1 key_down a\n", {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        ScriptedInput script = Script(c.script);
        for (const auto& [text, frame] : c.lines)
            script.Observe(text, frame);
        // With no checkpoint left to wait for, the description is empty, as in the last two cases;
        // the check after it then has nothing to look for.
        const std::string stall = script.DescribeStall(600);
        EXPECT_EQ(stall, c.stall);
        if (const std::string* awaited = script.awaited()) {
            EXPECT_EQ(stall.find(*awaited), std::string::npos)
                << "the line must not reach its own checkpoint";
        }
    }
}

// A keyboard that reports, on each frame, the events a test gave it for that frame.
class FakeKeyboard : public InputSource {
public:
    // A multimap, because one frame can hold several events. Events with equal keys keep the order
    // they were given in, so on frame 12 the release of right comes before space.
    explicit FakeKeyboard(std::multimap<std::uint64_t, InputEvent> events) : m_events(std::move(events)) {}
    void Poll(std::vector<InputEvent>& out) override {
        // Frames are counted by calls, starting at 1, so the keys of the map match the engine's
        // frames as long as there is one Poll per step. An event stored under 0 would not come
        // out.
        ++m_frame;
        auto [first, last] = m_events.equal_range(m_frame);
        for (auto it = first; it != last; ++it)
            out.push_back(it->second);
    }

private:
    std::multimap<std::uint64_t, InputEvent> m_events;
    std::uint64_t m_frame = 0;
};

// A file that cannot be opened gives an empty string and no failure here.
std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

TEST(Checkpoints, ALegRecordingHoldsTheLastCheckpointAndTheDevicesEventsCountedFromIt) {
    Log::Reset();
    Log::SetStderrEnabled(false);
    const auto dir = std::filesystem::path(BUGBOUND_TEST_TMP) / "input-record";
    std::filesystem::create_directories(dir);
    const auto file = dir / "leg.txt";
    // Fields other than type and name keep their defaults, so these events can be compared with
    // the ones parsed back from the recording.
    const auto key = [](InputEventType type, const char* name) {
        InputEvent e;
        e.type = type;
        e.name = name;
        return e;
    };
    const InputEvent right = key(InputEventType::KeyDown, "right"),
                     rightUp = key(InputEventType::KeyUp, "right");
    const InputEvent space = key(InputEventType::KeyDown, "space"), quit = key(InputEventType::Quit, "");
    {
        Engine engine;
        auto& input = engine.AddSystem(std::make_unique<InputSystem>());
        // Before the door opens on frame 7, the keyboard's events are not the leg's.
        input.AddSource(std::make_unique<FakeKeyboard>(std::multimap<std::uint64_t, InputEvent>{
            {2, space}, {7, space}, {8, right}, {12, rightUp}, {12, space}, {14, quit}}));
        // The script's own events (a tap of x and one after the checkpoint) are not recorded.
        input.SetScript(
            Script("3 key_down x\nwait_log ready\n1 key_down a\nwait_log door is open\n2 key_down b\n"));
        auto recorder = std::make_unique<InputRecorder>();
        // Opened before the move below, which leaves this pointer empty.
        ASSERT_TRUE(recorder->Open(file));
        input.SetRecorder(std::move(recorder));
        input.SetRecordLeg(true);
        engine.CreateObject("door")->AddComponent<Door>()->openAt = 7;
        // Checkpoints are reached in turn, so without this line the door's line on frame 7 would
        // not count. It comes before the first step, well ahead of the door.
        Log::Info("ready");
        // Runs past frame 14, so the quit event does arrive and its absence from the recording is
        // a real result.
        for (int i = 0; i < 16; ++i)
            engine.Step(0.02);
        ASSERT_NE(input.recorder(), nullptr);
        EXPECT_TRUE(input.recorder()->error().empty()) << input.recorder()->error();
    }
    // Read after the block above has destroyed the engine, so the recorder is done with the file.
    const std::string text = ReadText(file);
    InputScriptResult leg = ParseInputScript(text);
    ASSERT_TRUE(leg.ok()) << leg.error << "\n" << text;
    EXPECT_EQ(leg.checkpoints, std::vector<std::string>{"door is open"}) << text;
    // The line is logged on frame 7, so right on frame 8 becomes 1, and the two events on frame 12
    // become 5. Space on frame 7 shares the line's own frame and is left out, like the one on
    // frame 2.
    const std::vector<ScriptedEvent> expected = {{1, right, 1}, {5, rightUp, 1}, {5, space, 1}};
    EXPECT_EQ(leg.events, expected) << "frames after the line's frame 7; no quit\n" << text;
    Log::Reset();
}

} // namespace
} // namespace bb
