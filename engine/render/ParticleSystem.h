#pragma once
// ParticleSystem: an emitter on a scene object. While emitting it gives birth to `rate` particles a
// second at the object's position; each lives `lifetime` seconds of game time, moves at its birth
// velocity (`velocity` turned by up to half of `spread` either way) plus `acceleration`, and
// fades from the start to the end size and colour. In world space the live particles stay where
// they were born when the object moves (a trail); in local space they move with it.
//
// Particles live in one array that takes `maxParticles` at the first birth: no allocation per
// particle, and births past the cap are dropped. Each is a textured quad (a soft disc unless
// `texture` is set), the emitter's quads drawn as one batch, additively when `additive` is set.

#include "engine/core/Codec.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace bb {

class ParticleSystem : public Renderer {
    BB_COMPONENT(ParticleSystem)
public:
    bool playOnAwake = false;
    float rate = 20;                        // births per second while emitting
    float lifetime = 1;                     // seconds of game time
    Vec2 velocity{0, 1};                    // units/s at birth
    float spread = 0;                       // degrees: the birth direction varies within +-spread/2
    Vec2 acceleration;                      // units/s^2
    float startSize = 0.2f, endSize = 0.2f; // world units across, over the life
    Color startColor;
    Color endColor{1, 1, 1, 0};
    bool worldSpace = true;
    int maxParticles = 100; // live particles at most
    bool additive = false;
    std::shared_ptr<Texture> texture; // null: a soft disc

    // Starts emitting (births begin with the next update).
    void Play();
    // Stops emitting; the live particles live out their time.
    void Stop();
    // Removes every live particle (emitting or not).
    void Clear();
    // Gives birth to `count` particles at once (within the cap).
    void Emit(int count);
    bool isEmitting() const { return m_emitting; }
    int particleCount() const { return static_cast<int>(m_particles.size()); }
    // Moves the particles on by `dt` seconds and makes this stretch's births; Update calls it with
    // the frame's game time.
    void Simulate(float dt);

    void Draw(DrawList& list) override;
    bool GetWorldBounds(Rect& out) const override;

    static void Describe(TypeInfo<ParticleSystem>& t);

protected:
    void Awake() override;
    void Update() override;

private:
    struct Particle {
        Vec2 position; // world, or local to the object
        Vec2 velocity;
        float age;
    };
    void Birth();
    // The quads and their bounds from the live particles.
    void RebuildBatch() const;
    float NextUnit(); // 0..1, from this emitter's own generator (the game's stays untouched)

    std::vector<Particle> m_particles; // capacity maxParticles from the first birth on
    // The batch drawn: rebuilt once after each change, shared by the cameras of a frame.
    mutable std::vector<Vertex> m_vertices;
    mutable std::vector<int> m_indices;
    mutable Rect m_bounds;
    mutable bool m_batchDirty = true;
    float m_birthDebt = 0; // births owed since the last whole one
    bool m_emitting = false;
    std::uint32_t m_seed = 0x9E3779B9u;
};

} // namespace bb
