// One room of a platformer: 400 static boxes, 5 dynamic walkers, 20 triggers and 10 ray casts per
// step. Prices our fixed step (engine frame with the PhysicsSystem, components and contact
// delivery) against a bare Box2D world holding the same bodies and casting the same rays.
// Target: ours at most 1.3x the bare step, measured in the same run ("Ratio" below). The bare world
// gives each static box a body; ours puts the boxes that stay put on a few shared bodies, so it can
// come in under the bare step.

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RigidBody2D.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>
#include <chrono>
#include <memory>
#include <vector>

namespace {

constexpr float kStep = 0.02f;
constexpr float kWalkSpeed = 3;
constexpr int kTurnEvery = 100; // steps between a walker's turns
constexpr float kRayLength = 0.6f;
constexpr float kFootOffset = 0.4f;

struct Tile {
    bb::Vec2 center, size;
    bool trigger = false;
};

// 400 solid tiles (floor, ceiling, platforms) and 20 trigger columns along the floor.
std::vector<Tile> RoomTiles() {
    std::vector<Tile> tiles;
    for (int x = 0; x < 200; ++x)
        tiles.push_back({{float(x), 0}, {1, 1}});
    for (int x = 0; x < 100; ++x)
        tiles.push_back({{float(2 * x), 12}, {1, 1}});
    for (int x = 0; x < 100; ++x)
        tiles.push_back({{float(2 * x) + 0.5f, x % 2 ? 4.0f : 8.0f}, {1, 0.5f}});
    for (int i = 0; i < 20; ++i)
        tiles.push_back({{10.0f * i + 5, 1.5f}, {1, 2}, true});
    return tiles;
}

std::vector<bb::Vec2> WalkerStarts() {
    return {{20, 1}, {60, 1}, {100, 1}, {140, 1}, {180, 1}};
}

float WalkSpeed(int step, int walker) {
    return ((step / kTurnEvery + walker) % 2 ? -1.0f : 1.0f) * kWalkSpeed;
}

// ---- bare Box2D --------------------------------------------------------------------------------

struct ClosestHit : b2RayCastCallback {
    b2Fixture* hit = nullptr;
    float ReportFixture(b2Fixture* f, const b2Vec2&, const b2Vec2&, float fraction) override {
        hit = f;
        return fraction;
    }
};

class BareRoom {
public:
    BareRoom() : m_world({0, -9.81f}) {
        m_world.SetAllowSleeping(false);
        for (const Tile& t : RoomTiles()) {
            b2BodyDef def;
            def.position.Set(t.center.x, t.center.y);
            b2PolygonShape box;
            box.SetAsBox(t.size.x / 2, t.size.y / 2);
            b2FixtureDef fd;
            fd.shape = &box;
            fd.isSensor = t.trigger;
            m_world.CreateBody(&def)->CreateFixture(&fd);
        }
        for (bb::Vec2 p : WalkerStarts()) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.fixedRotation = true;
            def.position.Set(p.x, p.y);
            b2PolygonShape box;
            box.SetAsBox(0.45f, 0.45f);
            b2FixtureDef fd;
            fd.shape = &box;
            fd.density = 1;
            fd.friction = 0.4f;
            m_walkers.push_back(m_world.CreateBody(&def));
            m_walkers.back()->CreateFixture(&fd);
        }
    }

    void Step() {
        for (std::size_t i = 0; i < m_walkers.size(); ++i) {
            b2Body* w = m_walkers[i];
            w->SetLinearVelocity({WalkSpeed(m_step, int(i)), w->GetLinearVelocity().y});
            for (float side : {-kFootOffset, kFootOffset}) {
                const b2Vec2 from = w->GetPosition() + b2Vec2(side, -0.4f);
                ClosestHit hit;
                m_world.RayCast(&hit, from, from + b2Vec2(0, -kRayLength));
                m_grounded += hit.hit != nullptr;
            }
        }
        m_world.Step(kStep, 8, 3);
        ++m_step;
    }
    int grounded() const { return m_grounded; }

private:
    b2World m_world;
    std::vector<b2Body*> m_walkers;
    int m_step = 0;
    int m_grounded = 0;
};

// ---- through the engine ------------------------------------------------------------------------

