/*
 * Draws a list of additive glows, placing each by its anchor's transform at draw time. Add only
 * appends; Draw asks AlphaOf for each brightness, drops what is hidden or out of view and submits
 * one quad for each light left. The bounds come from SetArea and not from the lights, so the area
 * has to take in wherever they can reach.
 */
#include "game/look/RoomLights.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderDevice.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {
// Below this many pixels a unit (the minimap) the lights would be specks: the map shows none.
constexpr float kMapPixelsPerUnit = 20;
} // namespace

void RoomLights::Awake() {
    sortingOrder = kSortingOrder;
}

void RoomLights::SetArea(const bb::Rect& area) {
    m_area = area;
    BoundsChanged();
}

void RoomLights::Add(Light light) {
    m_lights.push_back(std::move(light));
}

float RoomLights::AlphaOf(const Light& light, float time) {
    if (!light.anchor || !light.anchor->activeInHierarchy()) return 0;
    float a = light.color.a;
    if (light.follow) {
        const bb::SpriteRenderer& s = *light.follow;
        if (!s.enabled() || !s.object().activeInHierarchy()) return 0;
        a *= std::clamp(s.color.a, 0.0f, 1.0f);
    }
    // The sine is brought into 0..1, so a pulse of 0.3 swings the factor between 1 and 0.7. Time
    // is shared, so lights with equal rates dip together.
    if (light.pulse > 0) a *= 1 - light.pulse * (0.5f + 0.5f * std::sin(time * light.pulseRate * 6.2831853f));
    return a;
}

void RoomLights::Draw(bb::DrawList& list) {
    // Light is pixels only: a run that draws none (headless without a picture) skips it.
    if (!list.device().drawsPixels() || list.pixelsPerUnit() < kMapPixelsPerUnit) return;
    const float time = static_cast<float>(bb::Time::time());
    for (const Light& light : m_lights) {
        if (!light.texture) continue;
        const float a = AlphaOf(light, time);
        // AlphaOf gives 0 for a missing anchor, so this test has to stay ahead of the use of
        // `anchor` below.
        if (a <= 0.004f) continue;
        const bb::Affine2 model = bb::Affine2::FromAffine(light.anchor->transform().localToWorld());
        const bb::Vec2 centre = model.Apply(light.offset);
        // Takes the whole longer side, not half of it, so the cull is loose: an unscaled 2.4 unit
        // disc is kept until its centre is 2.4 units outside the view.
        const float reach =
            std::max(light.size.x, light.size.y) * std::max(std::fabs(model.a), std::fabs(model.d));
        const bb::Rect& view = list.visibleRect();
        if (centre.x + reach < view.x || centre.x - reach > view.xMax() || centre.y + reach < view.y ||
            centre.y - reach > view.yMax())
            continue;
        const bb::Rect local{light.offset.x - light.size.x / 2, light.offset.y - light.size.y / 2,
                             light.size.x, light.size.y};
        list.Quad(light.texture.get(), model, local, light.color.WithAlpha(a), bb::BlendMode::Additive);
    }
}

bool RoomLights::GetWorldBounds(bb::Rect& out) const {
    const bb::Affine2 m = bb::Affine2::FromAffine(localToWorld());
    const bb::Vec2 a = m.Apply({m_area.x, m_area.y}), b = m.Apply({m_area.xMax(), m_area.yMax()});
    // A mirrored object swaps the two corners, hence the min and fabs.
    out = {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
    return true;
}

void RoomLights::Describe(bb::TypeInfo<RoomLights>& t) {
    t.Base<bb::Renderer>();
}

} // namespace game

BB_REGISTER_COMPONENT(game::RoomLights);
