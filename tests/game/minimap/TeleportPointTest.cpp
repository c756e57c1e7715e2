/*
 * Tests travelling between teleport points by way of the minimap, and the shades that cover rooms
 * on it. The fixture loads the persistent scene, adds two rooms, starts the game and then fetches
 * the managers. Tests report a touch through CheckTag instead of walking there, and send keys and
 * buttons through the input system. From there they follow one path: the hint, E, the open map, a
 * selected point, the dialog, and at last the moved player and the saved files. MapModeTest drives
 * the same map by keyboard and gamepad.
 */
#include "game/mechanisms/TeleportPoint.h"

#include "engine/core/SceneObject.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "game/framework/GameManager.h"
#include "game/level/Level.h"
#include "game/level/LevelManager.h"
#include "game/minimap/MiniMapClickDrag.h"
#include "game/minimap/MinimapShade.h"
#include "game/persistence/SaveLoadManager.h"
#include "game/player/PlayerClone.h"
#include "game/player/PlayerManager.h"
#include "game/support/FakeTouchControls.h"
#include "game/support/GameTest.h"
#include "game/ui/UIManager.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using game::TeleportPoint;

// The game's persistent scene (UI with the minimap panel and camera, the managers, the character)
// with a game started, and two rooms built in code.
class TeleportPointTest : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        MakeEngine("Persistent", Systems::Standard);
        input = engine->GetSystem<bb::InputSystem>();
        bb::SceneObject* levels = engine->CreateObject("Levels");
        level1 = MakeRoom(levels, "Level1", {0, -24});
        level2 = MakeRoom(levels, "Level2", {21.3333f, -24});
        Step(2);
        // The game starts here without the menu: its buttons would take Enter.
        if (bb::SceneObject* menu = engine->Find("Menu")) menu->SetActive(false);
        // Starting takes both steps: the flag is state that later frames can read, while the event
        // tells its listeners at this moment. The rooms are already in place by then.
        game::GameManager::Instance()->IsStartGame = true;
        game::EventHandler::CallStartGameEvent();
        Step();
        ui = game::UIManager::Instance();
        saves = game::SaveLoadManager::Instance();
        player = &game::PlayerManager::Instance()->player->object();
        // The tests use these pointers without checking them. A fatal failure in SetUp keeps the
        // test body from running on a null one.
        ASSERT_TRUE(ui && ui->minimapUI && ui->minimapCamera && player);
    }
    void TearDown() override {
        // The platform is static state, and the phone test switches it to Android. Putting it back
        // here works even when an ASSERT leaves that test early.
        bb::Platform::Set(bb::PlatformId::Desktop);
        GameTest::TearDown();
    }

    game::Level* MakeRoom(bb::SceneObject* levels, const char* name, bb::Vec2 centre) {
        bb::SceneObject* room = engine->CreateObject(name);
        room->SetParent(levels, false);
        room->transform().SetPosition({centre.x, centre.y, 0});
        return room->AddComponent<game::Level>();
    }
    // A point in `room` at `at` (world) with its hint and its collider for the map's clicks.
    TeleportPoint* MakePoint(game::Level* room, bb::Vec2 at) {
        bb::SceneObject* o = engine->CreateObject("TeleportPoint");
        o->SetParent(&room->object(), false);
        o->SetTag("TeleportPoint");
        // Set after the parenting, so `at` remains a world position although the room itself lies
        // away from the origin.
        o->transform().SetPosition({at.x, at.y, 0});
        bb::SceneObject* key = engine->CreateObject("key");
        key->SetParent(o, false);
        bb::SceneObject* click = engine->CreateObject("click");
        click->SetParent(o, false);
        click->SetLayer(bb::LayerMask::NameToLayer("Minimap"));
        auto* collider = click->AddComponent<bb::BoxCollider2D>();
        // Centred on the point, this takes clicks up to 2 units away on either axis. The tests use
        // that: (25.5, -27) hits the point at (25, -28).
        collider->SetSize({4, 4});
        collider->SetIsTrigger(true);
        auto* point = o->AddComponent<TeleportPoint>();
        // The room and the hint are assigned before the point's first frame, which already hides
        // the hint.
        point->currLevel = room;
        point->tipsKey = key;
        return point;
    }
    // Down and up arrive in the same frame, so this is one short press with nothing left held for
    // the next frame.
    void PressE() {
        input->Inject({bb::InputEventType::KeyDown, "e"});
        input->Inject({bb::InputEventType::KeyUp, "e"});
        Step();
    }
    bool MapShown() const { return ui->IsShowMinimap(); }
    bool HintShown(TeleportPoint* point) const { return point->tipsKey->activeSelf(); }
    game::Role& Character() const { return *player->GetComponent<game::Role>(); }
    // Gives null when no object named "minimap-map" is found. PixelOf does not check for that, so
    // call it with the map open.
    game::MiniMapClickDrag* Map() const {
        bb::SceneObject* image = engine->Find("minimap-map");
        return image != nullptr ? image->GetComponent<game::MiniMapClickDrag>() : nullptr;
    }
    // The map texture's pixel that shows the world point `at`.
    bb::Vec2 PixelOf(bb::Vec2 at) const {
        const bb::Vec3 p = Map()->miniMapCam->WorldToScreenPoint({at.x, at.y, 0});
        return {p.x, p.y};
    }
    void Seconds(float s) {
        // Turns seconds into frames of 0.02 s. Adding 0.5 before the cast rounds to the nearest
        // count: 0.3 / 0.02 may come out just under 15 in floating point and would otherwise be
        // cut to 14.
        for (int i = 0; i < static_cast<int>(s / 0.02f + 0.5f); ++i)
            Step();
    }

    bb::InputSystem* input = nullptr;
    game::UIManager* ui = nullptr;
    game::SaveLoadManager* saves = nullptr;
    bb::SceneObject* player = nullptr;
    game::Level* level1 = nullptr;
    game::Level* level2 = nullptr;
};

