#pragma once
// AreaStyle: the colours one area of the chapter is drawn in, all made from its base and accent:
// the backdrop's gradient and far shapes, the dust, and the surfaces of its walls and floors.
// Every colour here stays dark or faint next to the mechanisms' own (red, cyan, gold), so what can
// kill or help keeps its 3:1 against the room.

#include "engine/core/Math.h"
#include "game/look/RoomArea.h"

namespace game {

struct AreaStyle {
    bb::Color base;        // the room's mid background
    bb::Color accent;      // the area's tint: far shapes, dust, surface highlights (never lethal)
    bb::Color gradientTop; // the backdrop from top ...
    bb::Color gradientLow; // ... to bottom
    bb::Color farShape;    // server racks, buses and traces (opaque, a little off the gradient)
    bb::Color farLight;    // the tiny lit dots on the far shapes
    bb::Color dust;        // the near motes (alpha included)
    bb::Color surface;     // walls and floors: a step lighter than the background
    bb::Color surfaceDeep; // the inside of thick walls, a touch darker than the surface
    bb::Color highlight;   // the top edge of a floor
    bb::Color lip;         // the bottom edge of a ceiling
    bb::Color side;        // the faces of walls
    bb::Color pattern;     // bolts and trace lines inside the surface
    bb::Color map;         // the flat colour of a room on the minimap

    static AreaStyle Of(RoomArea area);
};

} // namespace game
