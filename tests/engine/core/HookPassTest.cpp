// The per-frame passes over the hook lists: what a hook does to other components during a pass
// (disable, enable, destroy, throw) takes effect in the order the lists promise, components with
// a hook not overridden drop out without disturbing the others, the running component is known
// inside each call and is none between frames; and components of a type come from their pool.

#include "HookRecorder.h"
#include "engine/core/ComponentPool.h"
#include "engine/core/Engine.h"
#include "engine/core/HookGuard.h"
#include "engine/io/Log.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace bb;
using coretest::Journal;
using coretest::Recorder;

namespace passtest {

// Runs `act` in its Update (once per frame while set), then journals as a Recorder does.
class Actor : public Recorder {
    BB_COMPONENT(Actor)
public:
    std::function<void()> act;
    Component* runningInUpdate = nullptr;

protected:
    void Update() override {
        runningInUpdate = HookGuard::Running();
        if (act) act();
        Recorder::Update();
    }
};

// Overrides only LateUpdate: it leaves the Update and FixedUpdate lists on its first frame.
class LateOnly : public Component {
    BB_COMPONENT(LateOnly)
public:
    std::string label = "late";

protected:
    void LateUpdate() override { Journal().push_back(label + ".LateUpdate"); }
};

// Throws from Update every frame.
class PassThrower : public Component {
    BB_COMPONENT(PassThrower)
protected:
    void Update() override { throw std::runtime_error("boom"); }
};

// Made only by the pool test, so its pool holds nothing else.
class PoolProbe : public Component {
    BB_COMPONENT(PoolProbe)
public:
    int value = 0;
};

// A subclass that does not name itself: larger than its base, so not from the base's pool.
class BigRecorder : public Recorder {
public:
    char payload[256] = {};
};

} // namespace passtest

BB_REGISTER_COMPONENT(passtest::Actor)
BB_REGISTER_COMPONENT(passtest::LateOnly)
BB_REGISTER_COMPONENT(passtest::PassThrower)
BB_REGISTER_COMPONENT(passtest::PoolProbe)

namespace {

using passtest::Actor;

class HookPass : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetStderrEnabled(false);
        Journal().clear();
    }
    void TearDown() override { Log::SetStderrEnabled(true); }
    void Frame() { engine.Step(0.02); }
    template <class T = Recorder> T* Add(const std::string& label) {
        auto* r = engine.CreateObject(label)->AddComponent<T>();
        r->label = label;
        return r;
    }
    // The Update lines of the journal, in order, and a fresh journal.
    std::vector<std::string> Updates() {
        std::vector<std::string> updates;
        for (const std::string& line : std::exchange(Journal(), {}))
            if (line.ends_with(".Update")) updates.push_back(line.substr(0, line.size() - 7));
        return updates;
    }
    using Order = std::vector<std::string>;
    Engine engine;
};

TEST_F(HookPass, DisablingALaterComponentSkipsItThisPassAndReEnablingPutsItBackInItsPlace) {
    Actor* a = Add<Actor>("a");
    Recorder* b = Add("b");
    Add("c");
    Frame();
    Updates();
    a->act = [b] { b->SetEnabled(false); };
    Frame();
    EXPECT_EQ(Updates(), (Order{"a", "c"}));
    a->act = [b] { b->SetEnabled(true); };
    Frame(); // enabled during the pass, after its place: it waits for the next pass
    EXPECT_EQ(Updates(), (Order{"a", "c"}));
    a->act = nullptr;
    Frame();
    EXPECT_EQ(Updates(), (Order{"a", "b", "c"}));
}

TEST_F(HookPass, DisablingAnEarlierComponentAndEnablingItAgainInOnePassKeepsItListed) {
    Recorder* a = Add("a");
    Actor* b = Add<Actor>("b");
    Add("c");
    Frame();
    Updates();
    b->act = [a] {
        a->SetEnabled(false);
        a->SetEnabled(true);
    };
    Frame();
    EXPECT_EQ(Updates(), (Order{"a", "b", "c"}));
    b->act = nullptr;
    Frame();
    EXPECT_EQ(Updates(), (Order{"a", "b", "c"}));
}

