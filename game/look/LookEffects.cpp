/*
 * Each public effect fills in a Burst and hands it to Play, which builds a temporary object at the
 * source's position. That object carries a particle system and, if the burst has a ring, a Glow
 * that PopRing opens over the same lifetime. Play also schedules the object's destruction, so
 * callers keep nothing. Death has no ring and shakes the camera as well.
 */
#include "game/look/LookEffects.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextureLibrary.h"
#include "game/look/CameraShake.h"
#include "game/look/Glow.h"
#include "game/look/GlowTextures.h"
#include "game/look/Palette.h"
#include "game/look/PopRing.h"

namespace game {

namespace {
constexpr float kShakeSeconds = 0.2f;
constexpr float kShakeUnits = 0.08f; // about five pixels at 1280x720
constexpr int kEffectSortingOrder = 40;

struct Burst {
    bb::Color color;
    int sparks = 20;
    float speed = 3;
    float lifetime = 0.5f;
    float ring = 2.4f; // units across at its widest; 0: none
};

void Play(const bb::SceneObject& source, const Burst& burst) {
    bb::Engine& engine = source.engine();
    bb::SceneObject* effect = engine.CreateObject("LookEffect", source.scene());
    const bb::Vec3 at = source.transform().position();
    effect->transform().SetPosition({at.x, at.y, 0});
    auto* sparks = effect->AddComponent<bb::ParticleSystem>();
    // No steady stream: the sparks come from the single Emit below, and maxParticles is set to the
    // same count before it.
    sparks->rate = 0;
    sparks->lifetime = burst.lifetime;
    sparks->velocity = {0, burst.speed};
    sparks->spread = 360;
    // The downward pull scales with the speed, so a spark thrown straight up stops rising after 1
    // / 1.5, about 0.67 s, in each burst that lives that long.
    sparks->acceleration = {0, -burst.speed * 1.5f};
    sparks->startSize = 0.22f;
    sparks->endSize = 0.04f;
    sparks->startColor = burst.color;
    sparks->endColor = burst.color.WithAlpha(0);
    sparks->maxParticles = burst.sparks;
    sparks->additive = true;
    sparks->sortingOrder = kEffectSortingOrder;
    sparks->Emit(burst.sparks);
    if (burst.ring > 0) {
        auto* ring = effect->AddComponent<Glow>();
        ring->texture = bb::TextureLibrary::Get(GlowTextures::kRing);
        ring->color = burst.color;
        // Starts at nothing, so the Glow's default one-unit size is not seen before PopRing's
        // first update.
        ring->size = {0, 0};
        ring->sortingOrder = kEffectSortingOrder;
        effect->AddComponent<PopRing>()->Open(burst.ring, burst.lifetime);
    }
    // The extra 0.1 s lets the sparks and ring finish fading before the object goes: a pickup's
    // lasts 0.65 s.
    engine.Destroy(effect, burst.lifetime + 0.1f);
}
} // namespace

void LookEffects::Pickup(const bb::SceneObject& source) {
    Play(source,
         {.color = palette::CollectableGlow, .sparks = 22, .speed = 3.2f, .lifetime = 0.55f, .ring = 2.6f});
}

void LookEffects::Giver(const bb::SceneObject& source) {
    Play(source, {.color = palette::UsableGlow, .sparks = 36, .speed = 4.5f, .lifetime = 0.8f, .ring = 4.5f});
}

void LookEffects::Death(const bb::SceneObject& source) {
    Play(source, {.color = palette::Player, .sparks = 28, .speed = 5, .lifetime = 0.6f, .ring = 0});
    CameraShake::Start(kShakeSeconds, kShakeUnits);
}

} // namespace game
