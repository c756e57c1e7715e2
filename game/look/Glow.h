#pragma once
// Glow: light behind a lit thing, a GlowTextures gradient drawn additively, centred on the object,
// `size` units across (along the object's own axes), pulsing by `pulse`.
// With `follow` set it shows only while that sprite is drawn, and takes its alpha, so the light of
// a lamp that fades or goes out goes with it. Glows sit under the objects (a low sorting order)
// and in the world, so text and the UI, drawn after the world, are never under one.

#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

#include <memory>

namespace game {

class Glow : public bb::Renderer {
    BB_COMPONENT(Glow)
public:
    static constexpr int kSortingOrder = -5; // above the walls (-10), under everything lit

    std::shared_ptr<bb::Texture> texture; // null: draws nothing
    bb::Color color;
    bb::Vec2 size{1, 1};
    float pulse = 0;     // 0..1: how deep the brightness dips
    float pulseRate = 1; // pulses a second (game time)
    bb::Ref<bb::SpriteRenderer> follow;

    // The alpha this frame (0 while the followed sprite is hidden).
    float CurrentAlpha() const;

    void Draw(bb::DrawList& list) override;
    bool GetWorldBounds(bb::Rect& out) const override;

    static void Describe(bb::TypeInfo<Glow>& t);

protected:
    void Awake() override;
};

} // namespace game