TEST_F(TeleportPointTest, EOpensAndClosesTheMapOnlyAtAPoint) {
    TeleportPoint* point = MakePoint(level1, {-5, -28});
    // Switched on by hand, so that the first frame has something to hide.
    point->tipsKey->SetActive(true);
    Step();
    EXPECT_FALSE(HintShown(point)) << "hidden on the first frame";
    EXPECT_FALSE(ui->minimapCamera->activeSelf());

    PressE();
    EXPECT_FALSE(MapShown()) << "E away from every point does nothing";
    EXPECT_EQ(Count(bb::LogLevel::Info, "OpenMinimap"), 0);

    // Stands for the character's touch. It shows the hint and lets E work, which did nothing a
    // moment before.
    Character().CheckTag("TeleportPoint", point->object(), false);
    EXPECT_TRUE(HintShown(point));
    PressE();
    EXPECT_TRUE(MapShown());
    EXPECT_TRUE(ui->minimapCamera->activeSelf());
    EXPECT_EQ(Count(bb::LogLevel::Info, "OpenMinimap"), 1);
    PressE();
    EXPECT_FALSE(MapShown());
    EXPECT_FALSE(ui->minimapCamera->activeSelf());
    EXPECT_EQ(Count(bb::LogLevel::Info, "HideMinimap"), 1);
}

TEST_F(TeleportPointTest, AClonesTouchShowsNothingButItsLeavingHidesTheHint) {
    TeleportPoint* point = MakePoint(level1, {-5, -28});
    Step();
    bb::SceneObject* clone = engine->CreateObject("Clone");
    auto* cloneRole = clone->AddComponent<game::PlayerClone>();
    cloneRole->CheckTag("TeleportPoint", point->object(), true);
    EXPECT_FALSE(HintShown(point));
    EXPECT_FALSE(point->canKeyF());

    Character().CheckTag("TeleportPoint", point->object(), false);
    // The clone's leaving clears the same state that the player's touch has just set: the hint
    // goes, canKeyF turns false and E no longer opens the map.
    cloneRole->CheckTagExit("TeleportPoint", point->object(), false); // the clone walks off
    EXPECT_FALSE(HintShown(point)) << "even though the player still stands there";
    EXPECT_FALSE(point->canKeyF());
    PressE();
    EXPECT_FALSE(MapShown());
}

TEST_F(TeleportPointTest, OnAPhoneTheFirstPointToRunTakesTheButtonsPress) {
    bb::Platform::Set(bb::PlatformId::Android);
    auto& touch = gametest::FakeTouchControls::Connect(*engine);
    MakePoint(level1, {-5, -28});
    MakePoint(level2, {25, -28});
    Step();
    // Both points look at this one flag in the same frame. The first to run must clear it, or the
    // second would toggle the map again and it would end up closed.
    touch.touchDown = true;
    Step();
    EXPECT_TRUE(MapShown()) << "one point took it; the other saw none";
    EXPECT_FALSE(touch.touchDown);
    touch.touchDown = true;
    Step();
    EXPECT_FALSE(MapShown());
}

