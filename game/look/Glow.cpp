/*
 * Draws one additive quad centred on the object's origin, and reports as its bounds a square
 * around the transformed centre that does not change as the object turns.
 */
#include "game/look/Glow.h"

#include "engine/render/DrawList.h"
#include "engine/render/RenderDevice.h"

#include <algorithm>
#include <cmath>

namespace game {

void Glow::Draw(bb::DrawList& list) {
    // Light is pixels only: a run that draws none (headless without a picture) skips it.
    if (!texture || color.a <= 0.004f || !list.device().drawsPixels()) return;
    list.Quad(texture.get(), bb::Affine2::FromAffine(localToWorld()),
              {-size.x / 2, -size.y / 2, size.x, size.y}, color, bb::BlendMode::Additive);
}

bool Glow::GetWorldBounds(bb::Rect& out) const {
    const bb::Affine2 m = bb::Affine2::FromAffine(localToWorld());
    // Half the longer side times the larger of the two axis scales: a size of 4 by 1 under a
    // uniform scale of 2 gives r = 4, so an 8 by 8 box.
    const float r = std::max(size.x, size.y) / 2 * std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
    const bb::Vec2 c = m.Apply({0, 0});
    out = {c.x - r, c.y - r, 2 * r, 2 * r};
    return true;
}

void Glow::Describe(bb::TypeInfo<Glow>& t) {
    t.Base<bb::Renderer>()
        .Field("texture", &Glow::texture)
        .Field("color", &Glow::color)
        .Field("size", &Glow::size);
}

} // namespace game

BB_REGISTER_COMPONENT(game::Glow);
