/*
 * Checks the two kinds of singleton the game uses: manager components that live on a scene object
 * of the current engine, and plain objects that need no engine. A manager comes either from a
 * placed component, where the first one wins, or from the first call of Instance. Destroyed
 * objects are looked for after a Step, since that is when the tests expect them gone. Once a
 * manager type has had its quit notification, Instance answers null and logs a warning instead of
 * making a new one.
 */
#include "engine/core/ComponentRegistry.h"
#include "game/framework/CursorManager.h"
#include "game/framework/GameManager.h"
#include "game/framework/SingletonBase.h"
#include "game/scene/SceneChangeManager.h"
#include "game/support/GameTest.h"

namespace {

using bb::LogLevel;

// A manager whose quit notification the test can send on its own.
class QuitProbe : public game::SingletonComponent<QuitProbe> {
    BB_COMPONENT(QuitProbe)
public:
    // Makes the notification callable for this type alone; quitting the engine would reach the
    // other managers too.
    void NotifyQuit() { OnApplicationQuit(); }
};

struct Counted : game::SingletonBase<Counted> {
    static inline int made = 0;
    Counted() { ++made; }
};

class Singletons : public gametest::GameTest {};

TEST_F(Singletons, TheFirstPlacedManagerWinsAndADuplicateDestroysItsWholeObject) {
    bb::Engine& e = MakeEngine();
    bb::SceneObject* first = e.CreateObject("First");
    auto* kept = first->AddComponent<game::GameManager>();
    bb::SceneObject* second = e.CreateObject("Second");
    bb::SceneObject* child = e.CreateObject("Child");
    // The child shows that the duplicate's whole object goes, with what hangs below it, and not
    // just the extra component.
    child->SetParent(second);
    second->AddComponent<game::GameManager>();
    Step();

    EXPECT_EQ(game::GameManager::Instance(), kept);
    EXPECT_EQ(e.Find("Second"), nullptr);
    EXPECT_EQ(e.Find("Second/Child"), nullptr);
    EXPECT_EQ(e.Find("First"), first);
    EXPECT_EQ(Lines(LogLevel::Warning),
              std::vector<std::string>{"Duplicate GameManager detected. Destroying extra instance."});
    // The kept manager's object was created in the ordinary way, yet it ends up in the persistent
    // scene.
    EXPECT_EQ(first->scene(), e.persistentScene());
}

TEST_F(Singletons, AnUnplacedManagerIsMadeOnceOnFirstUse) {
    bb::Engine& e = MakeEngine();
    auto* made = game::CursorManager::Instance();
    ASSERT_NE(made, nullptr);
    // The object's name is the type's name with a suffix, which tells a manager made on demand
    // from a placed one.
    EXPECT_EQ(made->object().name(), "CursorManager (Singleton)");
    EXPECT_EQ(made->object().scene(), e.persistentScene());
    Step(2);
    EXPECT_EQ(game::CursorManager::Instance(), made);
    EXPECT_EQ(e.FindObjectsOfType<game::CursorManager>().size(), 1u);
    EXPECT_TRUE(log.empty());
}

TEST_F(Singletons, AManagerWhoseObjectWasDestroyedIsMadeAgain) {
    bb::Engine& e = MakeEngine();
    auto* first = game::GameManager::Instance();
    // The flag tells the two managers apart. Comparing pointers would not do, as the new one may
    // be given the old one's address.
    first->IsStartGame = true;
    e.Destroy(&first->object());
    Step();
    auto* second = game::GameManager::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(second->IsStartGame);
    EXPECT_EQ(e.FindObjectsOfType<game::GameManager>().size(), 1u);
}

TEST_F(Singletons, AfterItsQuitNotificationATypeAnswersEmptyAndOthersGoOnUntilTheirOwn) {
    MakeEngine();
    auto* probe = QuitProbe::Instance();
    ASSERT_NE(probe, nullptr);
    probe->NotifyQuit();
    EXPECT_EQ(QuitProbe::Instance(), nullptr);
    EXPECT_EQ(
        Lines(LogLevel::Warning),
        std::vector<std::string>{"QuitProbe instance is no longer available: the application is quitting"});
    EXPECT_NE(game::GameManager::Instance(), nullptr);

    engine->Quit();
    EXPECT_EQ(game::GameManager::Instance(), nullptr);
    EXPECT_EQ(game::SceneChangeManager::Instance(), nullptr);
    // One warning for each refused call: QuitProbe, GameManager and SceneChangeManager. The last
    // had not been asked for before the quit, and it is still refused rather than made.
    EXPECT_EQ(Count(LogLevel::Warning, "no longer available"), 3);
}

TEST_F(Singletons, APlainSingletonIsMadeOnceAndKept) {
    Counted& a = Counted::Instance();
    Counted& b = Counted::Instance();
    EXPECT_EQ(&a, &b);
    // The counter lasts as long as the process, but so does the instance, so it stays at 1 even if
    // the test is repeated.
    EXPECT_EQ(Counted::made, 1);
}

} // namespace

BB_REGISTER_COMPONENT(QuitProbe)
