#pragma once
// HudFixture: the game's persistent scene (menu up) with the standard systems of a headless run; helpers to
// start play with abilities and plugins, to tap keys and to find the HUD's parts.

#include "engine/core/SceneObject.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/DesktopHost.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/Platform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/abilities/Ability.h"
#include "game/abilities/CharacterAbilities.h"
#include "game/player/PlayerManager.h"
#include "game/support/FakeTouchControls.h"
#include "game/support/GameTest.h"
#include "game/ui/MainDragBtnUI.h"
#include "game/ui/MainDragBtnUIIcon.h"
#include "game/ui/MainUI.h"
#include "game/ui/UIManager.h"

#include <memory>
#include <string>

namespace gametest {

class HudFixture : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        bb::Platform::Set(bb::PlatformId::Desktop);
    }
    void TearDown() override {
        bb::Platform::Set(bb::PlatformId::Desktop);
        GameTest::TearDown();
    }

    void Load() {
        bb::Engine& e = MakeEngine(nullptr, Systems::Standard);
        input = e.GetSystem<bb::InputSystem>();
        events = e.GetSystem<bb::EventSystem>();
        ASSERT_TRUE(e.LoadPersistentScene("Persistent"));
        Step(3);
        ui = game::UIManager::Instance();
        ASSERT_NE(ui, nullptr);
        hud = dynamic_cast<game::MainUI*>(ui->mainUI.get());
        ASSERT_NE(hud, nullptr) << "the UI manager's mainUI is the HUD";
        touch = &FakeTouchControls::Connect(e);
    }
    // A new game as it looks with the teleport and clone abilities and both plugins collected.
    void Play() {
        Load();
        menu()->StartClick(); // a new game: the chapter loads, the HUD comes up
        Step(5);
        auto* players = game::PlayerManager::Instance();
        for (game::AbilityType type : {game::AbilityType::Teleport, game::AbilityType::Clone})
            players->LearnAbility(
                std::make_shared<game::AbilityData>(type, game::AbilityVoluntaryStatus::Passive), true);
        ui->ShowPluginBtnIcon(game::PluginType::Active);
        ui->ShowPluginBtnIcon(game::PluginType::Restraining);
        Step(2);
    }

    void Tap(const char* key, int settle = 2) {
        input->Inject({bb::InputEventType::KeyDown, key});
        Step();
        input->Inject({bb::InputEventType::KeyUp, key});
        Step(settle);
    }

    // A UI object by name, active or not.
    bb::SceneObject* Find(const char* id) const {
        for (bb::RectTransform* rect : engine->FindObjectsOfType<bb::RectTransform>(true)) {
            if (rect->object().name() == id) return &rect->object();
        }
        return engine->Find(id);
    }
    bool Shown(const char* id) const {
        bb::SceneObject* o = Find(id);
        return o != nullptr && o->activeInHierarchy();
    }
    bb::SceneObject* Object(const char* id) const {
        bb::SceneObject* o = Find(id);
        EXPECT_NE(o, nullptr) << id;
        return o;
    }
    game::MenuUI* menu() const { return Object("MenuUI")->GetComponent<game::MenuUI>(); }
    game::MainDragBtnUIIcon* Icon(const char* id) const {
        bb::SceneObject* o = Object(id);
        return o != nullptr ? o->GetComponent<game::MainDragBtnUIIcon>() : nullptr;
    }
    bb::Vec2 Centre(const char* id) const {
        return bb::RectTransformUtility::ScreenRect(*Object(id)->GetComponent<bb::RectTransform>()).center();
    }
    game::AbilityVoluntaryStatus StatusOf(game::AbilityType type) const {
        auto* players = game::PlayerManager::Instance();
        game::Ability* a = game::CharacterAbilities::Find(players->player->object(), type);
        return a != nullptr ? a->voluntaryStatus : game::AbilityVoluntaryStatus::Passive;
    }
    // The pointer's drag of an icon, released at `at` (screen pixels).
    void Drag(const char* iconId, bb::Vec2 at) {
        game::MainDragBtnUIIcon* icon = Icon(iconId);
        bb::PointerEventData event;
        event.position = Centre(iconId);
        icon->OnPointerDown(event);
        event.position = at;
        icon->OnDrag(event);
        icon->OnPointerUp(event);
    }

    bb::InputSystem* input = nullptr;
    bb::EventSystem* events = nullptr;
    game::UIManager* ui = nullptr;
    game::MainUI* hud = nullptr;
    FakeTouchControls* touch = nullptr;
};

} // namespace gametest
