#pragma once
// PlayerWorld: a GameTest with a small world built in code: the standard systems of a headless run,
// a floor on the "Ground" layer, the game and save managers, and a player manager with its
// character (rigid body, collider, skeleton, animation, movement, Player), tuned like the game's.

#include "engine/animation/SkeletonAnimation.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/systems/StandardSystems.h"
#include "game/framework/GameManager.h"
#include "game/persistence/SaveLoadManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerAnimation.h"
#include "game/player/PlayerClone.h"
#include "game/player/PlayerManager.h"
#include "game/player/PlayerMovement.h"
#include "game/support/GameTest.h"

namespace gametest {

class PlayerWorld : public GameTest {
protected:
    // The engine with the standard systems, the managers, a floor whose top is y = 0, and the
    // character at `start` (local to the player manager at the origin).
    void MakeWorld(bb::Vec3 start = {0, 0, 0}) {
        bb::Engine& e = MakeEngine(nullptr, Systems::Standard);
        input = e.GetSystem<bb::InputSystem>();
        e.CreateObject("GameManager")->AddComponent<game::GameManager>();
        saves = e.CreateObject("SaveLoadManager")->AddComponent<game::SaveLoadManager>();
        MakeBox("Floor", {0, -0.5f}, {40, 1}, "Ground");
        bb::SceneObject* managerObject = e.CreateObject("PlayerManager");
        manager = managerObject->AddComponent<game::PlayerManager>();
        player = MakeCharacter("Player", managerObject, start);
        manager->player = player->GetComponent<game::Player>();
    }

    // A character body like the game's; with `clone` it carries PlayerClone instead of Player.
    bb::SceneObject* MakeCharacter(const std::string& name, bb::SceneObject* parent, bb::Vec3 at,
                                   bool clone = false) {
        bb::SceneObject* o = engine->CreateObject(name);
        o->SetParent(parent, false);
        o->SetLayer(bb::LayerMask::NameToLayer(clone ? "Clone" : "Player"));
        o->transform().SetLocalPosition(at);
        o->AddComponent<bb::RigidBody2D>();
        auto* collider = o->AddComponent<bb::BoxCollider2D>();
        collider->SetSize({0.55f, 0.95f});
        collider->SetOffset({0, 0.475f});
        collider->SetFriction(0);
        auto* skeleton = o->AddComponent<bb::SkeletonAnimation>();
        skeleton->skeletonData = "player";
        auto* animation = o->AddComponent<game::PlayerAnimation>();
        for (auto [field, name2] : {std::pair{&animation->idle, "idel"},
                                    {&animation->walk, "walk"},
                                    {&animation->die, "die1"},
                                    {&animation->teleportFail, "D"},
                                    {&animation->bug, "bug"}}) {
            *field = {name2, name2};
        }
        auto* movement = o->AddComponent<game::PlayerMovement>();
        movement->speed = 6;
        movement->speedJump = 6;
        movement->footOffset = 0.22f;
        movement->groundDistance = 0.08f;
        movement->groundLayer = bb::LayerMask::GetMask({"Ground"});
        movement->jumpHeight = 2.5f;
        movement->gravity = -20;
        if (clone) {
            o->AddComponent<game::PlayerClone>();
        } else {
            o->AddComponent<game::Player>();
        }
        return o;
    }

    bb::SceneObject* MakeBox(const std::string& name, bb::Vec2 centre, bb::Vec2 size, const char* layer,
                             bool trigger = false, const std::string& tag = "Untagged") {
        bb::SceneObject* o = engine->CreateObject(name);
        o->SetLayer(bb::LayerMask::NameToLayer(layer));
        o->SetTag(tag);
        o->transform().SetLocalPosition({centre.x, centre.y, 0});
        auto* c = o->AddComponent<bb::BoxCollider2D>();
        c->SetSize(size);
        c->SetIsTrigger(trigger);
        return o;
    }

    void Press(const std::string& key) { input->Inject({bb::InputEventType::KeyDown, key}); }
    void Release(const std::string& key) { input->Inject({bb::InputEventType::KeyUp, key}); }
    void Stick(float x) { input->Inject({bb::InputEventType::PadAxis, "leftx", x}); }

    game::PlayerMovement& Movement(bb::SceneObject* o = nullptr) const {
        return *(o ? o : player)->GetComponent<game::PlayerMovement>();
    }
    game::Role& RoleOf(bb::SceneObject* o = nullptr) const {
        return *(o ? o : player)->GetComponent<game::Role>();
    }
    bb::RigidBody2D& Body(bb::SceneObject* o = nullptr) const {
        return *(o ? o : player)->GetComponent<bb::RigidBody2D>();
    }
    // Starts a game as the menu does: the flag, then the start-game event.
    void StartGame() {
        game::GameManager::Instance()->IsStartGame = true;
        game::EventHandler::CallStartGameEvent();
    }

    bb::InputSystem* input = nullptr;
    game::SaveLoadManager* saves = nullptr;
    game::PlayerManager* manager = nullptr;
    bb::SceneObject* player = nullptr;
};

} // namespace gametest
