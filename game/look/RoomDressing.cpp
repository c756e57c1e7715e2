#include "game/look/RoomDressing.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureLibrary.h"
#include "game/look/Glow.h"
#include "game/look/GlowTextures.h"
#include "game/look/Palette.h"

#include <algorithm>
#include <string_view>

namespace game {

namespace {
namespace p = palette;

struct Light {
    const char* texture;
    bb::Color color;
    bb::Vec2 size;
    float pulse = 0;
    float pulseRate = 1;
    bool followSprite = true;
};

// The first sprite on `object` or its children (inactive ones too): what a glow centres on.
bb::SpriteRenderer* SpriteOf(bb::SceneObject& object) {
    if (auto* own = object.GetComponent<bb::SpriteRenderer>()) return own;
    return object.GetComponentInChildren<bb::SpriteRenderer>(true);
}

bool HasGlow(const bb::SceneObject& object) {
    return object.FindChild(RoomDressing::kGlowName) != nullptr;
}

// A glow under `target`, centred on `sprite` (when given, in its object's space).
Glow* AddGlow(bb::SceneObject& target, bb::SpriteRenderer* sprite, const Light& light) {
    bb::SceneObject& at = sprite != nullptr ? sprite->object() : target;
    bb::SceneObject* object = target.engine().CreateObject(RoomDressing::kGlowName, target.scene());
    object->SetParent(&at, false);
    bb::Vec2 centre{0, 0};
    if (sprite != nullptr)
        centre = {(0.5f - sprite->pivot.x) * sprite->size.x, (0.5f - sprite->pivot.y) * sprite->size.y};
    object->transform().SetLocalPosition({centre.x, centre.y, 0});
    auto* glow = object->AddComponent<Glow>();
    glow->texture = bb::TextureLibrary::Get(light.texture);
    glow->color = light.color;
    glow->size = light.size;
    glow->pulse = light.pulse;
    glow->pulseRate = light.pulseRate;
    if (light.followSprite && sprite != nullptr) glow->follow = sprite;
    return glow;
}

// A streak along the longer side of `sprite`, reaching `reach` units past it on every side.
Light Streak(const bb::SpriteRenderer* sprite, bb::Color color, float reach, float pulse) {
    const bb::Vec2 s = sprite != nullptr ? sprite->size : bb::Vec2{1, 1};
    const bool upright = s.y > s.x;
    const float length = std::max(s.x, s.y) * 1.15f + reach, across = std::min(s.x, s.y) + 2 * reach;
    return {upright ? GlowTextures::kStreakUp : GlowTextures::kStreak, color,
            upright ? bb::Vec2{across, length} : bb::Vec2{length, across}, pulse, 0.75f};
}

void Sparkle(bb::SceneObject& giver) {
    bb::SceneObject* object = giver.engine().CreateObject("glow-sparks", giver.scene());
    object->SetParent(&giver, false);
    object->transform().SetLocalPosition({0, 0.2f, 0});
    auto* sparks = object->AddComponent<bb::ParticleSystem>();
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
    sparks->sortingOrder = Glow::kSortingOrder + 1;
    sparks->Play();
}

void DressOne(bb::SceneObject& o) {
    const std::string& tag = o.tag();
    bb::SpriteRenderer* sprite = SpriteOf(o);
    if (tag == "ClearProgram" || tag == "ClearProgramLight") {
        AddGlow(o, o.GetComponent<bb::SpriteRenderer>(),
                Streak(o.GetComponent<bb::SpriteRenderer>(), p::Lethal.WithAlpha(0.7f), 0.7f, 0.15f));
    } else if (tag == "Beam") {
        // The beam's own halo sprite says when it is lethal: the light follows it.
        bb::SceneObject* halo = o.FindChild("glow");
        bb::SpriteRenderer* haloSprite = halo != nullptr ? halo->GetComponent<bb::SpriteRenderer>() : nullptr;
        Glow* glow =
            AddGlow(o, o.GetComponent<bb::SpriteRenderer>(),
                    Streak(o.GetComponent<bb::SpriteRenderer>(), p::Lethal.WithAlpha(0.9f), 1.0f, 0.2f));
        glow->follow = haloSprite;
    } else if (tag == "SavePoint") {
        bb::SceneObject* unlock = o.FindChild("unlock");
        bb::SpriteRenderer* lit = unlock != nullptr ? unlock->GetComponent<bb::SpriteRenderer>() : nullptr;
        if (lit != nullptr)
            AddGlow(*unlock, lit, {GlowTextures::kDisc, p::Usable.WithAlpha(0.45f), {3, 3}, 0.3f, 0.5f});
    } else if (tag == "TeleportPoint") {
        AddGlow(o, nullptr,
                {GlowTextures::kDisc, p::Usable.WithAlpha(0.35f), {3.2f, 2.2f}, 0.25f, 0.4f, false});
    } else if (tag == "AbilityGive") {
        AddGlow(o, sprite,
                {GlowTextures::kDisc, p::Usable.WithAlpha(0.55f), {3.6f, 3.6f}, 0.3f, 0.6f, false});
        AddGlow(o, sprite,
                {GlowTextures::kRing, p::UsableGlow.WithAlpha(0.35f), {2.6f, 2.6f}, 0.5f, 0.6f, false});
        Sparkle(o);
    } else if (tag == "BugLog" || tag == "AbilityPlugin" || tag == "ProhibitedAuthority" ||
               tag == "Diamond") {
        const float across = tag == "AbilityPlugin" ? 2.4f : tag == "BugLog" ? 2.0f : 1.6f;
        AddGlow(o, nullptr,
                {GlowTextures::kDisc, p::Collectable.WithAlpha(0.5f), {across, across}, 0.25f, 0.8f, false});
    }
}

void DressTree(bb::SceneObject& o) {
    // Copied before walking: dressing adds children.
    const std::vector<bb::SceneObject*> children = o.children();
    if (!HasGlow(o) && o.name() != RoomDressing::kGlowName) DressOne(o);
    for (bb::SceneObject* child : children)
        DressTree(*child);
}
} // namespace

void RoomDressing::Dress(bb::SceneObject& room) {
    DressTree(room);
}

} // namespace game
