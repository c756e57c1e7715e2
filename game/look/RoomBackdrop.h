#pragma once
// RoomBackdrop: the depth behind a room (BackdropLayers), drawn first in the "Background" sorting
// layer and kept inside the room's rectangle. Each layer moves by its share of the camera's motion
// away from the room's centre, so a blend between two rooms shows three depths. A view much taller
// than a room (the minimap's) gets the area's flat map colour instead. Nothing is made per frame:
// the layers come from the room's seed when it comes up.

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "game/look/BackdropLayers.h"

#include <memory>

namespace game {

class RoomBackdrop : public bb::Renderer {
    BB_COMPONENT(RoomBackdrop)
public:
    // The layers of a room `size` units across, centred on this object.
    void Set(BackdropLayers layers, const AreaStyle& style, bb::Vec2 size);
    const BackdropLayers& layers() const { return m_layers; }

    void Draw(bb::DrawList& list) override;
    bool GetWorldBounds(bb::Rect& out) const override;

    static void Describe(bb::TypeInfo<RoomBackdrop>& t);

private:
    bb::Rect RoomRect() const;
    void DrawPieces(bb::DrawList& list, const std::vector<BackdropLayers::Piece>& pieces, bb::Vec2 offset,
                    const bb::Rect& room) const;
    void DrawDust(bb::DrawList& list, bb::Vec2 offset, const bb::Rect& room) const;

    BackdropLayers m_layers;
    AreaStyle m_style;
    bb::Vec2 m_size;
    std::shared_ptr<bb::Texture> m_mote;
};

} // namespace game
