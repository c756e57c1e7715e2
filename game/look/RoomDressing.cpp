/*
 * Walks a room's object tree and turns each recognised tag into entries in the room's RoomLights.
 * Dress starts a Dresser on the room, Tree visits the objects, One picks a recipe by tag and Add
 * turns it into a RoomLights::Light. Ability givers also get a particle child from Sparkle. Lights
 * are appended without a check for repeats, so a room must be dressed once for each RoomLights.
 */
#include "game/look/RoomDressing.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureLibrary.h"
#include "game/look/GlowTextures.h"
#include "game/look/Palette.h"
#include "game/look/RoomLights.h"

#include <algorithm>
#include <string_view>

namespace game {

namespace {
namespace p = palette;

// A recipe, before Add resolves the texture name. The brace lists in One rely on this field order.
// A pulse of 0.25 at rate 0.4 dims a light by up to a quarter once every 2.5 seconds.
struct Light {
    const char* texture;
    bb::Color color;
    bb::Vec2 size;
    float pulse = 0;
    float pulseRate = 1;
};

// The first sprite on `object` or its children (inactive ones too): what a light centres on.
bb::SpriteRenderer* SpriteOf(bb::SceneObject& object) {
    if (auto* own = object.GetComponent<bb::SpriteRenderer>()) return own;
    return object.GetComponentInChildren<bb::SpriteRenderer>(true);
}

class Dresser {
public:
    explicit Dresser(RoomLights& lights) : m_lights(lights) {}

    // One may add the sparks child to `o`, so it runs before the loop over o's children starts.
    void Tree(bb::SceneObject& o) {
        One(o);
        for (bb::SceneObject* child : o.children())
            Tree(*child);
    }

private:
    // A light on `anchor`, centred on `sprite` (on the anchor) when given.
    void Add(bb::SceneObject& anchor, const bb::SpriteRenderer* sprite, const Light& light,
             bb::SpriteRenderer* follow = nullptr) {
        RoomLights::Light l;
        l.anchor = &anchor;
        // The pivot is a fraction of the sprite's size, so this is the way from pivot to middle: a
        // 1 by 2 sprite with pivot {0.5, 0} gives {0, 1}.
        if (sprite != nullptr)
            l.offset = {(0.5f - sprite->pivot.x) * sprite->size.x, (0.5f - sprite->pivot.y) * sprite->size.y};
        l.texture = bb::TextureLibrary::Get(light.texture);
        l.color = light.color;
        l.size = light.size;
        l.pulse = light.pulse;
        l.pulseRate = light.pulseRate;
        l.follow = follow;
        m_lights.Add(std::move(l));
    }

    // Defined further down, after Streak and Sparkle, which it calls.
    void One(bb::SceneObject& o);