TEST_F(TeleportPointTest, ClickingAPointAsksAndOnlyOKTravelsThereAndSavesBothFiles) {
    TeleportPoint* here = MakePoint(level1, {-5, -28});
    TeleportPoint* there = MakePoint(level2, {25, -28});
    Step();
    Character().CheckTag("TeleportPoint", here->object(), false);
    PressE();
    ASSERT_TRUE(MapShown());
    // Gives the newly opened map a frame of its own before pixels are worked out from its camera.
    Step();
    game::MiniMapClickDrag* map = Map();
    ASSERT_NE(map, nullptr);

    EXPECT_FALSE(map->SelectAt(PixelOf({10, -60}))) << "no point there";
    EXPECT_FALSE(ui->dialogUI->object().activeSelf());

    const bb::Vec3 before = player->transform().position();
    // Position and write count before any choice; cancelling has to leave both as they are.
    const std::uint64_t writes = WritesAsked();
    ASSERT_TRUE(map->SelectAt(PixelOf({25.5f, -27})));
    // Fifteen frames for the dialog to come up. After a choice the test waits 25, so the checks
    // see the state once it has settled.
    Seconds(0.3f);
    EXPECT_TRUE(ui->dialogUI->object().activeSelf());
    EXPECT_EQ(ui->dialogUI->contentText->text, "传送到这个位置？");
    ui->dialogUI->CancelClick();
    Seconds(0.5f);
    EXPECT_TRUE(MapShown()) << "cancelling leaves the map open";
    EXPECT_EQ(player->transform().position().x, before.x);
    EXPECT_EQ(WritesAsked(), writes);

    // Cancelling ended the first request, so the point has to be selected again before OK can
    // travel.
    ASSERT_TRUE(map->SelectAt(PixelOf({25.5f, -27})));
    Seconds(0.3f);
    ui->dialogUI->OkClick();
    Seconds(0.5f);
    EXPECT_FALSE(MapShown());
    EXPECT_FALSE(ui->minimapCamera->activeSelf());
    EXPECT_NEAR(player->transform().position().x, 25, 1e-3);
    EXPECT_EQ(game::LevelManager::Instance()->GetCurrLevel(), level2);
    game::GameData& world = saves->gameData();
    EXPECT_EQ(world.SaveLevel, "Level2");
    // PlayerPosition is kept relative to the player manager, so the point's world position is
    // converted the same way before the two are compared.
    const bb::Vec3 local =
        game::PlayerManager::Instance()->transform().InverseTransformPoint(there->transform().position());
    EXPECT_EQ(world.PlayerPosition, local) << "the respawn position, local to the player manager";
    EXPECT_NE(Saved("dataGame.sav").find("\"SaveLevel\": \"Level2\""), std::string::npos);
    EXPECT_NE(Saved("dataPlayer.sav").find("Level2"), std::string::npos);
}

TEST_F(TeleportPointTest, AShadeHidesOnceItsRoomIsEnteredAndNeverOutsideARoom) {
    // Makes a shade under the given parent. The parent is set before the shade's first frame,
    // because currLevelName comes from the room above it; under an object without a Level the name
    // stays empty.
    auto shadeIn = [&](bb::SceneObject* parent) {
        bb::SceneObject* o = engine->CreateObject("MinimapShade");
        o->SetParent(parent, false);
        return o->AddComponent<game::MinimapShade>();
    };
    game::MinimapShade* room = shadeIn(&level2->object());
    game::MinimapShade* loose = shadeIn(engine->CreateObject("NotARoom"));
    Step(3);
    EXPECT_EQ(room->currLevelName, "Level2");
    EXPECT_TRUE(room->object().activeSelf());
    EXPECT_EQ(loose->currLevelName, "");

    // Lengthens the list of entered rooms without naming this shade's room, so a changed list
    // alone must not hide it.
    saves->playerData().AddEnterLevel("Level9");
    Step();
    EXPECT_TRUE(room->object().activeSelf()) << "another room entered";
    saves->playerData().AddEnterLevel("Level2");
    Step();
    EXPECT_FALSE(room->object().activeSelf());
    EXPECT_TRUE(loose->object().activeSelf()) << "a shade outside a room keeps its empty name and stays";
    EXPECT_EQ(loose->currLevelName, "");
}

