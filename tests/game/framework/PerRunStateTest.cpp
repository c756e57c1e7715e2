// One run is one engine: the managers and the event hub of a run belong to its engine, so an
// engine made after another (or beside it) starts as a fresh process would, with nothing reset by hand.

#include "game/framework/CursorManager.h"
#include "game/framework/EventHandler.h"
#include "game/framework/GameManager.h"
#include "game/support/GameTest.h"

namespace {

using bb::LogLevel;

class PerRunState : public gametest::GameTest {};

// A component that counts the start-game events its own engine raises.
class StartCounter : public bb::Component {
    BB_COMPONENT(StartCounter)
public:
    // Counted per instance, so the test can tell what this one component heard.
    int heard = 0;
    void On() { ++heard; }

protected:
    // Adding and removing name the same target and operation, so each disable takes back what the
    // enable put in.
    void OnEnable() override { game::EventHandler::StartGameEvent.Add(this, &StartCounter::On); }
    void OnDisable() override { game::EventHandler::StartGameEvent.Remove(this, &StartCounter::On); }
};

TEST_F(PerRunState, ANewEngineHasItsOwnManagersAndIsNotQuittingBecauseAnEarlierOneQuit) {
    // Held in a local pointer rather than made by MakeEngine, so the test decides when this engine
    // quits and when it is destroyed.
    auto first = std::make_unique<bb::Engine>();
    game::GameManager* old = game::GameManager::Instance();
    ASSERT_NE(old, nullptr);
    // A mark on the old manager: if its state leaked into the next engine, the flag would read
    // true there.
    old->IsStartGame = true;
    first->Quit();
    // The engine object still exists here; quitting alone is enough to make Instance answer null.
    EXPECT_EQ(game::GameManager::Instance(), nullptr);
    first.reset();
    // Drops what the first engine logged, so the empty log expected at the end speaks for the
    // second engine alone.
    log.clear();

    bb::Engine& next = MakeEngine();
    game::GameManager* fresh = game::GameManager::Instance();
    ASSERT_NE(fresh, nullptr) << "the earlier engine's quit does not reach this one";
    EXPECT_FALSE(fresh->IsStartGame);
    EXPECT_EQ(&fresh->object().engine(), &next);
    // No manager was placed in this engine, so the one found is the one Instance made.
    EXPECT_EQ(next.FindObjectsOfType<game::GameManager>().size(), 1u);
    EXPECT_TRUE(log.empty());
}

TEST_F(PerRunState, EachEngineRegistersItsOwnPlacedManagerWithoutADuplicateWarning) {
    bb::Engine& outer = MakeEngine();
    auto* outerManager = outer.CreateObject("GameManager")->AddComponent<game::GameManager>();
    {
        bb::Engine inner; // current while it lives
        auto* innerManager = inner.CreateObject("GameManager")->AddComponent<game::GameManager>();
        EXPECT_EQ(game::GameManager::Instance(), innerManager);
        EXPECT_NE(inner.Find("GameManager"), nullptr) << "not taken for a duplicate of the outer one";
        // A duplicate's object is gone after a step, so the manager is asked for again once a
        // frame has passed.
        inner.Step(0.02);
        EXPECT_EQ(game::GameManager::Instance(), innerManager);
    }
    // Leaving the block destroyed the inner engine, which makes the outer one current again with
    // its manager untouched.
    EXPECT_EQ(game::GameManager::Instance(), outerManager);
    EXPECT_EQ(Count(LogLevel::Warning, "Duplicate"), 0);
}

TEST_F(PerRunState, TheEventHubOfOneEngineIsNotRaisedByTheNext) {
    // Static because the handler is a captureless lambda; set to zero by hand since it outlives
    // the test.
    static int heard;
    heard = 0;
    MakeEngine();
    game::EventHandler::StartGameEvent.Add(+[] { ++heard; });
    game::EventHandler::CallStartGameEvent();
    EXPECT_EQ(heard, 1);
    engine.reset();

    MakeEngine();
    // Checked before the raise: the new hub starts empty, so the unchanged count below is not due
    // to a skipped handler.
    EXPECT_EQ(game::EventHandler::StartGameEvent.Count(), 0u);
    game::EventHandler::CallStartGameEvent();
    EXPECT_EQ(heard, 1) << "the earlier run's handler is gone with its engine";
}

TEST_F(PerRunState, AComponentSubscribesToItsOwnEnginesHubWhicheverEngineIsCurrent) {
    bb::Engine& outer = MakeEngine();
    // On the heap so that reset can end it in mid-test, while the counter in the outer engine
    // lives on.
    auto inner = std::make_unique<bb::Engine>(); // current from here on
    // The component is enabled while the inner engine is current, so its OnEnable must find the
    // hub through its own object's engine.
    auto* counter = outer.CreateObject("Counter")->AddComponent<StartCounter>();
    // A call from outside a component goes to the current engine's hub, here the inner one, which
    // is why the counter stays at 0.
    game::EventHandler::CallStartGameEvent();
    EXPECT_EQ(counter->heard, 0) << "the inner engine's hub has no handler";
    EXPECT_EQ(game::EventHandler::StartGameEvent.Count(), 0u);
    // With the inner engine gone the outer one is current again, and the same call now reaches the
    // counter.
    inner.reset();
    game::EventHandler::CallStartGameEvent();
    EXPECT_EQ(counter->heard, 1);
    counter->SetEnabled(false);
    EXPECT_EQ(game::EventHandler::StartGameEvent.Count(), 0u) << "removed from the hub it was added to";
}

TEST_F(PerRunState, OutsideAnEngineAHandlerIsDroppedWithAWarningAndNothingIsRaised) {
    static int heard;
    heard = 0;
    // No engine has been made yet in this test, so there is no hub to hold the handler.
    game::EventHandler::StartGameEvent.Add(+[] { ++heard; });
    game::EventHandler::CallStartGameEvent();
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(game::EventHandler::StartGameEvent.Count(), 0u);
    // One warning in total, after an add, a raise and a count without an engine.
    EXPECT_EQ(Count(LogLevel::Warning, "StartGameEvent: no engine is running"), 1);
    EXPECT_EQ(game::GameManager::Instance(), nullptr);
    EXPECT_EQ(Count(LogLevel::Warning, "GameManager instance is not available"), 1);

    MakeEngine();
    game::EventHandler::CallStartGameEvent();
    EXPECT_EQ(heard, 0) << "nothing was kept for a later engine";
}

} // namespace

BB_REGISTER_COMPONENT(StartCounter)