TEST_F(HookPass, AComponentDestroyedDuringAPassStillRunsItsFrameThenIsGone) {
    Actor* a = Add<Actor>("a");
    Recorder* b = Add("b");
    Add("c");
    Frame();
    Updates();
    a->act = [this, b] { engine.Destroy(b); };
    Frame();
    EXPECT_EQ(Updates(), (Order{"a", "b", "c"})); // destroyed at the end of the frame
    a->act = [this] { engine.Destroy(engine.Find("c")); };
    Frame();
    EXPECT_EQ(Updates(), (Order{"a", "c"}));
    a->act = nullptr;
    Frame();
    EXPECT_EQ(Updates(), (Order{"a"}));
}

TEST_F(HookPass, ComponentsWithoutAHookDropOutWithoutDisturbingTheOthers) {
    Add("a");
    engine.CreateObject("x")->AddComponent<passtest::LateOnly>();
    Recorder* b = Add("b");
    b->SetEnabled(false);
    Add("c");
    const auto lateUpdates = [] { return std::count(Journal().begin(), Journal().end(), "late.LateUpdate"); };
    Frame(); // LateOnly leaves the Update list, b leaves it while disabled
    EXPECT_EQ(lateUpdates(), 1);
    EXPECT_EQ(Updates(), (Order{"a", "c"}));
    b->SetEnabled(true);
    Frame();
    EXPECT_EQ(lateUpdates(), 1);
    EXPECT_EQ(Updates(), (Order{"a", "b", "c"}));
}

TEST_F(HookPass, TheRunningComponentIsEachCallsOwnAndNoneAfterTheFrame) {
    Actor* a = Add<Actor>("a");
    engine.CreateObject("t")->AddComponent<passtest::PassThrower>();
    Actor* b = Add<Actor>("b");
    Frame();
    EXPECT_EQ(a->runningInUpdate, a);
    EXPECT_EQ(b->runningInUpdate, b) << "after a throwing hook the next call is its own";
    EXPECT_EQ(HookGuard::Running(), nullptr);
    // Thrown three times, the thrower is disabled; the others go on in order.
    Frame();
    Frame();
    Updates();
    Frame();
    EXPECT_EQ(Updates(), (Order{"a", "b"}));
    EXPECT_EQ(HookGuard::Running(), nullptr);
}

TEST(ComponentPoolTest, ComponentsOfATypeMadeTogetherSitSideBySideAndFreedSlotsComeBack) {
    if (!bb::ComponentPool::kPooling) GTEST_SKIP() << "sanitizer build: components come from the heap";
    Engine engine;
    SceneObject* o = engine.CreateObject("o");
    auto* first = o->AddComponent<passtest::PoolProbe>();
    auto* second = o->AddComponent<passtest::PoolProbe>();
    // Neighbours (in either order: a repeated run takes freed slots last in, first out).
    const auto gap = std::abs(reinterpret_cast<char*>(second) - reinterpret_cast<char*>(first));
    EXPECT_GE(gap, static_cast<std::ptrdiff_t>(sizeof(passtest::PoolProbe)));
    EXPECT_LT(gap, static_cast<std::ptrdiff_t>(sizeof(passtest::PoolProbe) + alignof(std::max_align_t)));
    o->RemoveComponent(second);
    engine.Step(0.02);
    EXPECT_EQ(o->AddComponent<passtest::PoolProbe>(), second) << "the freed slot is used again";
}

TEST(ComponentPoolTest, ASubclassOfAnotherSizeIsMadeAndFreedOutsideItsBasesPool) {
    Engine engine;
    SceneObject* o = engine.CreateObject("o");
    auto* big = o->AddComponent<passtest::BigRecorder>();
    big->payload[255] = 1;
    auto* small = o->AddComponent<Recorder>();
    o->RemoveComponent(big);
    engine.Step(0.02);
    // The big one's memory went back to the heap, not to the Recorder pool: a new Recorder
    // never lands inside it.
    auto* next = o->AddComponent<Recorder>();
    EXPECT_NE(static_cast<void*>(next), static_cast<void*>(big));
    EXPECT_NE(next, small);
}

} // namespace
