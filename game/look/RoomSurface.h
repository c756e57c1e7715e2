#pragma once
// RoomSurface: a room's walls and floors as surfaces instead of outlines, drawn from its
// SurfaceMesh in the area's colours: the blocks filled a step lighter than the backdrop, a lit top
// face and a highlight on every edge facing up, a dark lip on edges facing down, side faces on
// walls, and the sparse bolts and trace lines. Every piece is an opaque rectangle (the software
// renderer copies those), worked out once when the room comes up. Drawn far out (the minimap) it
// shows the fills alone.

#include "engine/render/Renderer.h"
#include "game/look/AreaStyle.h"
#include "game/look/SurfaceMesh.h"

namespace game {

class RoomSurface : public bb::Renderer {
    BB_COMPONENT(RoomSurface)
public:
    // Draws `mesh` in `style`, cells `cellSize` units square, the object's origin at the top-left
    // corner of cell (0, 0).
    void Set(SurfaceMesh mesh, const AreaStyle& style, float cellSize);
    const SurfaceMesh& mesh() const { return m_mesh; }

    void Draw(bb::DrawList& list) override;
    bool GetWorldBounds(bb::Rect& out) const override;

    static void Describe(bb::TypeInfo<RoomSurface>& t);

private:
    struct Piece {
        bb::Rect rect; // local units
        bb::Color color;
    };
    void AddPieces();
    bb::Rect CellRect(int x, int y, int width, int height) const;

    SurfaceMesh m_mesh;
    AreaStyle m_style;
    float m_cellSize = 1;
    std::vector<Piece> m_fills;   // always drawn
    std::vector<Piece> m_details; // drawn when the view is close enough to see them
    bb::Rect m_localBounds;
};

} // namespace game