// Shades search the entered rooms again when the player data is another record, even one listing
// as many rooms as the last.
TEST_F(TeleportPointTest, AShadeHidesWhenNewPlayerDataListsItsRoom) {
    bb::SceneObject* o = engine->CreateObject("MinimapShade");
    o->SetParent(&level2->object(), false);
    auto* shade = o->AddComponent<game::MinimapShade>();
    // Puts a room in the list for the later search to find, as the result of that search is
    // dereferenced without a check.
    saves->playerData().AddEnterLevel("Level9");
    // The shade has now looked through a list without its room and stayed, so hiding later can
    // only come from the new record.
    Step(3);
    ASSERT_TRUE(o->activeSelf());
    // As many rooms as before, one of them this shade's.
    auto loaded = std::make_shared<game::PlayerData>(saves->playerData());
    std::vector<std::string>& rooms = *loaded->EnterLevels;
    *std::find(rooms.begin(), rooms.end(), "Level9") = "Level2";
    saves->SetPlayerData(loaded);
    Step();
    EXPECT_FALSE(o->activeSelf()) << shade->currLevelName;
}

} // namespace

namespace {

// Adds held and tapped inputs to the teleport fixture, to drive the map without a pointer.
class MapModeTest : public TeleportPointTest {
protected:
    // Keeps the key down for `frames` frames, for panning and walking, then releases it and runs
    // one more frame so the release is taken in before the next input.
    void Hold(const char* key, int frames) {
        input->Inject({bb::InputEventType::KeyDown, key});
        Step(frames);
        input->Inject({bb::InputEventType::KeyUp, key});
        Step();
    }
    // Press and release fall into one frame, so a tap counts once. The event types are passed in
    // so that keys and pad buttons share this helper.
    void Tap(bb::InputEventType down, bb::InputEventType up, const char* name) {
        input->Inject({down, name});
        input->Inject({up, name});
        Step();
    }
    bb::Camera& MapCamera() const { return *Map()->miniMapCam; }
};

TEST_F(MapModeTest, KeysAndThePadDriveTheOpenMapAndTheCharacterStandsStill) {
    TeleportPoint* here = MakePoint(level1, {-5, -28});
    MakePoint(level2, {25, -28});
    Step();
    Character().CheckTag("TeleportPoint", here->object(), false);
    PressE();
    ASSERT_TRUE(MapShown());
    Step();
    float x = player->transform().position().x;

    // Each press changes the size by 5: 75 to 70 with "=", 65 with the right shoulder button, and
    // back to 70 with "-".
    Tap(bb::InputEventType::KeyDown, bb::InputEventType::KeyUp, "=");
    EXPECT_FLOAT_EQ(MapCamera().orthographicSize, 70);
    Tap(bb::InputEventType::PadButtonDown, bb::InputEventType::PadButtonUp, "rightshoulder");
    EXPECT_FLOAT_EQ(MapCamera().orthographicSize, 65);
    Tap(bb::InputEventType::KeyDown, bb::InputEventType::KeyUp, "-");
    EXPECT_FLOAT_EQ(MapCamera().orthographicSize, 70);
    // Twenty presses would take 70 down to -30, but the zoom stops at 10 after twelve.
    for (int i = 0; i < 20; ++i)
        Tap(bb::InputEventType::KeyDown, bb::InputEventType::KeyUp, "=");
    EXPECT_FLOAT_EQ(MapCamera().orthographicSize, 10);

    const bb::Vec3 before = MapCamera().transform().position();
    // Panning is tested at size 10 because the widest zoom leaves the camera no room to move.
    Hold("right", 10);
    Hold("up", 10);
    EXPECT_GT(MapCamera().transform().position().x, before.x) << "the arrows pan";
    EXPECT_GT(MapCamera().transform().position().y, before.y);
    EXPECT_NEAR(player->transform().position().x, x, 1e-4) << "the character does not walk";

    // Bring Level2's point under the cursor in the middle, then Enter.
    MapCamera().transform().SetPosition({25, -27, -10});
    // The view's middle is now (25, -27), inside the point's collider, which spans y from -30 to
    // -26, so Enter selects the point and the dialog asks.
    Tap(bb::InputEventType::KeyDown, bb::InputEventType::KeyUp, "return");
    Seconds(0.3f);
    ASSERT_TRUE(ui->dialogUI->object().activeSelf());
    ui->dialogUI->CancelClick();
    // Waits for the dialog to go, so that the B press below meets the open map alone.
    Seconds(0.5f);
    EXPECT_TRUE(MapShown());

    Tap(bb::InputEventType::PadButtonDown, bb::InputEventType::PadButtonUp, "b");
    EXPECT_FALSE(MapShown()) << "B closes the map";
    EXPECT_FALSE(ui->minimapCamera->activeSelf());
    // Read again just before walking, so the distance checked is what these 20 frames add with the
    // map closed.
    x = player->transform().position().x;
    Hold("right", 20);
    EXPECT_GT(player->transform().position().x, x + 0.5f) << "and the character walks again";
}

} // namespace
