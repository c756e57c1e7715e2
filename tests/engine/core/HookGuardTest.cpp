// The loop's catch around game code: an exception escaping any hook or callback is logged with the
// object, component and hook named; the rest of the frame runs; per-frame throwers are disabled,
// managers are rate-limited instead.

#include "engine/core/HookGuard.h"

#include "engine/core/Engine.h"
#include "engine/core/Routine.h"
#include "engine/io/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace guardtest {

// Throws from the one hook named in `hook` (set before it is added to an active object).
class Thrower : public bb::Component {
    BB_COMPONENT(Thrower)
public:
    // Shared by every Thrower and kept from one test to the next, so each test sets it before
    // adding one: Awake already runs inside AddComponent on an active object.
    static inline std::string hook;
    int calls = 0;
    float value = 0;
    void Boom() { throw std::runtime_error("boom"); }
    // Registers Boom under the name that the button test calls as "Thrower.Boom".
    static void Describe(bb::TypeInfo<Thrower>& t) { t.Op("Boom", &Thrower::Boom); }

protected:
    void Awake() override { Maybe("Awake"); }
    void OnEnable() override { Maybe("OnEnable"); }
    // "Routine", "delayed call" and "tween callback" match no hook name, so Maybe lets them pass
    // and Start only sets up the later throw. That throw leaves from code run after Start has
    // returned, yet the report must still name this component.
    void Start() override {
        Maybe("Start");
        if (hook == "Routine") StartRoutine(ThrowAfterAFrame());
        if (hook == "delayed call")
            bb::TweenManager::Of(engine()).DelayedCall(0, [] { throw std::logic_error("late"); });
        // The tween lasts 0.01 s, less than one 0.02 s step, so it completes well within the five
        // frames the test runs.
        if (hook == "tween callback") {
            bb::TweenManager::Of(engine())
                .To([this] { return value; }, [this](float v) { value = v; }, 1, 0.01f)
                .OnComplete([] { throw std::logic_error("late"); });
        }
    }
    void Update() override { Maybe("Update"); }
    void LateUpdate() override { Maybe("LateUpdate"); }
    void FixedUpdate() override { Maybe("FixedUpdate"); }
    void OnTriggerEnter2D(bb::BoxCollider2D&) override { Maybe("OnTriggerEnter2D"); }
    void OnTriggerStay2D(bb::BoxCollider2D&) override { Maybe("OnTriggerStay2D"); }

private:
    // Compares by content and returns for each hook but the chosen one, so the object's other
    // hooks run without a fault.
    void Maybe(const char* name) {
        if (hook != name) return;
        ++calls;
        throw std::runtime_error("boom");
    }
    bb::Routine ThrowAfterAFrame() {
        // Waiting a frame first moves the throw out of StartRoutine and into the resumed
        // coroutine, which is the path under test.
        co_await bb::NextFrame();
        throw std::runtime_error("boom");
    }
};

// Counts its updates: the rest of the frame goes on.
class Witness : public bb::Component {
    BB_COMPONENT(Witness)
public:
    int updates = 0, lateUpdates = 0;
    static void Describe(bb::TypeInfo<Witness>&) {}

protected:
    void Update() override { ++updates; }
    void LateUpdate() override { ++lateUpdates; }
};

// A manager: it never goes, whatever it throws.
class Manager : public bb::Component {
    BB_COMPONENT(Manager)
public:
    static void Describe(bb::TypeInfo<Manager>&) {}

protected:
    void Update() override { throw std::runtime_error("always"); }
    // Exempts the component from being disabled at the third throw; its reports are thinned out
    // instead.
    bool keepsRunningAfterFaults() const override { return true; }
};

} // namespace guardtest

BB_REGISTER_COMPONENT(guardtest::Thrower)
BB_REGISTER_COMPONENT(guardtest::Witness)
BB_REGISTER_COMPONENT(guardtest::Manager)

