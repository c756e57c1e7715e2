/*
 * Checks a particle emitter's births, deaths, cap, coordinate space and drawing by stepping it by
 * hand, so that counts and sizes can be worked out in advance. Emitters start with rate 10,
 * lifetime 1 and no velocity, and a test changes what it needs. Drawing is read back from the
 * calls the null device recorded for a rendered frame.
 */
#include "RenderFixture.h"
#include "engine/render/ParticleSystem.h"

using namespace bb;
using rendertest::RenderWorld;

namespace {

class Particles : public RenderWorld {
protected:
    ParticleSystem* Emitter(Vec2 at = {0, 0}) {
        SceneObject* o = engine->CreateObject("Emitter");
        o->transform().SetPosition({at.x, at.y, 0});
        auto* p = o->AddComponent<ParticleSystem>();
        p->rate = 10;
        p->lifetime = 1;
        p->velocity = {0, 0};
        return p;
    }
    // Simulates `seconds` in steps of 0.05 s.
    static void Run(ParticleSystem* p, float seconds) {
        // Adding 0.5 before the cast rounds to the nearest step count, so a quotient just under a
        // whole number, such as 10.9999 for 0.55 s, still gives 11 steps.
        for (int i = 0; i < static_cast<int>(seconds / 0.05f + 0.5f); ++i)
            p->Simulate(0.05f);
    }
    std::vector<NullRenderDevice::Call> Quads() const {
        std::vector<NullRenderDevice::Call> out;
        for (const auto& c : null->calls()) {
            if (c.kind == NullRenderDevice::Call::Kind::Geometry) out.push_back(c);
        }
        return out;
    }
};

TEST_F(Particles, BirthsFollowTheRateLiveTheirLifetimeStopAtTheCapAndEndOnStopOrClear) {
    ParticleSystem* p = Emitter();
    Run(p, 1);
    EXPECT_EQ(p->particleCount(), 0) << "nothing before Play";
    p->Play();
    Run(p, 0.5f);
    EXPECT_EQ(p->particleCount(), 5);
    Run(p, 2);
    EXPECT_EQ(p->particleCount(), 10) << "a steady state: rate x lifetime";
    // The 1.5 s that follow outlast the lifetime of 1 s, so the ten older particles are gone by
    // the check and only births made under the cap are left.
    p->maxParticles = 4;
    Run(p, 1.5f);
    EXPECT_EQ(p->particleCount(), 4) << "births past the cap are dropped";
    p->maxParticles = 100;
    Run(p, 1);
    p->Stop();
    EXPECT_FALSE(p->isEmitting());
    Run(p, 0.5f);
    EXPECT_GT(p->particleCount(), 0) << "the live ones live out their time";
    Run(p, 0.55f);
    EXPECT_EQ(p->particleCount(), 0);
    p->Play();
    p->Emit(7);
    EXPECT_EQ(p->particleCount(), 7);
    p->Clear();
    EXPECT_EQ(p->particleCount(), 0);
}

TEST_F(Particles, WorldSpaceParticlesStayWhereTheyWereBornAndLocalOnesMoveWithTheObject) {
    for (const bool world : {true, false}) {
        SCOPED_TRACE(world ? "world" : "local");
        ParticleSystem* p = Emitter({2, 0});
        p->worldSpace = world;
        // Equal sizes and no velocity keep the three particles on one spot, so the centre of the
        // bounds is that spot: x 2 if it stayed, 10 if it moved along.
        p->startSize = p->endSize = 0.2f;
        p->Emit(3);
        p->transform().SetPosition({10, 0, 0});
        Rect bounds;
        ASSERT_TRUE(p->GetWorldBounds(bounds));
        EXPECT_NEAR(bounds.x + bounds.width / 2, world ? 2 : 10, 1e-4f);
        engine->Destroy(&p->object());
        engine->Step(0.02);
    }
}

TEST_F(Particles, LiveParticlesAreQuadsInOneBatchThatMoveGrowAndFadeOverTheirLife) {
    UseNullDevice();
    MainCamera();
    ParticleSystem* p = Emitter();
    p->velocity = {2, 0};
    p->startSize = 0.2f;
    p->endSize = 0.6f;
    p->startColor = {1, 1, 1, 1};
    p->endColor = {1, 1, 1, 0};
    p->additive = true;
    p->Emit(1);
    // Half of the 1 s life: the size is 0.2 + 0.5 x 0.4 = 0.4 units or 24 pixels, the way
    // travelled 2 x 0.5 = 1 unit, the alpha 255 / 2, about 128.
    p->Simulate(0.5f);
    render->RenderFrame(*engine);
    const auto quads = Quads();
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].vertexCount, 4);
    EXPECT_EQ(quads[0].blend, BlendMode::Additive);
    EXPECT_NEAR(quads[0].destination.width, 0.4f * 60, 1) << "half-way between the sizes, 60 px a unit";
    EXPECT_NEAR(quads[0].destination.x + quads[0].destination.width / 2, 640 + 60, 1) << "1 unit right";
    EXPECT_NEAR(quads[0].color.a, 128, 2) << "half faded";

    p->Emit(2);
    render->RenderFrame(*engine);
    ASSERT_EQ(Quads().size(), 1u) << "one batch";
    EXPECT_EQ(Quads()[0].vertexCount, 12);
}

} // namespace
