#pragma once
// RoomLights: every glow of one room in one renderer (RoomDressing fills it): white radial
// gradients (GlowTextures) drawn additively, tinted, at sorting order -5, over the walls (-10) and
// under the things they light, and in the world, so never over text or the UI (drawn after it).
// Each light is anchored to an object and drawn where that object is this frame, so a moving
// token or diamond takes its light along; the renderer itself never moves and its bounds are the
// room's, so nothing is filed again when a lit thing moves. A light shows only while its anchor
// is active and, with `follow`, while that sprite is drawn, taking its alpha.

#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

#include <memory>
#include <vector>

namespace game {

class RoomLights : public bb::Renderer {
    BB_COMPONENT(RoomLights)
public:
    static constexpr int kSortingOrder = -5;

    struct Light {
        bb::Ref<bb::SceneObject> anchor;
        bb::Vec2 offset;                      // from the anchor, in its space
        std::shared_ptr<bb::Texture> texture; // a GlowTextures gradient
        bb::Color color;
        bb::Vec2 size{1, 1}; // units across, in the anchor's space
        float pulse = 0;     // 0..1: how deep the brightness dips
        float pulseRate = 1; // pulses a second (game time)
        bb::Ref<bb::SpriteRenderer> follow;
    };

    // Covers `area` (units, in this object's space): the room, a little widened.
    void SetArea(const bb::Rect& area);
    void Add(Light light);
    const std::vector<Light>& lights() const { return m_lights; }
    // The alpha of `light` this frame (0 while it is hidden).
    static float AlphaOf(const Light& light, float time);

    void Draw(bb::DrawList& list) override;
    bool GetWorldBounds(bb::Rect& out) const override;

    static void Describe(bb::TypeInfo<RoomLights>& t);

protected:
    void Awake() override;

private:
    std::vector<Light> m_lights;
    bb::Rect m_area;
};

} // namespace game
