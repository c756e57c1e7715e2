/*
 * Turns the character grid into physics boxes and hands the same grid to the drawing code. On
 * Awake, Merge reduces the rows to rectangles, Build makes one child object for each, and
 * BuildLook sets up the surface, backdrop and lights from the room's look. Start then adds the
 * glows, which need the other objects of the scene to exist. Grid rows count downwards while local
 * y grows upwards, so each y taken from a row is negated.
 */
#include "game/level/RoomGeometry.h"

#include "engine/core/Engine.h"
#include "engine/io/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/SpriteRenderer.h"
#include "game/look/AreaStyle.h"
#include "game/look/BackdropLayers.h"
#include "game/look/RoomBackdrop.h"
#include "game/look/RoomDressing.h"
#include "game/look/RoomLights.h"
#include "game/look/RoomLook.h"
#include "game/look/RoomSurface.h"
#include "game/look/SurfaceMesh.h"

#include <algorithm>

namespace game {

namespace {
constexpr char kGround = '#';
constexpr char kHazard = '^';
// A hazard's trigger is a little smaller than its cells, so grazing its edge is survivable.
constexpr float kHazardInset = 0.15f;
constexpr int kGroundSortingOrder = -10;
// Hazards draw over the glow behind them (game/look/Glow.h).
constexpr int kHazardSortingOrder = -4;

bool IsBuilt(char c) {
    return c == kGround || c == kHazard;
}

// Runs of equal built cells in one row.
std::vector<RoomGeometry::Block> RowRuns(const std::string& row, int y) {
    // The scan jumps from run to run, so each cell belongs to exactly one. For "##.^" it yields
    // ground at x 0 with width 2 and a hazard at x 3 with width 1; the dot is passed over. An
    // empty row yields nothing.
    std::vector<RoomGeometry::Block> runs;
    for (int x = 0; x < static_cast<int>(row.size());) {
        const char c = row[x];
        int end = x + 1;
        while (end < static_cast<int>(row.size()) && row[end] == c)
            ++end;
        if (IsBuilt(c)) runs.push_back({c, x, y, end - x, 1});
        x = end;
    }
    return runs;
}
} // namespace

std::vector<RoomGeometry::Block> RoomGeometry::Merge(const std::vector<std::string>& grid) {
    // `open` holds the blocks whose last row is the one just above. For the rows "##." and "##^",
    // the ground run of row 1 matches the open one in kind, x and width, so it becomes a block of
    // height 2, and the hazard starts its own. For "###" over "##." the widths differ, so two
    // blocks remain.
    std::vector<Block> done;
    std::vector<Block> open; // blocks that may still grow downwards
    for (int y = 0; y < static_cast<int>(grid.size()); ++y) {
        std::vector<Block> next;
        for (Block run : RowRuns(grid[y], y)) {
            auto grows = std::find_if(open.begin(), open.end(), [&](const Block& b) {
                return b.cell == run.cell && b.x == run.x && b.width == run.width;
            });
            if (grows != open.end()) {
                run = *grows;
                run.height += 1;
                // Taken out so that what is left in `open` after the row is exactly the blocks
                // that stopped growing.
                open.erase(grows);
            }
            next.push_back(run);
        }
        done.insert(done.end(), open.begin(), open.end());
        open = std::move(next);
    }
    done.insert(done.end(), open.begin(), open.end());
    // Blocks are finished in the order of their bottom rows, so a tall one comes after shorter
    // ones that began below its top; sorting restores the order by top row.
    std::sort(done.begin(), done.end(),
              [](const Block& a, const Block& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
    return done;
}

void RoomGeometry::Awake() {
    for (const Block& block : Merge(rows))
        Build(block);
    BuildLook();
}

void RoomGeometry::Start() {
    // Every object of the scene is up by now: the lit things the room holds can be found.
    bb::SceneObject* lightsObject = object().FindChild("lights");
    auto* lights = lightsObject != nullptr ? lightsObject->GetComponent<RoomLights>() : nullptr;
    // Lights that are already there are left alone, so the room is not dressed twice.
    if (lights != nullptr && lights->lights().empty()) RoomDressing::Dress(Room(), *lights);
}

bb::SceneObject& RoomGeometry::Room() const {
    return object().parent() != nullptr ? *object().parent() : object();
}

void RoomGeometry::BuildLook() {
    const RoomLook::Settings look = RoomLook::Of(Room());
    const AreaStyle style = AreaStyle::Of(look.area);
    // The surface, backdrop and lights are each looked up before being created, so ones already in
    // the scene are reused and only given new content.
    auto* surface = GetComponent<RoomSurface>();
    if (surface == nullptr) surface = object().AddComponent<RoomSurface>();
    surface->sortingOrder = kGroundSortingOrder;
    surface->Set(SurfaceMesh::Build(rows, look.seed), style, cellSize);

    // Rows may differ in length; the longest sets the room's width.
    int columns = 0;
    for (const std::string& row : rows)
        columns = std::max(columns, static_cast<int>(row.size()));
    const bb::Vec2 size{columns * cellSize, static_cast<float>(rows.size()) * cellSize};
    bb::SceneObject* backdrop = object().FindChild("backdrop");
    if (backdrop == nullptr) {
        backdrop = engine().CreateObject("backdrop", object().scene());
        backdrop->SetParent(&object(), false);
    }
    // The backdrop is placed by its centre. A grid of 20 by 10 cells of size 1 puts it at (10,
    // -5).
    backdrop->transform().SetLocalPosition({size.x / 2, -size.y / 2, 0});
    auto* layers = backdrop->GetComponent<RoomBackdrop>();
    if (layers == nullptr) layers = backdrop->AddComponent<RoomBackdrop>();
    layers->Set(BackdropLayers::Generate(look.seed, style, size), style, size);

    bb::SceneObject* lightsObject = object().FindChild("lights");
    if (lightsObject == nullptr) {
        lightsObject = engine().CreateObject("lights", object().scene());
        lightsObject->SetParent(&object(), false);
    }
    auto* lights = lightsObject->GetComponent<RoomLights>();
    if (lights == nullptr) lights = lightsObject->AddComponent<RoomLights>();
    // Lights near a wall may spill a little past the room.
    constexpr float kSpill = 2;
    // For a room of 20 by 10 units the area starts at (-2, -12) and measures 24 by 14, which is 2
    // units more on each side.
    lights->SetArea({-kSpill, -size.y - kSpill, size.x + 2 * kSpill, size.y + 2 * kSpill});
}

void RoomGeometry::Build(const Block& block) {
    const bool hazard = block.cell == kHazard;
    bb::SceneObject* piece = engine().CreateObject(hazard ? "ClearProgram" : "Ground", object().scene());
    piece->SetParent(&object(), false);
    const bb::Vec2 size{block.width * cellSize, block.height * cellSize};
    // Moves from the block's top-left cell to its centre. With cells of size 1, a block at x 2, y
    // 1, 3 wide and 2 high sits at (3.5, -2).
    piece->transform().SetLocalPosition(
        {block.x * cellSize + size.x / 2, -(block.y * cellSize + size.y / 2), 0});
    const int layer = bb::LayerMask::NameToLayer(hazard ? hazardLayer : groundLayer);
    if (layer < 0) bb::Log::Error("RoomGeometry on {}: unknown layer", object().name());
    // An unknown layer name is logged and the piece goes to layer 0, so the room still gets its
    // box.
    piece->SetLayer(std::max(layer, 0));
    if (hazard) piece->SetTag("ClearProgram");

    auto* collider = piece->AddComponent<bb::BoxCollider2D>();
    // The inset is in units, not cells, and comes off each side: a hazard of 3 by 1 units gets a
    // trigger of 2.7 by 0.7. The sprite below keeps the full size.
    collider->SetSize(hazard ? bb::Vec2{size.x - 2 * kHazardInset, size.y - 2 * kHazardInset} : size);
    collider->SetIsTrigger(hazard);
    // Ground is drawn by the room's surface (RoomSurface); a hazard is its own row of teeth, two a cell.
    if (!hazard) return;
    auto* sprite = piece->AddComponent<bb::SpriteRenderer>();
    sprite->size = size;
    sprite->ApplyLook("Lethal");
    sprite->shape = bb::SpriteShape::Polygon;
    // Points run from 0 to 1 across the piece. One cell gives two teeth: (0, 0), (0.25, 1), (0.5,
    // 0), (0.75, 1), (1, 0). Each tooth is as tall as the whole block, however many rows were
    // merged.
    const int teeth = block.width * 2;
    sprite->points.push_back({0, 0});
    for (int i = 0; i < teeth; ++i) {
        sprite->points.push_back({(i + 0.5f) / teeth, 1});
        sprite->points.push_back({(i + 1.0f) / teeth, 0});
    }
    sprite->sortingOrder = kHazardSortingOrder;
}

void RoomGeometry::Describe(bb::TypeInfo<RoomGeometry>& t) {
    t.Field("rows", &RoomGeometry::rows)
        .Field("cellSize", &RoomGeometry::cellSize)
        .Field("groundLayer", &RoomGeometry::groundLayer)
        .Field("hazardLayer", &RoomGeometry::hazardLayer);
}

} // namespace game

BB_REGISTER_COMPONENT(game::RoomGeometry);
