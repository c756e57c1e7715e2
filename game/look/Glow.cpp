#include "game/look/Glow.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>

namespace game {

void Glow::Awake() {
    sortingOrder = kSortingOrder;
}

float Glow::CurrentAlpha() const {
    float a = color.a;
    if (follow) {
        const bb::SpriteRenderer& s = *follow;
        if (!s.enabled() || !s.object().activeInHierarchy()) return 0;
        a *= std::clamp(s.color.a, 0.0f, 1.0f);
    }
    if (pulse > 0) {
        const float wave =
            0.5f + 0.5f * std::sin(static_cast<float>(bb::Time::time()) * pulseRate * 6.2831853f);
        a *= 1 - pulse * wave;
    }
    return a;
}

void Glow::Draw(bb::DrawList& list) {
    if (!texture) return;
    const float a = CurrentAlpha();
    if (a <= 0.004f) return;
    const bb::Affine2 model = bb::Affine2::FromAffine(localToWorld());
    list.Quad(texture.get(), model, {-size.x / 2, -size.y / 2, size.x, size.y}, color.WithAlpha(a),
              bb::BlendMode::Additive);
}

bool Glow::GetWorldBounds(bb::Rect& out) const {
    const bb::Affine2 m = bb::Affine2::FromAffine(localToWorld());
    const float r = std::max(size.x, size.y) / 2 * std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
    const bb::Vec2 c = m.Apply({0, 0});
    out = {c.x - r, c.y - r, 2 * r, 2 * r};
    return true;
}

void Glow::Describe(bb::TypeInfo<Glow>& t) {
    t.Base<bb::Renderer>()
        .Field("texture", &Glow::texture)
        .Field("color", &Glow::color)
        .Field("size", &Glow::size)
        .Field("pulse", &Glow::pulse)
        .Field("pulseRate", &Glow::pulseRate)
        .Field("follow", &Glow::follow);
}

} // namespace game

BB_REGISTER_COMPONENT(game::Glow);
