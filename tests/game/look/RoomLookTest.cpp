// How a room is dressed: its walls and floors as surfaces (merged fills, the edges that face up and
// down, a sparse pattern), the seeded backdrop, and the look a room takes with or without its
// RoomLook.
#include "game/look/RoomLook.h"

#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/level/RoomGeometry.h"
#include "game/look/AreaStyle.h"
#include "game/look/BackdropLayers.h"
#include "game/look/RoomBackdrop.h"
#include "game/look/RoomDressing.h"
#include "game/look/RoomLights.h"
#include "game/look/RoomSurface.h"
#include "game/look/SurfaceMesh.h"
#include "game/support/GameTest.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using game::AreaStyle;
using game::BackdropLayers;
using game::RoomArea;
using game::RoomLook;
using game::SurfaceMesh;
using Box = SurfaceMesh::Box;
using Runs = std::vector<SurfaceMesh::Run>;

// Relative luminance of an sRGB colour: each channel is made linear first, then weighted by how
// bright the eye finds it. A channel of 0.5 becomes about 0.214, not 0.5. The weights add up to 1,
// so white gives 1 and black 0.
float Luminance(bb::Color c) {
    const auto lin = [](float v) {
        return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * lin(c.r) + 0.7152f * lin(c.g) + 0.0722f * lin(c.b);
}

// The contrast ratio used for accessible text. Taking the lighter colour on top makes the order of
// arguments irrelevant; the result runs from 1 for equal colours to 1.05 / 0.05 = 21 for black on
// white. The added 0.05 also keeps black from dividing by zero.
float Contrast(bb::Color a, bb::Color b) {
    const float la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

TEST(SurfaceMesh, FillsMergeTheCellsAndEdgesRunAlongTheFacesThatFaceUpDownAndSideways) {
    // A ledge on a post over open space; the left column touches the grid's edge, which counts as wall.
    const std::vector<std::string> grid = {
        "      ",
        "##### ",
        "  #   ",
        "  #   ",
    };
    const SurfaceMesh mesh = SurfaceMesh::Build(grid, 1);
    // Boxes are column, row, width, height in cells, with rows counted downwards: the ledge is
    // five cells in row 1, and the post is one cell wide and two high from row 2.
    EXPECT_EQ(mesh.fills, (std::vector<Box>{{0, 1, 5, 1}, {2, 2, 1, 2}}));
    EXPECT_EQ(mesh.up, (Runs{{0, 1, 5}})) << "the ledge's top, one run over both blocks";
    EXPECT_EQ(mesh.down, (Runs{{0, 1, 2}, {3, 1, 2}}))
        << "under the ledge either side of the post; the post's foot is the grid's edge";
    // For side faces the run starts at the given cell and its length goes downwards. The runs are
    // listed by column, which is why the post at column 2 comes before the ledge's end at column 4
    // although it starts a row lower.
    EXPECT_EQ(mesh.left, (Runs{{2, 2, 2}})) << "none at the grid's left edge";
    EXPECT_EQ(mesh.right, (Runs{{2, 2, 2}, {4, 1, 1}}));
    EXPECT_TRUE(mesh.marks.empty()) << "no cell here is inside the wall";

    // A cell of ground on the top row faces up into the room above the grid's edge: no edge there.
    EXPECT_TRUE(SurfaceMesh::Build({"####", "    "}, 1).up.empty());
    EXPECT_EQ(SurfaceMesh::Build({"####", "    "}, 1).down, (Runs{{0, 0, 4}}));
}

TEST(SurfaceMesh, ThePatternIsSparseOnInnerCellsAndTheSameForTheSameSeed) {
    // A solid block has no openings, so marks may fall anywhere in it. That gives enough of them
    // to tell two seeds apart and to bound the density: more than 20, yet fewer than 576 / 6 = 96.
    const std::vector<std::string> solid(24, std::string(24, '#'));
    const SurfaceMesh a = SurfaceMesh::Build(solid, 7), again = SurfaceMesh::Build(solid, 7);
    const SurfaceMesh other = SurfaceMesh::Build(solid, 8);
    EXPECT_EQ(a.marks, again.marks);
    EXPECT_NE(a.marks, other.marks);
    EXPECT_GT(a.marks.size(), 20u);
    EXPECT_LT(a.marks.size(), 24u * 24u / 6) << "sparse";
    // Cells next to an opening get no mark.
    std::vector<std::string> holed = solid;
    // Opens column 12 from top to bottom, which turns columns 11 and 13 into border cells. A mark
    // must therefore be at least two columns away from 12.
    for (std::string& row : holed)
        row[12] = ' ';
    // Naming the member directly keeps the temporary mesh alive for the whole loop.
    for (const SurfaceMesh::Mark& m : SurfaceMesh::Build(holed, 7).marks)
        EXPECT_TRUE(std::abs(m.x - 12) > 1) << m.x << "," << m.y;
}

TEST(BackdropLayers, TheLayersComeFromTheSeedCoverTheRoomAndStayLowInContrast) {
    const bb::Vec2 room{21.333f, 12};
    for (RoomArea area : {RoomArea::MemoryBanks, RoomArea::ProcessHalls, RoomArea::KernelCore}) {
        SCOPED_TRACE(static_cast<int>(area));
        const AreaStyle style = AreaStyle::Of(area);
        const BackdropLayers a = BackdropLayers::Generate(5, style, room);
        const BackdropLayers b = BackdropLayers::Generate(5, style, room);
        const BackdropLayers c = BackdropLayers::Generate(6, style, room);
        // The sizes must agree before the loop uses one list's indices on the other.
        ASSERT_EQ(a.middle.size(), b.middle.size());
        for (std::size_t i = 0; i < a.middle.size(); ++i)
            EXPECT_EQ(a.middle[i].rect.x, b.middle[i].rect.x);
        // Another seed may give a different number of shapes or the same number elsewhere, and
        // either counts as different.
        EXPECT_TRUE(a.middle.size() != c.middle.size() || a.middle[0].rect.x != c.middle[0].rect.x);

        // The gradient: bands from the top of the room to its bottom, getting darker, all opaque.
        ASSERT_FALSE(a.gradient.empty());
        // The layers are laid out around the room's centre, so a room 12 high runs from y = 6 at
        // the first band's top to -6 at the last band's bottom.
        EXPECT_NEAR(a.gradient.front().rect.yMax(), room.y / 2, 1e-3f);
        EXPECT_NEAR(a.gradient.back().rect.y, -room.y / 2, 1e-3f);
        EXPECT_GT(Luminance(a.gradient.front().color), Luminance(a.gradient.back().color));
        // Far and middle shapes are detail, not objects: well under the 3:1 of anything that matters.
        for (const auto* layer : {&a.far, &a.middle}) {
            for (const auto& piece : *layer) {
                // Full alpha makes the colour the one really seen, so the contrast measured next
                // isn't altered by blending with what lies behind.
                EXPECT_EQ(piece.color.a, 1.0f);
                EXPECT_LT(Contrast(piece.color, style.base), 2.0f);
            }
        }
        EXPECT_FALSE(a.dust.empty());
        // The area's surfaces read as a step lighter than its backdrop.
        EXPECT_GT(Luminance(style.surface), Luminance(style.gradientTop));
    }
}

class RoomLookTest : public gametest::GameTest {};

TEST_F(RoomLookTest, ARoomWithoutItsLookIsAMemoryBankSeededByItsNameAndARoomWithOneTakesIt) {
    MakeEngine();
    bb::SceneObject* bare = engine->CreateObject("Level11");
    // No component is added by asking: the settings are worked out from the room's name, so the
    // same bare room looks the same each time.
    EXPECT_EQ(RoomLook::Of(*bare), (RoomLook::Settings{RoomArea::MemoryBanks, RoomLook::SeedOf("Level11")}));
    EXPECT_NE(RoomLook::SeedOf("Level11"), RoomLook::SeedOf("Level12"));

    bb::SceneObject* dressed = engine->CreateObject("Level13");
    auto* look = dressed->AddComponent<RoomLook>();
    look->area = RoomArea::KernelCore;
    look->seed = 42;
    EXPECT_EQ(RoomLook::Of(*dressed), (RoomLook::Settings{RoomArea::KernelCore, 42u}));
    // Settings are read at the time of the call, so the change counts at once, without a step.
    // Since 0 selects the name's seed, it can't serve as a seed of its own.
    look->seed = 0;
    EXPECT_EQ(RoomLook::Of(*dressed).seed, RoomLook::SeedOf("Level13")) << "0 means: from the name";
}

TEST_F(RoomLookTest, TheGeometryDrawsItsGroundAsOneSurfaceAndPutsTheBackdropBehindTheRoomInItsAreasColours) {
    MakeEngine();
    bb::SceneObject* room = engine->CreateObject("Level5");
    room->AddComponent<RoomLook>()->area = RoomArea::ProcessHalls;
    bb::SceneObject* geometry = engine->CreateObject("geometry");
    geometry->SetParent(room, false);
    // The grid is filled in while its object is inactive, because activation builds the geometry
    // from whatever rows and cell size are set by then. The checks follow directly, with no step
    // in between.
    geometry->SetActive(false);
    auto* grid = geometry->AddComponent<game::RoomGeometry>();
    grid->cellSize = 0.5f;
    grid->rows = {"    ", "#^^#", "####"};
    geometry->SetActive(true);

    auto* surface = geometry->GetComponent<game::RoomSurface>();
    ASSERT_NE(surface, nullptr);
    // The two wall cells of row 1 stay apart from the floor, whose run is four cells wide, so
    // there are 3 boxes. The ^ cells are no part of the surface.
    EXPECT_EQ(surface->mesh().fills.size(), 3u) << "the walls either side of the hazard and the floor";
    int groundSprites = 0;
    for (bb::SceneObject* piece : geometry->children())
        groundSprites += piece->name() == "Ground" && piece->GetComponent<bb::SpriteRenderer>() != nullptr;
    EXPECT_EQ(groundSprites, 0) << "the ground keeps its colliders; the surface draws it";

    bb::SceneObject* backdrop = geometry->FindChild("backdrop");
    ASSERT_NE(backdrop, nullptr);
    auto* layers = backdrop->GetComponent<game::RoomBackdrop>();
    ASSERT_NE(layers, nullptr);
    EXPECT_EQ(layers->sortingLayer, "Background");
    bb::Rect bounds;
    ASSERT_TRUE(layers->GetWorldBounds(bounds));
    // The grid hangs down and to the right from the object's position: 4 columns of 0.5 make it 2
    // wide, 3 rows make it 1.5 high, and its top left corner is at the origin.
    EXPECT_NEAR(bounds.x, 0, 1e-4f);
    EXPECT_NEAR(bounds.yMax(), 0, 1e-4f);
    EXPECT_NEAR(bounds.width, 2, 1e-4f);
    EXPECT_NEAR(bounds.height, 1.5f, 1e-4f);
    // Generates the gradient anew from the room's seed and size with only the area varying, so a
    // difference in colour can come from nothing else.
    const auto expected = [&](RoomArea area) {
        return BackdropLayers::Generate(RoomLook::Of(*room).seed, AreaStyle::Of(area), {2, 1.5f}).gradient;
    };
    ASSERT_EQ(layers->layers().gradient.size(), expected(RoomArea::ProcessHalls).size());
    EXPECT_EQ(layers->layers().gradient.front().color, expected(RoomArea::ProcessHalls).front().color);
    EXPECT_NE(layers->layers().gradient.front().color, expected(RoomArea::MemoryBanks).front().color);
}

TEST_F(RoomLookTest, TheRoomsLitThingsGetLightsThatGoOutWithWhatTheyLight) {
    MakeEngine();
    bb::SceneObject* room = engine->CreateObject("Level5");
    const auto child = [&](const char* name, const char* tag, bb::SceneObject* parent) {
        bb::SceneObject* o = engine->CreateObject(name);
        o->SetParent(parent, false);
        o->SetTag(tag);
        return o;
    };
    bb::SceneObject* laser = child("light", "ClearProgramLight", room);
    // The tall, narrow beam gives the light its direction: its height of 8 against a width of 0.3
    // is what makes the streak stand upright.
    auto* beam = laser->AddComponent<bb::SpriteRenderer>();
    beam->size = {0.3f, 8};
    bb::SceneObject* log = child("BugLog", "BugLog", room);
    child("plain", "Untagged", room);
    bb::SceneObject* save = child("SavePoint", "SavePoint", room);
    auto* unlocked = child("unlock", "Untagged", save)->AddComponent<bb::SpriteRenderer>();
    // Switched off before the room is dressed, so the dressing has to find the picture while it is
    // inactive and still make a light for it.
    unlocked->object().SetActive(false);

    auto* lights = engine->CreateObject("lights")->AddComponent<game::RoomLights>();
    // Dress looks at the room as it is now, so the children must be in place first. The lights
    // come in the order of the children, which the indices 0, 1 and 2 below depend on.
    game::RoomDressing::Dress(*room, *lights);
    ASSERT_EQ(lights->lights().size(), 3u)
        << "the laser, the bug log and the save point; nothing for the rest";
    const game::RoomLights::Light& laserLight = lights->lights()[0];
    EXPECT_GT(laserLight.size.y, laserLight.size.x) << "a standing streak along a standing laser";
    EXPECT_GT(laserLight.size.y, 8.0f);

    // The laser's light takes its sprite's alpha and goes out with it; the bug log's with its object;
    // the save point's shows only once the activated picture does.
    beam->color.a = 0.5f;
    // The second argument stays at 0.25 in all these calls, so that only the state of the lit
    // thing can change the result.
    const float half = game::RoomLights::AlphaOf(laserLight, 0.25f);
    beam->color.a = 1;
    // Doubling the sprite's alpha from 0.5 to 1 has to double the light: it scales with the sprite
    // instead of merely going on and off.
    EXPECT_NEAR(game::RoomLights::AlphaOf(laserLight, 0.25f), 2 * half, 1e-4f);
    beam->SetEnabled(false);
    EXPECT_EQ(game::RoomLights::AlphaOf(laserLight, 0.25f), 0);
    EXPECT_GT(game::RoomLights::AlphaOf(lights->lights()[1], 0.25f), 0);
    // Alpha is worked out on request, so the object's new state shows without a step or a second
    // dressing.
    log->SetActive(false);
    EXPECT_EQ(game::RoomLights::AlphaOf(lights->lights()[1], 0.25f), 0);
    EXPECT_EQ(game::RoomLights::AlphaOf(lights->lights()[2], 0.25f), 0);
    unlocked->object().SetActive(true);
    EXPECT_GT(game::RoomLights::AlphaOf(lights->lights()[2], 0.25f), 0);
}

} // namespace
