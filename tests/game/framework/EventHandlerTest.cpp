/*
 * Checks how event handlers are added, removed and raised: their order, repeated handlers, changes
 * made during a raise, passed arguments and destroyed targets. Tests of the bare list use a local
 * Event and need no engine. Those that go through EventHandler's shared events call MakeEngine
 * first, because these events belong to the running engine. Plain targets write their names into
 * one trace, so a single comparison shows both which handlers ran and in what order.
 */
#include "game/framework/GameManager.h"
#include "game/support/GameTest.h"

namespace {

using game::Event;
using game::EventHandler;

// Records its calls into a shared trace.
struct Listener {
    // Not owned: each test declares its vector before the listeners that write to it, so it
    // outlives them.
    std::vector<std::string>* trace;
    std::string name;
    void On() { trace->push_back(name); }
    void Other() { trace->push_back(name + ".Other"); }
};

// A component handler, to see that a destroyed target is skipped.
class Hearer : public bb::Component {
    BB_COMPONENT(Hearer)
public:
    // Static because the count is read after the component is gone; the test sets it to zero
    // before use.
    static inline int heard = 0;
    void On() { ++heard; }
};

class Events : public gametest::GameTest {};

TEST_F(Events, HandlersRunInTheOrderAddedAndATwiceAddedOneRunsTwice) {
    std::vector<std::string> trace;
    Listener a{&trace, "a"}, b{&trace, "b"};
    Event<> e;
    e.Raise(); // no handlers: nothing happens
    e.Add(&a, &Listener::On);
    e.Add(&b, &Listener::On);
    e.Add(&a, &Listener::On);
    e.Raise();
    EXPECT_EQ(trace, (std::vector<std::string>{"a", "b", "a"}));
}

TEST_F(Events, RemovingTakesTheLastMatchingOccurrenceOfTargetAndOperation) {
    std::vector<std::string> trace;
    Listener a{&trace, "a"}, b{&trace, "b"};
    Event<> e;
    e.Add(&a, &Listener::On);
    e.Add(&b, &Listener::On);
    e.Add(&a, &Listener::On);
    e.Add(&a, &Listener::Other);
    // The list is a.On, b.On, a.On, a.Other. Taking the last a.On leaves a, b, a.Other; taking the
    // first would give b, a, a.Other.
    e.Remove(&a, &Listener::On);
    // Target b is in the list, but with On, so matching the target alone is not enough.
    e.Remove(&b, &Listener::Other); // not there: nothing changes
    e.Raise();
    EXPECT_EQ(trace, (std::vector<std::string>{"a", "b", "a.Other"}));
}

TEST_F(Events, AHandlerAddedRemovedAndAddedAgainRunsOnce) {
    MakeEngine();
    std::vector<std::string> trace;
    Listener a{&trace, "a"};
    EventHandler::StartGameEvent.Add(&a, &Listener::On);
    EventHandler::StartGameEvent.Remove(&a, &Listener::On);
    EventHandler::StartGameEvent.Add(&a, &Listener::On);
    EventHandler::CallStartGameEvent();
    EXPECT_EQ(trace, std::vector<std::string>{"a"});
}

TEST_F(Events, ARaiseUnderWayGoesOnOverTheListAsItWasWhenItBegan) {
    std::vector<std::string> trace;
    Listener late{&trace, "late"}, removed{&trace, "removed"};
    // The handler below is a captureless lambda turned into a function pointer by the unary plus,
    // so it reaches the test's locals through static pointers, set afresh on each run.
    static Listener* sLate;
    static Listener* sRemoved;
    sLate = &late;
    sRemoved = &removed;
    static Event<>* sEvent;
    Event<> e;
    sEvent = &e;
    e.Add(+[] {
        sEvent->Add(sLate, &Listener::On);
        sEvent->Remove(sRemoved, &Listener::On);
    });
    e.Add(&removed, &Listener::On);
    // The list at this point is the lambda, then removed. The lambda changes it at once, yet this
    // raise still calls removed and does not reach late.
    e.Raise();
    EXPECT_EQ(trace, std::vector<std::string>{"removed"});
    trace.clear();
    // Now the list is the lambda, then late. The lambda adds late a second time, but this raise
    // again keeps to its starting list, so late is traced once.
    e.Raise();
    EXPECT_EQ(trace, std::vector<std::string>{"late"});
}

TEST_F(Events, UpdateUIEventPassesItsArguments) {
    static std::vector<std::pair<game::AbilityType, std::string>> got;
    // The vector is static so that the captureless handler can reach it, and would otherwise keep
    // entries from an earlier run of the test.
    got.clear();
    MakeEngine();
    EventHandler::UpdateUIEvent.Add(
        +[](game::AbilityType type, const std::string& countdown) { got.emplace_back(type, countdown); });
    EventHandler::CallUpdateUIEvent(game::AbilityType::Clone, "2.5");
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].first, game::AbilityType::Clone);
    EXPECT_EQ(got[0].second, "2.5");
}

TEST_F(Events, AComponentHandlerIsSkippedOnceItsComponentIsDestroyed) {
    bb::Engine& e = MakeEngine();
    bb::SceneObject* o = e.CreateObject("Hearer");
    auto* hearer = o->AddComponent<Hearer>();
    Hearer::heard = 0;
    EventHandler::BeforeSceneloadEvent.Add(hearer, &Hearer::On);
    EventHandler::CallBeforeSceneloadEvent();
    e.Destroy(o);
    Step();
    // Nothing has removed the handler by hand. The first raise made the count 1, and this one must
    // pass over the dead target and leave it there.
    EventHandler::CallBeforeSceneloadEvent();
    EXPECT_EQ(Hearer::heard, 1);
}

} // namespace

BB_REGISTER_COMPONENT(Hearer)
