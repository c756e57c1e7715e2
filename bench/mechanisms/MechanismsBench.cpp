// One frame of the chapter, headless, the character standing in Level1 with three live clones:
// as the room is, and with 8 pressure plates, 4 prohibited areas, 4 authority tokens trailing the
// character and its clones, and 3 of the tokens' particle trails emitting (100 particles each).
// Both run in one process, so their figures compare directly (the goal: at most 15 us more).
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/ParticleSystem.h"
#include "game/abilities/CloneAbility.h"
#include "game/mechanisms/PressurePlate.h"
#include "game/mechanisms/ProhibitedArea.h"
#include "game/mechanisms/ProhibitedAuthority.h"
#include "game/player/PlayerClone.h"
#include "game/player/PlayerManager.h"
#include "support/HeadlessGame.h"

#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace {

using benchgame::kDt;
constexpr int kClones = 3, kPlates = 8, kAreas = 4, kEmitters = 3, kParticlesEach = 100;

// The clone ability passive, clones made quickly until three are alive; they then live on.
std::vector<game::Role*> MakeThreeClones(bb::Engine& engine, bb::SceneObject& player) {
    game::PlayerManager::Instance()->LearnAbility(
        std::make_shared<game::AbilityData>(game::AbilityType::Clone, game::AbilityVoluntaryStatus::Passive),
        true);
    auto* clone = player.GetComponent<game::CloneAbility>();
    clone->cooldown = 0.1f;
    clone->abilityDuration = 1e9f;
    for (int i = 0; i < 600 && engine.FindObjectsOfType<game::PlayerClone>().size() < kClones; ++i)
        engine.Step(kDt);
    clone->cooldown = 1e9f;
    std::vector<game::Role*> roles{player.GetComponent<game::Role>()};
    for (game::PlayerClone* c : engine.FindObjectsOfType<game::PlayerClone>())
        roles.push_back(c);
    return roles;
}

bb::SceneObject* Box(bb::Engine& engine, const std::string& name, bb::Vec2 at, bb::Vec2 size,
                     const char* layer, bool trigger) {
    bb::SceneObject* o = engine.CreateObject(name);
    o->SetLayer(bb::LayerMask::NameToLayer(layer));
    o->transform().SetPosition({at.x, at.y, 0});
    auto* c = o->AddComponent<bb::BoxCollider2D>();
    c->SetSize(size);
    c->SetIsTrigger(trigger);
    return o;
}

// The mechanisms, up in Level1's air where no one touches them, and the tokens handed out.
void AddMechanisms(bb::Engine& engine, const std::vector<game::Role*>& roles) {
    for (int i = 0; i < kPlates; ++i) {
        bb::SceneObject* o = Box(engine, "PressurePlate", {-8.0f + 2.2f * i, -19}, {2, 0.3f}, "Trap", false);
        auto* plate = o->AddComponent<game::PressurePlate>();
        for (auto* look : {&plate->all, &plate->half, &plate->noMore}) {
            bb::SceneObject* child = engine.CreateObject("look");
            child->SetParent(o, false);
            *look = child;
        }
    }
    for (int i = 0; i < kAreas; ++i) {
        bb::SceneObject* o =
            Box(engine, "ProhibitedArea", {-8.0f + 4.0f * i, -21}, {0.6f, 1}, "Ground", false);
        auto* area = o->AddComponent<game::ProhibitedArea>();
        area->prohibitedAreaType = i % 2 ? game::ProhibitedAreaType::Delay : game::ProhibitedAreaType::Close;
    }
    std::vector<game::ProhibitedAuthority*> tokens;
    for (std::size_t i = 0; i < roles.size(); ++i) {
        bb::SceneObject* o = Box(engine, "ProhibitedAuthority", {6.0f + static_cast<float>(i), -17},
                                 {0.4f, 0.4f}, "Trigger", true);
        if (static_cast<int>(i) < kEmitters) {
            auto* trail = o->AddComponent<bb::ParticleSystem>();
            trail->rate = 2.0f * kParticlesEach; // held at the cap
            trail->lifetime = 1;
            trail->maxParticles = kParticlesEach;
            trail->spread = 90;
        }
        tokens.push_back(o->AddComponent<game::ProhibitedAuthority>());
    }
    engine.Step(kDt); // their first frames
    for (std::size_t i = 0; i < tokens.size() && i < roles.size(); ++i)
        tokens[i]->Give(*roles[i]);
    for (int i = 0; i < 90; ++i) // the trails fill up
        engine.Step(kDt);
}

void BM_RoomFrameWithoutMechanisms(benchmark::State& state) {
    benchgame::FreshInstall("bugbound-bench-mechanisms-none");
    bb::Engine engine;
    bb::SceneObject* player = benchgame::StartNewGame(engine, state);
    if (player == nullptr) return;
    if (MakeThreeClones(engine, *player).size() != kClones + 1) {
        state.SkipWithError("the clones did not come");
        return;
    }
    for (auto _ : state)
        engine.Step(kDt);
    engine.Quit();
}
BENCHMARK(BM_RoomFrameWithoutMechanisms)->Unit(benchmark::kMicrosecond);

// state.range(0): 1 with the trails emitting, 0 with them stopped (the particles' share).
void BM_RoomFrameWithMechanisms(benchmark::State& state) {
    benchgame::FreshInstall("bugbound-bench-mechanisms-all");
    bb::Engine engine;
    bb::SceneObject* player = benchgame::StartNewGame(engine, state);
    if (player == nullptr) return;
    const std::vector<game::Role*> roles = MakeThreeClones(engine, *player);
    if (roles.size() != kClones + 1) {
        state.SkipWithError("the clones did not come");
        return;
    }
    AddMechanisms(engine, roles);
    if (state.range(0) == 0) {
        for (auto* p : engine.FindObjectsOfType<bb::ParticleSystem>()) {
            p->Stop();
            p->Clear();
        }
    }
    for (auto _ : state)
        engine.Step(kDt);
    int particles = 0, carried = 0;
    for (auto* p : engine.FindObjectsOfType<bb::ParticleSystem>())
        particles += p->particleCount();
    for (game::Role* r : roles)
        carried += r->prohibitedAuthority() != nullptr;
    state.counters["particles"] = particles;
    state.counters["tokensCarried"] = carried;
    // The chapter's own (Level7, Level8) included.
    state.counters["plates"] = static_cast<double>(engine.FindObjectsOfType<game::PressurePlate>().size());
    state.counters["areas"] = static_cast<double>(engine.FindObjectsOfType<game::ProhibitedArea>().size());
    engine.Quit();
}
BENCHMARK(BM_RoomFrameWithMechanisms)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
