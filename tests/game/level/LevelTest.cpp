/*
 * Drives the level manager in a small world with a player, a main camera and rooms, and checks
 * which room is current, whose camera is on, what is saved and how a switch freezes time. Tests
 * that use the manager call Begin first, which builds the objects and steps until the rooms are in
 * place. Rooms then change either by handing a room's trigger straight to the manager or, in the
 * boundary cases, by moving the player across real triggers. Results are read from the save data,
 * the log and the global time scale. The follower and the grid merging are checked without the
 * manager.
 */
#include "engine/cameras/CameraBrain.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/level/FollowPlayer.h"
#include "game/level/LevelManager.h"
#include "game/level/RoomGeometry.h"
#include "game/support/PlayerWorld.h"

namespace {

using game::LevelManager;
using gametest::PlayerWorld;
namespace fs = std::filesystem;

class LevelTest : public PlayerWorld {
protected:
    // The world plus the level manager, a main camera with a brain, and the chapter's rooms.
    void Begin(std::optional<std::string> savedLevel = std::nullopt) {
        MakeWorld();
        bb::SceneObject* camera = engine->CreateObject("MainCamera");
        camera->SetTag("MainCamera");
        camera->AddComponent<bb::Camera>();
        brain = camera->AddComponent<bb::CameraBrain>();
        cameras = engine->CreateObject("VirtualCameraManager")->AddComponent<game::VirtualCameraManager>();
        levels = engine->CreateObject("LevelManager")->AddComponent<LevelManager>();
        Step();
        // The name must be in the save data before StartGame and the scene load, because the
        // chapter's start room follows from it. An empty optional stands for a game with no saved
        // room.
        saves->gameData().SaveLevel = savedLevel;
        StartGame();
        engine->LoadScene("Chapter1");
        // The rooms, their cameras and the current level are looked at only after these two steps,
        // which let the loaded scene come to life.
        Step(2);
    }
    // Looks at the room's own virtual camera, so that the state of several rooms can be compared
    // in the same frame. The room must be loaded, since the lookup's result is used directly.
    bool CameraOn(const char* room) const {
        return engine->Find(room)->GetComponent<game::Level>()->Camera()->enabled();
    }
    // Finds the trigger by its full path, since every room has a child of that name. The reference
    // is good only while the scene stays loaded.
    game::CurrLevel& Trigger(const char* room) const {
        return *engine->Find(std::string("Levels/") + room + "/trigger")->GetComponent<game::CurrLevel>();
    }

