// Scripts that wait for a logged checkpoint (wait_log): when the events after one play.
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/io/Log.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace bb {
namespace {

// The names of the keys pressed in `frame`'s events, in order.
std::vector<std::string> Keys(const ScriptedInput& script, std::uint64_t frame) {
    std::vector<InputEvent> events;
    script.EventsForFrame(frame, events);
    std::vector<std::string> names;
    for (const InputEvent& e : events)
        names.push_back(e.name);
    return names;
}

ScriptedInput Script(const char* text) {
    InputScriptResult r = ParseInputScript(text);
    EXPECT_TRUE(r.ok()) << r.error;
    return ScriptedInput(std::move(r.events), std::move(r.checkpoints));
}

TEST(Checkpoints, ASectionPlaysFramesAfterItsLineAndEarlierSectionsKeepTheirOwnTimes) {
    ScriptedInput script = Script("2 key_down a\n9 key_down c\n"
                                  "wait_log door open\n1 key_down b\n3 key_down d\n");
    ASSERT_NE(script.awaited(), nullptr);
    EXPECT_EQ(*script.awaited(), "door open");
    for (std::uint64_t frame = 0; frame < 20; ++frame) {
        for (const std::string& key : Keys(script, frame))
            EXPECT_TRUE(key == "a" || key == "c") << "nothing of the section before its line: " << key;
    }
    script.Observe("the door is closed", 4);
    script.Observe("door: open", 4);
    ASSERT_NE(script.awaited(), nullptr) << "only a line containing the text";
    script.Observe("the door opens", 5);
    EXPECT_EQ(script.awaited(), nullptr);
    EXPECT_TRUE(Keys(script, 5).empty()) << "frame 1 of the section is the one after the line";
    EXPECT_EQ(Keys(script, 6), std::vector<std::string>{"b"});
    EXPECT_EQ(Keys(script, 8), std::vector<std::string>{"d"});
    EXPECT_EQ(Keys(script, 9), std::vector<std::string>{"c"}) << "section 0 goes on at its frames";
    EXPECT_EQ(Keys(script, 2), std::vector<std::string>{"a"});
}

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
        if (engine().time().frameCount == openAt) Log::Info("The door is open");
    }
};
BB_REGISTER_COMPONENT(Door)

TEST(Checkpoints, ThroughTheEngineTheSectionFollowsTheFrameItsLineWasLoggedIn) {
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
            if (Input::GetKeyDown("a")) pressed.push_back(engine.time().frameCount);
        }
        EXPECT_EQ(pressed, std::vector<std::uint64_t>{openAt + 2});
        EXPECT_EQ(input.script().awaited(), nullptr);
    }
    Log::Reset();
}

} // namespace
} // namespace bb