namespace bb {
namespace {

using guardtest::Thrower;
using guardtest::Witness;

// Fixture that collects what the engine logs, exceptions as whole messages and warnings as text,
// so the tests can compare the reports word for word. Each test steps the engine by hand.
class Guard : public ::testing::Test {
protected:
    void SetUp() override {
        Log::Reset();
        Log::SetStderrEnabled(false);
        // Thrower::Start looks up the tween manager through the engine, so it has to be there
        // before a Thrower starts.
        engine.AddSystem(std::make_unique<TweenManager>());
        // The subscriber holds a pointer to this fixture and must not be called once the fixture
        // is gone.
        Log::Subscribe([this](const LogMessage& m) {
            if (m.level == LogLevel::Exception) exceptions.push_back(m);
            if (m.level == LogLevel::Warning) warnings.push_back(m.text);
        });
    }
    void TearDown() override { Log::Reset(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.Step(1.0 / 50); // one fixed step a frame
    }

    // Members are destroyed in reverse order, so the engine outlives the two vectors; TearDown
    // resets the log before any of them goes.
    Engine engine;
    std::vector<LogMessage> exceptions;
    std::vector<std::string> warnings;
};

TEST_F(Guard, EveryKindOfHookIsReportedByNameAndTheFrameGoesOn) {
    struct Case {
        const char* hook;
        bool perFrame; // disabled after its third throw
    };
    const Case cases[] = {{"Awake", false},   {"OnEnable", false},     {"Start", false},
                          {"Update", true},   {"LateUpdate", true},    {"FixedUpdate", true},
                          {"Routine", false}, {"delayed call", false}, {"tween callback", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hook);
        exceptions.clear();
        warnings.clear();
        // Has to come before AddComponent, or the Awake and OnEnable cases would miss their only
        // call.
        Thrower::hook = c.hook;
        SceneObject* object = engine.CreateObject(std::string("Holder ") + c.hook);
        SceneObject* child = engine.CreateObject("Child");
        child->SetParent(object, false);
        auto* thrower = child->AddComponent<Thrower>();
        auto* witness = child->AddComponent<Witness>();
        // A per-frame hook throws in frames 1 to 3 and is then disabled, which leaves two frames
        // to show that it stays quiet. The witness on the same object must still count all five.
        Frames(5);
        ASSERT_FALSE(exceptions.empty());
        // The report gives the object's path from its root, such as "Holder Update/Child". Both
        // "delayed call" and "tween callback" contain "call", which selects the logic_error they
        // throw; the other hooks throw "boom".
        EXPECT_EQ(exceptions[0].text,
                  std::string("Thrower.") + c.hook + " on \"Holder " + c.hook + "/Child\" threw " +
                      (std::string(c.hook).find("call") != std::string::npos ? "std::logic_error: late"
                                                                             : "std::runtime_error: boom"));
        EXPECT_NE(exceptions[0].stackTrace, ""); // where it was caught
        EXPECT_EQ(witness->updates, 5);
        EXPECT_EQ(witness->lateUpdates, 5);
        EXPECT_EQ(thrower->enabled(), !c.perFrame);
        if (c.perFrame) {
            EXPECT_EQ(exceptions.size(), 3u);
            ASSERT_EQ(warnings.size(), 1u);
            EXPECT_EQ(warnings[0], "Thrower on \"Holder " + std::string(c.hook) +
                                       "/Child\" disabled: its per-frame hooks threw 3 times");
        } else {
            EXPECT_EQ(exceptions.size(), 1u);
        }
        // Destruction waits for the end of a frame, so one more step removes the holder and its
        // child before the next case.
        engine.Destroy(object);
        Frames(1);
    }
}

TEST_F(Guard, AManagerStaysEnabledAndItsReportsAreRateLimited) {
    auto* manager = engine.CreateObject("Managers")->AddComponent<guardtest::Manager>();
    // Update throws in each of the 150 frames. Frames 1 to 3 are reported in full, frames 4 to 52
    // are only counted, and frame 53 brings the fourth report with those 49. The fifth follows at
    // about frame 103, and the next would be due after the end; the upper bound of 6 leaves room
    // for rounding of the time.
    Frames(150); // three seconds
    EXPECT_TRUE(manager->enabled());
    // Three in full, then one a second.
    ASSERT_GE(exceptions.size(), 5u);
    EXPECT_LE(exceptions.size(), 6u);
    EXPECT_EQ(exceptions[2].text, "Manager.Update on \"Managers\" threw std::runtime_error: always");
    EXPECT_NE(exceptions[3].text.find("(49 more since the last report)"), std::string::npos)
        << exceptions[3].text;
    EXPECT_TRUE(warnings.empty());
}

TEST_F(Guard, ContactHooksAreReportedAndAStayThatKeepsThrowingIsDisabled) {
    // Without gravity the sensor stays where it is created, overlapping the zone, so the contact
    // lasts for the whole run.
    engine.AddSystem(std::make_unique<PhysicsSystem>()).SetGravity({0, 0});
    engine.CreateObject("Zone")->AddComponent<BoxCollider2D>()->SetSize({10, 1});
    for (const char* hook : {"OnTriggerEnter2D", "OnTriggerStay2D"}) {
        SCOPED_TRACE(hook);
        exceptions.clear();
        Thrower::hook = hook;
        SceneObject* sensor = engine.CreateObject("Sensor");
        sensor->AddComponent<RigidBody2D>();
        sensor->AddComponent<BoxCollider2D>()->SetIsTrigger(true);
        auto* thrower = sensor->AddComponent<Thrower>();
        auto* witness = sensor->AddComponent<Witness>();
        // Enter comes once for the overlap and cannot reach three throws, while Stay repeats with
        // each step and gets there within six frames.
        Frames(6);
        ASSERT_FALSE(exceptions.empty());
        EXPECT_EQ(exceptions[0].text,
                  "Thrower." + std::string(hook) + " on \"Sensor\" threw std::runtime_error: boom");
        EXPECT_EQ(witness->updates, 6);
        EXPECT_EQ(thrower->enabled(), hook == std::string("OnTriggerEnter2D"));
        // Removes the old sensor first, so that the next one meets only the zone.
        engine.Destroy(sensor);
        Frames(1);
    }
}

TEST_F(Guard, UiCallbacksAreReportedUnderTheirComponentsAndTheOthersStillRun) {
    Thrower::hook = "";
    SceneObject* target = engine.CreateObject("MenuUI");
    target->AddComponent<Thrower>();
    SceneObject* buttonObject = engine.CreateObject("StartButton");
    auto* button = buttonObject->AddComponent<Button>();
    button->onClick.target = target;
    button->onClick.operation = "Thrower.Boom";
    int heard = 0;
    // Added before the counting listener, so heard reaches 1 only if each listener is guarded on
    // its own rather than the whole list at once.
    button->clicked.AddListener([] { throw std::runtime_error("listener"); });
    button->clicked.AddListener([&heard] { ++heard; });
    button->Press();
    EXPECT_EQ(heard, 1);
    // Press runs everything at once, without a frame: first the onClick operation, then the
    // listeners, which fixes the order of the two reports.
    ASSERT_EQ(exceptions.size(), 2u);
    EXPECT_EQ(exceptions[0].text, "Thrower.Boom on \"MenuUI\" threw std::runtime_error: boom");
    // A plain lambda belongs to no component, so its report names neither a type nor an object.
    EXPECT_EQ(exceptions[1].text, "UI listener threw std::runtime_error: listener");
}

} // namespace
} // namespace bb