// Walks like the movement component: sets its velocity and casts two ground rays every step.
class Walker : public bb::Component {
    BB_COMPONENT(Walker)
public:
    int index = 0;
    int step = 0;
    int grounded = 0;
    int triggers = 0;

protected:
    void FixedUpdate() override {
        auto* rb = GetComponent<bb::RigidBody2D>();
        rb->SetVelocity({WalkSpeed(step++, index), rb->velocity().y});
        const bb::Vec2 at = transform().position().xy();
        for (float side : {-kFootOffset, kFootOffset}) {
            const bb::Vec2 from = at + bb::Vec2(side, -0.4f);
            grounded += bool(bb::Physics2D::Raycast(from, {0, -1}, kRayLength, bb::LayerMask::All()));
        }
    }
    void OnTriggerEnter2D(bb::BoxCollider2D&) override { ++triggers; }
    void OnTriggerExit2D(bb::BoxCollider2D&) override { ++triggers; }
};
BB_REGISTER_COMPONENT(Walker)

class EngineRoom {
public:
    EngineRoom() {
        m_engine.AddSystem(std::make_unique<bb::PhysicsSystem>()).SetGravity({0, -9.81f});
        for (const Tile& t : RoomTiles()) {
            bb::SceneObject* o = m_engine.CreateObject(t.trigger ? "trigger" : "tile");
            o->transform().SetPosition({t.center.x, t.center.y, 0});
            auto* c = o->AddComponent<bb::BoxCollider2D>();
            c->SetSize(t.size);
            c->SetIsTrigger(t.trigger);
        }
        int index = 0;
        for (bb::Vec2 p : WalkerStarts()) {
            bb::SceneObject* o = m_engine.CreateObject("walker");
            o->transform().SetPosition({p.x, p.y, 0});
            o->AddComponent<bb::RigidBody2D>();
            o->AddComponent<bb::BoxCollider2D>()->SetSize({0.9f, 0.9f});
            m_walkers.push_back(o->AddComponent<Walker>());
            m_walkers.back()->index = index++;
        }
    }
    // One frame holding exactly one fixed step.
    void Step() { m_engine.Step(kStep); }
    int grounded() const {
        int n = 0;
        for (const Walker* w : m_walkers)
            n += w->grounded;
        return n;
    }
    int triggers() const {
        int n = 0;
        for (const Walker* w : m_walkers)
            n += w->triggers;
        return n;
    }
    bb::PhysicsSystem& physics() { return *m_engine.GetSystem<bb::PhysicsSystem>(); }

private:
    bb::Engine m_engine;
    std::vector<Walker*> m_walkers;
};

constexpr int kSettleSteps = 50;

void BareBox2DStep(benchmark::State& state) {
    BareRoom room;
    for (int i = 0; i < kSettleSteps; ++i)
        room.Step();
    for (auto _ : state)
        room.Step();
    state.counters["grounded"] = room.grounded();
}
BENCHMARK(BareBox2DStep)->Unit(benchmark::kMicrosecond);

void EngineFixedStep(benchmark::State& state) {
    EngineRoom room;
    for (int i = 0; i < kSettleSteps; ++i)
        room.Step();
    for (auto _ : state)
        room.Step();
    state.counters["grounded"] = room.grounded();
    state.counters["triggerEvents"] = room.triggers();
    state.counters["bodies"] = double(room.physics().bodyCount());
    state.counters["colliders"] = double(room.physics().colliderCount());
}
BENCHMARK(EngineFixedStep)->Unit(benchmark::kMicrosecond);

// Both, step for step in turn, so that machine noise hits them alike. The reported time is ours;
// the counters give both means (microseconds) and their ratio.
void Ratio(benchmark::State& state) {
    BareRoom bare;
    EngineRoom ours;
    for (int i = 0; i < kSettleSteps; ++i) {
        bare.Step();
        ours.Step();
    }
    using Clock = std::chrono::steady_clock;
    double bareSeconds = 0, ourSeconds = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        bare.Step();
        const auto t1 = Clock::now();
        ours.Step();
        const auto t2 = Clock::now();
        bareSeconds += std::chrono::duration<double>(t1 - t0).count();
        const double our = std::chrono::duration<double>(t2 - t1).count();
        ourSeconds += our;
        state.SetIterationTime(our);
    }
    const double n = double(state.iterations());
    state.counters["bare_us"] = bareSeconds / n * 1e6;
    state.counters["ours_us"] = ourSeconds / n * 1e6;
    state.counters["ratio"] = ourSeconds / bareSeconds;
    state.counters["target"] = 1.3;
    state.counters["sameGround"] = bare.grounded() == ours.grounded();
}
BENCHMARK(Ratio)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(2.0);

} // namespace

BENCHMARK_MAIN();
