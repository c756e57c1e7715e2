/*
 * Runs the project's persistent, menu and chapter scenes and checks which scenes are loaded and
 * which scene events are raised, frame by frame. Launch registers handlers that append to gTrace,
 * loads the persistent scene and steps until the menu is up. A test then asks SceneChangeManager
 * for a transition and compares the trace with the loaded scenes. Events can be raised inside the
 * call while scenes change on later frames, so the checks depend on the exact number of Steps.
 */
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullMixer.h"
#include "engine/physics/PhysicsSystem.h"
#include "game/framework/GameManager.h"
#include "game/persistence/SaveLoadManager.h"
#include "game/scene/SceneChangeManager.h"
#include "game/support/GameTest.h"

namespace {

using bb::LogLevel;
using game::EventHandler;
using game::SceneChangeManager;

// Global because the handlers are lambdas without captures, turned into plain function pointers by
// the unary plus, and cannot reach the fixture. It outlives each test, so SetUp clears it.
std::vector<std::string> gTrace;

class SceneFlow : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        gTrace.clear();
    }
    // A scene the engine does not know and one it knows but has not loaded both count as not
    // loaded.
    bool IsLoaded(const char* scene) const {
        const bb::Scene* s = engine->GetSceneByName(scene);
        return s != nullptr && s->loaded;
    }
    // The game as launched: the persistent scene, then its first frame and the menu's.
    void Launch() {
        // The persistent scene holds the character's body: it needs the physics system, as in the game.
        MakeEngine().AddSystem(std::make_unique<bb::PhysicsSystem>());
        // The scene events of this run, traced (the hub is the engine's).
        EventHandler::BeforeSceneloadEvent.Add(+[] { gTrace.push_back("before"); });
        EventHandler::StartGameEvent.Add(+[] { gTrace.push_back("start"); });
        EventHandler::AfterSceneloadEvent.Add(+[] { gTrace.push_back("after"); });
        // The chapter's buttons sound their lights at start; they need somewhere to play.
        engine->AddSystem(std::make_unique<bb::AudioSystem>(
            std::make_unique<bb::NullMixer>(),
            bb::ClipBank::Synthesize(engine->assetRoot() / "audio" / "clips.json")));
        // The handlers are in place before this load, so an event raised during launch would be
        // traced; the first test relies on that when it expects an empty trace.
        EXPECT_TRUE(engine->LoadPersistentScene("Persistent"));
        Step();
        EXPECT_FALSE(IsLoaded("Menu")); // requested on the first frame, up on the next
        Step();
        EXPECT_TRUE(IsLoaded("Menu"));
    }
};

TEST_F(SceneFlow, LaunchLoadsTheMenuOnceWithoutAnySceneEvent) {
    Launch();
    Step(3);
    EXPECT_TRUE(gTrace.empty());
    EXPECT_NE(engine->Find("Menu"), nullptr);
    int menus = 0;
    // Counts by name over all objects, since Find gives a single object and would hide a second
    // menu.
    for (const auto& o : engine->objects())
        menus += o->name() == "Menu" ? 1 : 0;
    EXPECT_EQ(menus, 1);
    EXPECT_FALSE(IsLoaded("Chapter1"));
    EXPECT_TRUE(Lines(LogLevel::Error).empty());
    EXPECT_TRUE(Lines(LogLevel::Warning).empty());
}

TEST_F(SceneFlow, TheManagersArePlacedInThePersistentSceneAndComeUpInOrder) {
    Launch();
    for (const char* name : {"GameManager", "CursorManager", "SaveLoadManager", "SceneChangeManager"}) {
        SCOPED_TRACE(name);
        bb::SceneObject* o = engine->Find(name);
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->scene(), engine->persistentScene());
    }
    EXPECT_EQ(&game::GameManager::Instance()->object(), engine->Find("GameManager"));
    EXPECT_EQ(&SceneChangeManager::Instance()->object(), engine->Find("SceneChangeManager"));
    EXPECT_TRUE(game::SaveLoadManager::Instance()->Loaded());
    EXPECT_FALSE(game::GameManager::Instance()->IsStartGame);
    // The read of the game data has to be the first thing logged at this level, ahead of the other
    // managers' messages.
    EXPECT_EQ(Lines(LogLevel::Info)[0], "Load GameData");
}