    // These point at components living in the engine's objects. They go stale with engine.reset()
    // and are set again by the next Begin.
    bb::CameraBrain* brain = nullptr;
    game::VirtualCameraManager* cameras = nullptr;
    LevelManager* levels = nullptr;
};

TEST_F(LevelTest, TheChapterStartsInTheSavedRoomOrLevel1WithEveryOtherCameraOff) {
    struct Case {
        std::optional<std::string> saved;
        const char* current;
        int warnings;
    };
    // The third name matches no room, so the manager falls back to Level1 and logs one warning
    // that names it. The first case falls back as well, but silently: having no save is normal.
    const Case cases[] = {{std::nullopt, "Level1", 0}, {"Level2", "Level2", 0}, {"NoSuchRoom", "Level1", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current);
        // Each case needs its own world. The old engine goes before Begin builds the next one, and
        // the log is emptied so that a warning is counted for its own case only.
        engine.reset();
        log.clear();
        Begin(c.saved);
        ASSERT_NE(levels->GetCurrLevel(), nullptr);
        EXPECT_EQ(levels->GetCurrLevel()->object().name(), c.current);
        for (const char* room : {"Level1", "Level2", "Level3"}) {
            EXPECT_EQ(CameraOn(room), std::string(room) == c.current) << room;
        }
        EXPECT_EQ(Count(bb::LogLevel::Warning, "NoSuchRoom"), c.warnings);
        EXPECT_TRUE(saves->playerData().HasEenterLevel(c.current)) << "the start room counts as entered";
        EXPECT_FALSE(SavedExists("dataPlayer.sav")) << "but nothing is written for it";
    }
}

TEST_F(LevelTest, CrossingIntoAnotherRoomSwitchesCamerasRecordsItOnceAndWritesEveryCrossing) {
    Begin();
    levels->ToCurrLevel(Trigger("Level1"));
    EXPECT_FALSE(SavedExists("dataPlayer.sav")) << "the current room: nothing happens";
    levels->ToCurrLevel(Trigger("Level2"));
    EXPECT_TRUE(CameraOn("Level2"));
    EXPECT_FALSE(CameraOn("Level1"));
    EXPECT_TRUE(SavedExists("dataPlayer.sav"));
    // Counts requests from here on, because the file already exists and its presence could no
    // longer show a further write. The two crossings below must add exactly two, while the list of
    // entered rooms stays at two names: Level1 from the start and Level2 from the first crossing.
    const std::uint64_t writes = WritesAsked();
    levels->ToCurrLevel(Trigger("Level1"));
    levels->ToCurrLevel(Trigger("Level2"));
    EXPECT_EQ(WritesAsked(), writes + 2) << "written again on every change";
    EXPECT_EQ(*saves->playerData().EnterLevels, (std::vector<std::string>{"Level1", "Level2"}));
}

TEST_F(LevelTest, AppointingTheCurrentRoomKeepsItsCameraAndSavesItsName) {
    Begin();
    // Appointing a room that is already current must not be skipped like a crossing into it: the
    // name still has to reach the save data, and the camera must not end up switched off.
    levels->ToAppointLevel(*levels->GetCurrLevel());
    EXPECT_TRUE(CameraOn("Level1"));
    EXPECT_EQ(saves->gameData().SaveLevel, "Level1");
}

TEST_F(LevelTest, ResettingWithoutASavedRoomShowsLevel1AndPutsTheCharacterAtTheManagersOrigin) {
    Begin();
    // Moves both the room and the character away from their starting state, so that the checks
    // after the reset can't pass by themselves.
    levels->ToCurrLevel(Trigger("Level3"));
    player->transform().SetLocalPosition({4, 2, 0});
    levels->ResetLevel();
    EXPECT_EQ(player->transform().localPosition(), (bb::Vec3{0, 0, 0}));
    EXPECT_TRUE(CameraOn("Level1"));
    EXPECT_FALSE(CameraOn("Level3"));
}

TEST_F(LevelTest, ARespawnDueAfterTheChapterWasLeftForTheMenuResetsNothingAndReportsNoError) {
    Begin("Level2");
    engine->UnloadSceneAsync("Chapter1"); // Back to menu while the death transition ran
    Step(2);
    // Makes sure the rooms are really gone; with them still loaded, the reset below would take its
    // ordinary path and prove nothing.
    ASSERT_EQ(engine->Find("Levels"), nullptr);
    levels->ResetLevel();
    EXPECT_EQ(Count(bb::LogLevel::Error, ""), 0);
    EXPECT_EQ(Count(bb::LogLevel::Warning, ""), 0);
    EXPECT_EQ(Count(bb::LogLevel::Info, "No chapter loaded"), 1);
}

TEST_F(LevelTest, OnlyCameraActivationsAfterTheFirstFreezeTimeForHalfASecondOfRealTime) {
    Begin();
    // The first activation leaves time running, which also shows that Begin's start room has not
    // used up that exemption.
    cameras->ActivatedCamera();
    EXPECT_FLOAT_EQ(bb::Time::timeScale(), 1);
    levels->ToCurrLevel(Trigger("Level2")); // the second activation
    EXPECT_FLOAT_EQ(bb::Time::timeScale(), 0);
    // A step is 0.02 s, so 24 steps make 0.48 s, just short of the half second, and two more make
    // 0.52 s, just past it. The wait must run on real time: with the time scale at 0, scaled time
    // would stand still and the freeze would not end.
    Step(24);
    EXPECT_FLOAT_EQ(bb::Time::timeScale(), 0);
    Step(2);
    EXPECT_FLOAT_EQ(bb::Time::timeScale(), 1);
    EXPECT_EQ(brain->defaultBlend.style, bb::CameraBlendStyle::EaseInOut);
    EXPECT_FLOAT_EQ(brain->defaultBlend.time, 0.5f);
}

// Two rooms side by side, their border at x = 0, each with a trigger `gap` units short of the
// room's width (a negative gap makes the triggers overlap); the character grown to twice its size.
class RoomBoundaryTest : public LevelTest {
protected:
    void Begin(float gap) {
        MakeWorld();
        cameras = engine->CreateObject("VirtualCameraManager")->AddComponent<game::VirtualCameraManager>();
        levels = engine->CreateObject("LevelManager")->AddComponent<LevelManager>();
        bb::SceneObject* container = engine->CreateObject("Levels");
        // The first element spells out std::pair so that the list's type can be deduced from it;
        // the second is then converted to the same type.
        for (auto [name, x] : {std::pair{"Level1", -kRoomWidth / 2}, {"Level2", kRoomWidth / 2}}) {
            bb::SceneObject* room = engine->CreateObject(name);
            room->SetParent(container, false);
            room->transform().SetLocalPosition({x, 6, 0});
            room->AddComponent<game::Level>();
            bb::SceneObject* vcam = engine->CreateObject("vcam");
            vcam->SetParent(room, false);
            vcam->AddComponent<bb::VirtualCamera>();
            // The trigger is centred in its room, so its inner edge lies gap / 2 from the border.
            // With a gap of 1, Level1's trigger ends at x = -0.5 and Level2's begins at 0.5; with
            // -1, they end and begin at 0.5 and -0.5 and share one unit.
            bb::SceneObject* trigger =
                MakeBox("trigger", {0, 0}, {kRoomWidth - gap, 12}, "Trigger", true, "CurrLevel");
            trigger->SetParent(room, false);
            trigger->AddComponent<game::CurrLevel>();
        }
        Step();
        StartGame(); // puts the character at the player manager's origin: move it into Level1
        player->transform().SetLocalPosition({-5, 0, 0});
        player->transform().SetLocalScale({2, 2, 1});
        Step(5);
    }
    static constexpr float kRoomWidth = 21.3333f;
};

TEST_F(RoomBoundaryTest, AGrownCharacterStandingAcrossTheBorderSwitchesTheRoomAtMostOnce) {
    struct Case {
        float gap;    // between the two triggers
        float centre; // the character's x; its grown body reaches 0.55 either side
        int switches;
        const char* current;
    };
    // In the first case the body spans -0.55 to 0.55 and touches both triggers by 0.05 while its
    // centre is in neither. That is where a test by body contact would switch back and forth; the
    // room has to follow the centre.
    const Case cases[] = {
        {1.0f, 0.0f, 0, "Level1"},  // a gap narrower than the body: the centre is in neither trigger
        {0.0f, 0.3f, 1, "Level2"},  // triggers that meet: the centre has crossed
        {-1.0f, 0.2f, 0, "Level1"}, // overlapping triggers: the centre is still in the current room
        {-1.0f, 0.8f, 1, "Level2"}, // past the overlap
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "gap " << c.gap << ", centre " << c.centre);
        engine.reset();
        log.clear();
        Begin(c.gap);
        ASSERT_EQ(levels->GetCurrLevel()->object().name(), "Level1");
        player->transform().SetLocalPosition({c.centre, 0, 0});
        Step(250); // 5 s: a switch on every physics step would freeze time ten times over
        // The log has not been cleared since before Begin, so the count also covers the set-up:
        // taking Level1 as the start room must not be logged as a switch.
        EXPECT_EQ(Count(bb::LogLevel::Info, "Current level"), c.switches);
        EXPECT_EQ(levels->GetCurrLevel()->object().name(), c.current);
        EXPECT_FLOAT_EQ(bb::Time::timeScale(), 1);
    }
}

