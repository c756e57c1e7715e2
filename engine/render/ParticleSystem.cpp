/*
 * Simulates a capped set of particles and draws them as one batch of quads. Each update ages,
 * moves and removes particles, then births new ones from the emission rate. Vertices and bounds
 * are rebuilt lazily, when drawing or a bounds query finds the batch dirty or the particles in
 * local space.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/ComponentCheck.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace bb {

namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;
constexpr int kDiscPixels = 32;

// White with alpha falling off smoothly from the centre: made once, shared by every emitter.
const std::shared_ptr<Texture>& SoftDisc() {
    static const std::shared_ptr<Texture> disc = [] {
        auto t = Texture::Create(kDiscPixels, kDiscPixels, "ParticleSoftDisc");
        t->filter = TextureFilter::Linear;
        const float half = kDiscPixels / 2.0f;
        for (int y = 0; y < kDiscPixels; ++y) {
            for (int x = 0; x < kDiscPixels; ++x) {
                const float dx = (x + 0.5f - half) / half, dy = (y + 0.5f - half) / half;
                // 1 at the centre and 0 from the inscribed circle outwards, so the corners are
                // clear. Squaring softens the edge: halfway out, alpha is 0.25.
                const float falloff = std::clamp(1 - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
                t->SetPixel(x, y, {1, 1, 1, falloff * falloff});
            }
        }
        t->MarkDirty();
        return t;
    }();
    return disc;
}

Vec2 Rotated(Vec2 v, float degrees) {
    const float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
} // namespace

void ParticleSystem::Awake() {
    if (playOnAwake) Play();
}

void ParticleSystem::Update() {
    Simulate(Time::deltaTime());
}

void ParticleSystem::Play() {
    m_emitting = true;
}

void ParticleSystem::Stop() {
    m_emitting = false;
    // Drops the unpaid fraction of a birth so it does not carry into the next Play. Living
    // particles keep moving until they expire.
    m_birthDebt = 0;
}

void ParticleSystem::Clear() {
    m_particles.clear();
    m_batchDirty = true;
}

// Works while emission is stopped, but the particle cap still applies.
void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i)
        Birth();
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0) return;
    m_batchDirty = true;
    // Age and move; the dead are swapped out (order does not matter to additive or faint sprites).
    for (std::size_t i = 0; i < m_particles.size();) {
        Particle& p = m_particles[i];
        p.age += dt;
        if (p.age >= lifetime) {
            // The last particle takes this slot and i stays put, so the moved one is still aged in
            // this pass.
            p = m_particles.back();
            m_particles.pop_back();
            continue;
        }
        // Velocity changes first and the new value moves the particle: from rest, acceleration 10
        // over 0.1 s gives speed 1 and a step of 0.1.
        p.velocity += acceleration * dt;
        p.position += p.velocity * dt;
        ++i;
    }
    if (!m_emitting || rate <= 0) return;
    // Fractions carry over between frames: at rate 10 and steps of 0.25 s, the debt of 2.5 births
    // two and leaves 0.5, and the next step births three. Debt is paid even when the cap blocks
    // the birth, so no burst builds up.
    m_birthDebt += rate * dt;
    while (m_birthDebt >= 1) {
        m_birthDebt -= 1;
        Birth();
    }
}

void ParticleSystem::Birth() {
    // A negative cap also stops here, before the casts to an unsigned size below.
    if (static_cast<int>(m_particles.size()) >= maxParticles) return;
    // The whole cap at once: one allocation for the emitter's life, not one per particle.
    if (m_particles.capacity() < static_cast<std::size_t>(maxParticles)) {
        m_particles.reserve(static_cast<std::size_t>(maxParticles));
        m_vertices.reserve(static_cast<std::size_t>(maxParticles) * 4);
        m_indices.reserve(static_cast<std::size_t>(maxParticles) * 6);
    }
    // NextUnit stays below 1, so a spread of 30 turns the velocity by -15 up to just under 15
    // degrees.
    const float turn = spread > 0 ? (NextUnit() - 0.5f) * spread : 0;
    Vec2 v = Rotated(velocity, turn);
    Vec2 at{};
    // World-space particles take the object's place and orientation once, at birth. Local ones
    // start at the origin and get the object's transform when the batch is built.
    if (worldSpace) {
        at = transform().position().xy();
        v = Affine2::FromAffine(localToWorld()).ApplyVector(v);
    }
    m_particles.push_back({at, v, 0});
    m_batchDirty = true;
}

float ParticleSystem::NextUnit() {
    // xorshift32: cheap, and independent of the game's seeded choices.
    m_seed ^= m_seed << 13;
    // The state must never be zero, since these shifts would then return zero forever.
    m_seed ^= m_seed >> 17;
    m_seed ^= m_seed << 5;
    // The upper 24 bits fit a float exactly, so the result cannot round up to 1.
    return static_cast<float>(m_seed >> 8) / static_cast<float>(1u << 24);
}

void ParticleSystem::RebuildBatch() const {
    // World-space corners: every camera that draws the emitter this frame shares them.
    m_batchDirty = false;
    m_vertices.clear();
    m_bounds = {};
    // Leaves no vertices and an empty rectangle, and keeps the division by lifetime below from
    // seeing zero.
    if (m_particles.empty() || lifetime <= 0) return;
    const Affine2 object = Affine2::FromAffine(localToWorld());
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    m_vertices.resize(m_particles.size() * 4);
    Vertex* v = m_vertices.data();
    for (const Particle& p : m_particles) {
        const float t = p.age / lifetime;
        // The object's transform moves only the centre in local mode; its scale and rotation do
        // not affect the quad itself. Sizes 1 to 0 at half the lifetime give a half-width of 0.25.
        const float half = Lerp(startSize, endSize, t) / 2;
        const Color32 tint = ToColor32(Lerp(startColor, endColor, t));
        const Vec2 at = worldSpace ? p.position : object.Apply(p.position);
        *v++ = {{at.x - half, at.y + half}, tint, {0, 0}};
        *v++ = {{at.x + half, at.y + half}, tint, {1, 0}};
        *v++ = {{at.x + half, at.y - half}, tint, {1, 1}};
        *v++ = {{at.x - half, at.y - half}, tint, {0, 1}};
        x0 = std::min(x0, at.x - half), y0 = std::min(y0, at.y - half);
        x1 = std::max(x1, at.x + half), y1 = std::max(y1, at.y + half);
    }
    m_bounds = {x0, y0, x1 - x0, y1 - y0};
    // Every quad has the same index pattern, so the list only grows and is reused: the second quad
    // is 4,5,6,4,6,7.
    while (m_indices.size() < m_particles.size() * 6) {
        const int first = static_cast<int>(m_indices.size() / 6) * 4;
        for (int corner : {0, 1, 2, 0, 2, 3})
            m_indices.push_back(first + corner);
    }
}

void ParticleSystem::Draw(DrawList& list) {
    // Local-space particles follow the object, which may have moved since the last update.
    if (m_batchDirty || !worldSpace) RebuildBatch();
    if (m_vertices.empty()) return;
    const Texture* image = texture ? texture.get() : SoftDisc().get();
    // The index list may be longer than this batch needs, so only its front is passed: 12 vertices
    // use 18 indices.
    list.Triangles(image, m_vertices, std::span<const int>(m_indices.data(), m_vertices.size() / 4 * 6),
                   additive ? BlendMode::Additive : BlendMode::Alpha);
}

bool ParticleSystem::GetWorldBounds(Rect& out) const {
    if (m_batchDirty || !worldSpace) RebuildBatch();
    // With no particles this is an empty rectangle, and the call still returns true.
    out = m_bounds;
    return true;
}

void ParticleSystem::Describe(TypeInfo<ParticleSystem>& t) {
    t.Base<Renderer>()
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("rate", &ParticleSystem::rate)
        .Field("lifetime", &ParticleSystem::lifetime)
        .Field("velocity", &ParticleSystem::velocity)
        .Field("spread", &ParticleSystem::spread)
        .Field("acceleration", &ParticleSystem::acceleration)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("endSize", &ParticleSystem::endSize)
        .Field("startColor", &ParticleSystem::startColor)
        .Field("endColor", &ParticleSystem::endColor)
        .Field("worldSpace", &ParticleSystem::worldSpace)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("additive", &ParticleSystem::additive)
        .Field("texture", &ParticleSystem::texture)
        .Op("Play", &ParticleSystem::Play)
        .Op("Stop", &ParticleSystem::Stop)
        .Op("Clear", &ParticleSystem::Clear)
        .Check([](const ParticleSystem& p, const ComponentCheck& check) {
            // Zero would end each particle on its first step. A rate of 0 is allowed, which suits
            // an emitter fed only through Emit.
            check.Require(p.lifetime > 0, "lifetime", "must be more than 0");
            check.Require(p.rate >= 0, "rate", "must not be negative");
            check.Require(p.maxParticles >= 0, "maxParticles", "must not be negative");
        });
}

} // namespace bb

BB_REGISTER_COMPONENT(bb::ParticleSystem);