TEST_F(SceneFlow, StartingAGameRaisesStartGameBeforeTheCallerGoesOnThenSwapsTheScenes) {
    Launch();
    game::GameManager::Instance()->IsStartGame = true;
    SceneChangeManager::Instance()->TransitionAdditive("Menu", "Chapter1");
    gTrace.push_back("caller");
    // "caller" comes last, so both events were raised inside TransitionAdditive, before any frame
    // ran.
    EXPECT_EQ(gTrace, (std::vector<std::string>{"before", "start", "caller"}));
    EXPECT_EQ(Count(LogLevel::Info, "Start Game"), 1); // the save manager's handler ran too

    Step(); // the menu is unloaded at the end of this frame
    EXPECT_FALSE(IsLoaded("Menu"));
    EXPECT_EQ(gTrace.size(), 3u);
    Step(); // the routine goes on: the chapter is requested, then the after-load event
    EXPECT_EQ(gTrace.back(), "after");
    // The after-load event comes a frame before the chapter is up, so its handlers cannot count on
    // the chapter's objects.
    EXPECT_FALSE(IsLoaded("Chapter1"));
    Step();
    EXPECT_TRUE(IsLoaded("Chapter1"));
    EXPECT_NE(engine->Find("Levels"), nullptr);
    EXPECT_NE(engine->Find("Levels/Level1"), nullptr);
    EXPECT_EQ(engine->Find("Menu"), nullptr);
    EXPECT_EQ(gTrace, (std::vector<std::string>{"before", "start", "caller", "after"}));
}

TEST_F(SceneFlow, ReturningToTheMenuRaisesStartGameAgainAndKeepsIsStartGame) {
    Launch();
    game::GameManager::Instance()->IsStartGame = true;
    SceneChangeManager::Instance()->TransitionAdditive("Menu", "Chapter1");
    // Three frames complete the swap, as the test above traces: unload, request, loaded.
    Step(3);
    gTrace.clear();
    SceneChangeManager::Instance()->TransitionAdditive("Chapter1", "Menu");
    EXPECT_EQ(gTrace, (std::vector<std::string>{"before", "start"}));
    Step(3);
    EXPECT_TRUE(IsLoaded("Menu"));
    EXPECT_FALSE(IsLoaded("Chapter1"));
    EXPECT_EQ(engine->Find("Levels"), nullptr);
    EXPECT_EQ(gTrace, (std::vector<std::string>{"before", "start", "after"}));
    EXPECT_TRUE(game::GameManager::Instance()->IsStartGame);
    // The log is not cleared between the transitions, so 2 means one start for each.
    EXPECT_EQ(Count(LogLevel::Info, "Start Game"), 2);
    EXPECT_NE(engine->Find("SaveLoadManager"), nullptr);
}

TEST_F(SceneFlow, ATransitionFromNoSceneRaisesOnlyTheLoadEventsAndUnloadsNothing) {
    Launch();
    SceneChangeManager::Instance()->TransitionAdditive("", "Chapter1");
    // With no scene to unload there is nothing to wait for: "after" is raised inside the call, and
    // the chapter is up after one Step instead of three.
    EXPECT_EQ(gTrace, (std::vector<std::string>{"before", "after"}));
    Step();
    EXPECT_TRUE(IsLoaded("Menu"));
    EXPECT_TRUE(IsLoaded("Chapter1"));
    EXPECT_TRUE(Lines(LogLevel::Warning).empty());
}

TEST_F(SceneFlow, ASingleTransitionReplacesEveryLoadedScene) {
    Launch();
    SceneChangeManager::Instance()->Transition("Menu", "Chapter1");
    EXPECT_EQ(gTrace, (std::vector<std::string>{"before", "start", "after"}));
    Step(2);
    EXPECT_FALSE(IsLoaded("Menu"));
    EXPECT_TRUE(IsLoaded("Chapter1"));
    // The persistent scene is not among those replaced, so the managers outlive a single
    // transition.
    EXPECT_NE(engine->Find("GameManager"), nullptr);
}

} // namespace
