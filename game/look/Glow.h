#pragma once
// Glow: one light of its own, a GlowTextures gradient drawn additively, centred on the object and
// `size` units across: what an effect that moves and fades (a pickup's ring, PopRing) draws with.
// A room's steady lights are drawn together by its RoomLights.

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

#include <memory>

namespace game {

class Glow : public bb::Renderer {
    BB_COMPONENT(Glow)
public:
    std::shared_ptr<bb::Texture> texture; // null: draws nothing
    bb::Color color;
    bb::Vec2 size{1, 1};

    void Draw(bb::DrawList& list) override;
    bool GetWorldBounds(bb::Rect& out) const override;

    static void Describe(bb::TypeInfo<Glow>& t);
};

} // namespace game
