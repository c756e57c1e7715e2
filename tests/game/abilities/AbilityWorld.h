#pragma once
// AbilityWorld: the player world with a main camera over it (16:9 screen, orthographic size 6,
// centred on the origin: x from -10.67 to 10.67, y from -6 to 6), the three abilities on the
// character before its first frame, and a ring for each (SpriteRenderer + CircleCountdown with
// the radial fill material). Learn() enables one as the player manager does after a load.

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "game/abilities/AbilityInput.h"
#include "game/abilities/CloneAbility.h"
#include "game/abilities/ScaleAbility.h"
#include "game/abilities/TeleportAbility.h"
#include "game/support/PlayerWorld.h"

namespace abilitytest {

class AbilityWorld : public gametest::PlayerWorld {
protected:
    void SetUp() override {
        PlayerWorld::SetUp();
        game::AbilityInput::Reset();
    }
    void TearDown() override {
        game::AbilityInput::Reset();
        PlayerWorld::TearDown();
    }

    void Begin(bb::Vec3 start = {0, 0, 0}) {
        MakeWorld();
        bb::SceneObject* cam = engine->CreateObject("MainCamera");
        cam->SetTag("MainCamera");
        cam->transform().SetPosition({0, 0, -10});
        camera = cam->AddComponent<bb::Camera>();
        teleport = player->AddComponent<game::TeleportAbility>();
        clone = player->AddComponent<game::CloneAbility>();
        scale = player->AddComponent<game::ScaleAbility>();
        teleport->circleCountdown = MakeRing("TeleportRing");
        clone->circleCountdown = MakeRing("CloneRing");
        scale->circleCountdown = MakeRing("ScaleRing");
        Step();      // the character's first frame disables the abilities
        StartGame(); // the save manager places the character at the saved (0, 0, 0)
        player->transform().SetLocalPosition(start);
    }

    game::CircleCountdown* MakeRing(const std::string& name) {
        bb::SceneObject* o = engine->CreateObject(name);
        o->SetActive(false);
        o->AddComponent<bb::SpriteRenderer>();
        auto* ring = o->AddComponent<game::CircleCountdown>();
        ring->countdownMat = bb::Material::Create("RadialFill", name);
        o->SetActive(true);
        return ring;
    }

    void Learn(game::AbilityType type,
               game::AbilityVoluntaryStatus mode = game::AbilityVoluntaryStatus::Passive) {
        manager->LearnAbility(std::make_shared<game::AbilityData>(type, mode), true);
    }

    // One frame with F pressed in it (released after).
    void PressF() {
        Press("f");
        Step();
        Release("f");
    }

    bb::Vec3 Pos(bb::SceneObject* o = nullptr) const { return (o ? o : player)->transform().position(); }
    std::string Anim() const { return player->GetComponent<game::PlayerAnimation>()->currentState; }

    bb::Camera* camera = nullptr;
    game::TeleportAbility* teleport = nullptr;
    game::CloneAbility* clone = nullptr;
    game::ScaleAbility* scale = nullptr;
};

} // namespace abilitytest
