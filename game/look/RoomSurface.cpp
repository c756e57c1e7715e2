/*
 * Turns a SurfaceMesh into coloured rectangles once, in Set, and replays them each frame.
 * AddPieces works out the fills, the details and the bounds in local units; Draw and
 * GetWorldBounds only apply the object's transform. Pieces are opaque and painted in list order,
 * so where two overlap the later one wins.
 */
#include "game/look/RoomSurface.h"

#include "engine/render/DrawList.h"
#include "engine/render/RenderDevice.h"

#include <algorithm>

namespace game {

namespace {
// World units; at 1280x720 a unit is 60 pixels.
constexpr float kHighlight = 0.05f;
// The highlight is painted over its upper 0.05, which leaves 0.11 of this face showing.
constexpr float kTopFace = 0.16f;
constexpr float kLip = 0.09f;
constexpr float kSide = 0.05f;
constexpr float kBolt = 0.12f;
constexpr float kTrace = 0.045f;
// Below this many pixels a unit (the minimap) the details would be specks.
constexpr float kDetailPixelsPerUnit = 20;

// Alpha is fixed at 1 because the result is drawn opaque. `t` is not clamped: 0 gives `a`, 1 gives
// `b`.
bb::Color Mix(bb::Color a, bb::Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}
} // namespace

// AddPieces reads the three members, so they are set first, and BoundsChanged comes last because
// AddPieces also replaces the local bounds.
void RoomSurface::Set(SurfaceMesh mesh, const AreaStyle& style, float cellSize) {
    m_mesh = std::move(mesh);
    m_style = style;
    m_cellSize = cellSize;
    AddPieces();
    BoundsChanged();
}

// Grid rows count downwards while local y points up, so the rectangle's y is the bottom edge. With
// cells of 1 unit, cell (2, 3) becomes {2, -4, 1, 1}, its top at -3.
bb::Rect RoomSurface::CellRect(int x, int y, int width, int height) const {
    return {x * m_cellSize, -(y + height) * m_cellSize, width * m_cellSize, height * m_cellSize};
}

void RoomSurface::AddPieces() {
    m_fills.clear();
    m_details.clear();
    // The first box sets the bounds outright, so the origin is not drawn into them. With no fills
    // they stay an empty rectangle at the origin.
    bool any = false;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (const SurfaceMesh::Box& b : m_mesh.fills) {
        const bb::Rect r = CellRect(b.x, b.y, b.width, b.height);
        m_fills.push_back({r, m_style.surface});
        x0 = any ? std::min(x0, r.x) : r.x;
        y0 = any ? std::min(y0, r.y) : r.y;
        x1 = any ? std::max(x1, r.xMax()) : r.xMax();
        y1 = any ? std::max(y1, r.yMax()) : r.yMax();
        any = true;
    }
    // The fills are enough for the bounds: edge strips are cut inwards from ground cells and marks
    // sit inside them.
    m_localBounds = {x0, y0, x1 - x0, y1 - y0};

    const bb::Color topFace = Mix(m_style.surface, m_style.highlight, 0.14f);
    // Sides go in first, then lips, then top faces, so at a corner the top face and its highlight
    // run unbroken over the side strip.
    for (const auto& run : m_mesh.left) {
        const bb::Rect r = CellRect(run.x, run.y, 1, run.length);
        m_details.push_back({{r.x, r.y, kSide, r.height}, m_style.side});
    }
    for (const auto& run : m_mesh.right) {
        const bb::Rect r = CellRect(run.x, run.y, 1, run.length);
        m_details.push_back({{r.xMax() - kSide, r.y, kSide, r.height}, m_style.side});
    }
    for (const auto& run : m_mesh.down) {
        const bb::Rect r = CellRect(run.x, run.y, run.length, 1);
        m_details.push_back({{r.x, r.y, r.width, kLip}, m_style.lip});
    }
    for (const auto& run : m_mesh.up) {
        const bb::Rect r = CellRect(run.x, run.y, run.length, 1);
        m_details.push_back({{r.x, r.yMax() - kTopFace, r.width, kTopFace}, topFace});
        m_details.push_back({{r.x, r.yMax() - kHighlight, r.width, kHighlight}, m_style.highlight});
    }
    for (const SurfaceMesh::Mark& mark : m_mesh.marks) {
        const bb::Rect cell = CellRect(mark.x, mark.y, 1, 1);
        const float cx = cell.x + cell.width / 2, cy = cell.y + cell.height / 2;
        if (mark.kind == SurfaceMesh::MarkKind::Bolt) {
            m_details.push_back({{cx - kBolt / 2, cy - kBolt / 2, kBolt, kBolt}, m_style.pattern});
            // y points up, so this darkens the bottom third of the bolt.
            m_details.push_back({{cx - kBolt / 2, cy - kBolt / 2, kBolt, kBolt / 3}, m_style.surfaceDeep});
        } else {
            // The line runs from the cell's left edge to three quarters of its width and ends in a
            // square centred there: 0.69 to 0.81 in a cell of 1 unit.
            m_details.push_back({{cell.x, cy - kTrace / 2, cell.width * 0.75f, kTrace}, m_style.pattern});
            m_details.push_back(
                {{cell.x + cell.width * 0.75f - kBolt / 2, cy - kBolt / 2, kBolt, kBolt}, m_style.pattern});
        }
    }
}

void RoomSurface::Draw(bb::DrawList& list) {
    // The look is pixels only: a run that draws none (headless without a picture) skips it.
    if (!list.device().drawsPixels()) return;
    const bb::Affine2 model = bb::Affine2::FromAffine(localToWorld());
    // Blocks that meet at a fraction of a pixel overlap instead of leaving a seam (the device
    // rounds a rectangle's corner and size down apart).
    const float half = 1 / std::max(list.pixelsPerUnit(), 1.0f);
    for (const Piece& p : m_fills) {
        const bb::Rect r{p.rect.x - half, p.rect.y - half, p.rect.width + 2 * half, p.rect.height + 2 * half};
        list.Quad(nullptr, model, r, p.color, bb::BlendMode::Opaque);
    }
    // The fills are already down, so a far view stops here with plain blocks.
    if (list.pixelsPerUnit() < kDetailPixelsPerUnit) return;
    for (const Piece& p : m_details)
        list.Quad(nullptr, model, p.rect, p.color, bb::BlendMode::Opaque);
}

bool RoomSurface::GetWorldBounds(bb::Rect& out) const {
    const bb::Affine2 model = bb::Affine2::FromAffine(localToWorld());
    // Opposite corners are mapped and then sorted, since a mirrored object swaps them.
    const bb::Vec2 a = model.Apply({m_localBounds.x, m_localBounds.y});
    const bb::Vec2 b = model.Apply({m_localBounds.xMax(), m_localBounds.yMax()});
    out = {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
    return true;
}

void RoomSurface::Describe(bb::TypeInfo<RoomSurface>& t) {
    t.Base<bb::Renderer>();
}

} // namespace game

BB_REGISTER_COMPONENT(game::RoomSurface);