TEST_F(LevelTest, FollowPlayerLandsOnItsTargetWhenTheFrameIsLongEnough) {
    MakeWorld();
    bb::SceneObject* token = engine->CreateObject("Token");
    auto* follow = token->AddComponent<game::FollowPlayer>();
    bb::SceneObject* target = engine->CreateObject("Target");
    target->transform().SetPosition({3, 1, 0});
    target->transform().SetEulerAngles({0, 180, 0});
    follow->player = target;
    // One frame of a quarter second is long enough to cover the whole distance. The target at (3,
    // 1) is turned by 180 degrees, so an offset of -0.5 in x becomes +0.5 and the follower lands
    // at 3.5; the 0.5 in y is unchanged, giving 1.5.
    engine->Step(0.25);
    EXPECT_NEAR(token->transform().position().x, 3.5f, 1e-4) << "mirrored: the offset's x turns round";
    EXPECT_NEAR(token->transform().position().y, 1.5f, 1e-4);
    // Only the follower component goes away; the token object itself has to survive, as the check
    // still asks it for the component.
    engine->Destroy(target);
    Step(2);
    EXPECT_EQ(token->GetComponent<game::FollowPlayer>(), nullptr)
        << "removes itself once the character is gone";
}

TEST(RoomGeometry, RowsMergeIntoRunsAndEqualRunsMergeDownwards) {
    using Block = game::RoomGeometry::Block;
    const std::vector<std::string> grid = {
        "####",
        "#  #",
        "#^^#",
        "####",
    };
    // Each block is character, column, row, width, height, ordered by starting row and then
    // column. The side walls of rows 1 and 2 have equal runs and become one block of height 2. The
    // bottom row's run is four wide, unlike the single cells above it, so it stays a block of its
    // own.
    const std::vector<Block> expected = {
        {'#', 0, 0, 4, 1}, {'#', 0, 1, 1, 2}, {'#', 3, 1, 1, 2}, {'^', 1, 2, 2, 1}, {'#', 0, 3, 4, 1},
    };
    EXPECT_EQ(game::RoomGeometry::Merge(grid), expected);
    // Spaces and characters such as x, y and the dot produce no block.
    EXPECT_TRUE(game::RoomGeometry::Merge({"   ", "x.y"}).empty());
}

} // namespace
