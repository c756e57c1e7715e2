#include "game/look/RoomBackdrop.h"

#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/TextureLibrary.h"
#include "game/look/GlowTextures.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {
// A view this many rooms tall or more is a map, not a room's camera.
constexpr float kMapViewRooms = 3;
constexpr float kDriftRadius = 0.35f; // units a mote wanders from home

// `r` cut to `clip`; false when nothing is left.
bool Clip(const bb::Rect& r, const bb::Rect& clip, bb::Rect& out) {
    const float x0 = std::max(r.x, clip.x), y0 = std::max(r.y, clip.y);
    const float x1 = std::min(r.xMax(), clip.xMax()), y1 = std::min(r.yMax(), clip.yMax());
    if (x1 <= x0 || y1 <= y0) return false;
    out = {x0, y0, x1 - x0, y1 - y0};
    return true;
}
} // namespace

void RoomBackdrop::Set(BackdropLayers layers, const AreaStyle& style, bb::Vec2 size) {
    m_layers = std::move(layers);
    m_style = style;
    m_size = size;
    m_mote = bb::TextureLibrary::Get(GlowTextures::kDisc);
    sortingLayer = "Background";
    BoundsChanged();
}

bb::Rect RoomBackdrop::RoomRect() const {
    const bb::Vec2 c{localToWorld().m[0][3], localToWorld().m[1][3]};
    return {c.x - m_size.x / 2, c.y - m_size.y / 2, m_size.x, m_size.y};
}

void RoomBackdrop::DrawPieces(bb::DrawList& list, const std::vector<BackdropLayers::Piece>& pieces,
                              bb::Vec2 offset, const bb::Rect& room) const {
    const bb::Vec2 centre{room.x + room.width / 2, room.y + room.height / 2};
    // Each piece reaches two pixels lower: the device rounds a rectangle's corner and size down
    // apart, so bands that meet at a fraction of a pixel would leave a gap.
    const float pixels = 2 / std::max(list.pixelsPerUnit(), 1.0f);
    for (const BackdropLayers::Piece& p : pieces) {
        bb::Rect r{p.rect.x + centre.x + offset.x, p.rect.y + centre.y + offset.y - pixels, p.rect.width,
                   p.rect.height + pixels};
        if (Clip(r, room, r) && Clip(r, list.visibleRect(), r))
            list.FillRect(r, p.color, bb::BlendMode::Opaque);
    }
}

void RoomBackdrop::DrawDust(bb::DrawList& list, bb::Vec2 offset, const bb::Rect& room) const {
    if (!m_mote) return;
    const float t = static_cast<float>(bb::Time::time());
    const bb::Vec2 centre{room.x + room.width / 2, room.y + room.height / 2};
    for (const BackdropLayers::Mote& m : m_layers.dust) {
        const float a = m.phase + t * m.speed;
        const bb::Vec2 p{centre.x + offset.x + m.home.x + std::cos(a) * kDriftRadius,
                         centre.y + offset.y + m.home.y + std::sin(a * 0.7f) * kDriftRadius};
        const float half = m.size / 2;
        if (p.x - half < room.x || p.x + half > room.xMax() || p.y - half < room.y ||
            p.y + half > room.yMax())
            continue;
        // Motes twinkle slowly: each fades in and out on its own phase.
        const float glow = 0.55f + 0.45f * std::sin(a * 1.3f);
        list.Quad(m_mote.get(), bb::Affine2::Translation(p), {-half, -half, m.size, m.size},
                  m_style.dust.WithAlpha(m_style.dust.a * glow), bb::BlendMode::Additive);
    }
}

void RoomBackdrop::Draw(bb::DrawList& list) {
    // The look is pixels only: a run that draws none (headless without a picture) skips it.
    if (!list.device().drawsPixels()) return;
    const bb::Rect room = RoomRect();
    const bb::Rect& view = list.visibleRect();
    if (view.height >= kMapViewRooms * m_size.y) {
        list.FillRect(room, m_style.map, bb::BlendMode::Opaque);
        return;
    }
    // How far the camera is from the room's centre; a layer moving at share f of the camera's
    // motion sits (1 - f) of that way along with it.
    const bb::Vec2 camera{view.x + view.width / 2 - (room.x + room.width / 2),
                          view.y + view.height / 2 - (room.y + room.height / 2)};
    const auto along = [&](float share) { return bb::Vec2{camera.x * (1 - share), camera.y * (1 - share)}; };
    DrawPieces(list, m_layers.gradient, {0, 0}, room);
    DrawPieces(list, m_layers.far, along(BackdropLayers::kFarMotion), room);
    DrawPieces(list, m_layers.middle, along(BackdropLayers::kMiddleMotion), room);
    DrawDust(list, along(BackdropLayers::kDustMotion), room);
}

bool RoomBackdrop::GetWorldBounds(bb::Rect& out) const {
    out = RoomRect();
    return true;
}

void RoomBackdrop::Describe(bb::TypeInfo<RoomBackdrop>& t) {
    t.Base<bb::Renderer>();
}

} // namespace game

BB_REGISTER_COMPONENT(game::RoomBackdrop);