    // Borrowed, so it must outlive the Dresser, which Dress keeps for a single walk.
    RoomLights& m_lights;
};

// A streak along the longer side of `sprite`, reaching `reach` units past it on every side.
Light Streak(const bb::SpriteRenderer* sprite, bb::Color color, float reach, float pulse) {
    const bb::Vec2 s = sprite != nullptr ? sprite->size : bb::Vec2{1, 1};
    // A square counts as lying down, and so does the 1 by 1 size used without a sprite.
    const bool upright = s.y > s.x;
    // A 0.5 by 4 sprite with reach 0.7 gets a glow 0.5 + 1.4 = 1.9 across and 4 * 1.15 + 0.7 = 5.3
    // long.
    const float length = std::max(s.x, s.y) * 1.15f + reach, across = std::min(s.x, s.y) + 2 * reach;
    return {upright ? GlowTextures::kStreakUp : GlowTextures::kStreak, color,
            upright ? bb::Vec2{across, length} : bb::Vec2{length, across}, pulse, 0.75f};
}

void Sparkle(bb::SceneObject& giver) {
    if (giver.FindChild(RoomDressing::kSparksName) != nullptr) return; // a copied room's giver has them
    bb::SceneObject* object = giver.engine().CreateObject(RoomDressing::kSparksName, giver.scene());
    object->SetParent(&giver, false);
    object->transform().SetLocalPosition({0, 0.2f, 0});
    auto* sparks = object->AddComponent<bb::ParticleSystem>();
    // With the lifetime below, about 7 * 1.6 = 11 sparks are alive at once, which stays under
    // maxParticles.
    sparks->rate = 7;
    sparks->lifetime = 1.6f;
    sparks->velocity = {0, 0.9f};
    sparks->spread = 50;
    sparks->startSize = 0.14f;
    sparks->endSize = 0.03f;
    sparks->startColor = p::UsableGlow.WithAlpha(0.9f);
    sparks->endColor = p::Usable.WithAlpha(0);
    sparks->maxParticles = 16;
    sparks->additive = true;
    // One step above the lights, so the giver's own glow does not cover its sparks.
    sparks->sortingOrder = RoomLights::kSortingOrder + 1;
    sparks->Play();
}

void Dresser::One(bb::SceneObject& o) {
    const std::string& tag = o.tag();
    bb::SpriteRenderer* own = o.GetComponent<bb::SpriteRenderer>();
    if (tag == "ClearProgram" || tag == "ClearProgramLight") {
        // A light pulses its alpha and goes out with its sprite: its glow follows it.
        Add(o, own, Streak(own, p::Lethal.WithAlpha(0.7f), 0.7f, 0.15f),
            tag == "ClearProgramLight" ? own : nullptr);
    } else if (tag == "Beam") {
        // The beam's own halo sprite says when it is lethal: the light follows it.
        bb::SceneObject* halo = o.FindChild("glow");
        // With no halo sprite there is nothing to follow, and the light shows whenever the beam's
        // object is active.
        Add(o, own, Streak(own, p::Lethal.WithAlpha(0.9f), 1.0f, 0.2f),
            halo != nullptr ? halo->GetComponent<bb::SpriteRenderer>() : nullptr);
    } else if (tag == "SavePoint") {
        // Both anchor and follow are the "unlock" child, so the glow shows and fades with that
        // sprite. A save point without it gets no light.
        bb::SceneObject* unlock = o.FindChild("unlock");
        bb::SpriteRenderer* lit = unlock != nullptr ? unlock->GetComponent<bb::SpriteRenderer>() : nullptr;
        if (lit != nullptr)
            Add(*unlock, lit, {GlowTextures::kDisc, p::Usable.WithAlpha(0.5f), {2.4f, 2.4f}, 0.3f, 0.5f},
                lit);
    } else if (tag == "TeleportPoint") {
        Add(o, nullptr, {GlowTextures::kDisc, p::Usable.WithAlpha(0.4f), {2.6f, 1.6f}, 0.25f, 0.4f});
    } else if (tag == "AbilityGive") {
        // The picture may sit on a child. The lights are anchored to the sprite's own object
        // because Add's offset is in that object's space; with no sprite they centre on the giver.
        bb::SpriteRenderer* picture = SpriteOf(o);
        bb::SceneObject& at = picture != nullptr ? picture->object() : o;
        Add(at, picture, {GlowTextures::kDisc, p::Usable.WithAlpha(0.55f), {3.0f, 3.0f}, 0.3f, 0.6f});
        // Same rate as the disc, so both dip together, the ring by up to a half and the disc by
        // 0.3.
        Add(at, picture, {GlowTextures::kRing, p::UsableGlow.WithAlpha(0.35f), {2.6f, 2.6f}, 0.5f, 0.6f});
        Sparkle(o);
    } else if (tag == "BugLog" || tag == "AbilityPlugin" || tag == "ProhibitedAuthority" ||
               tag == "Diamond") {
        const float across = tag == "AbilityPlugin" ? 1.9f : tag == "BugLog" ? 1.7f : 1.3f;
        Add(o, nullptr, {GlowTextures::kDisc, p::Collectable.WithAlpha(0.6f), {across, across}, 0.25f, 0.8f});
    }
}
} // namespace

// The walk starts at `room` itself, so its own tag counts too.
void RoomDressing::Dress(bb::SceneObject& room, RoomLights& lights) {
    Dresser(lights).Tree(room);
}

} // namespace game
