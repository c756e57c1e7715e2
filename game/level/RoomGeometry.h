#pragma once
// RoomGeometry: a room's solid ground and lethal hazards authored as a character grid, turned on
// creation into as few boxes as possible (runs of a row merged, then equal runs of adjacent rows).
// Row 0 is the top; the object's origin is the top-left corner of cell (0, 0); each cell is
// `cellSize` units square. '#' is ground (layer `groundLayer`, a solid collider, the solid look),
// '^' a lethal "ClearProgram" hazard (layer `hazardLayer`, a trigger, the lethal look); any other
// character is empty. docs/rooms.md describes the format.
//
// It also dresses the room (docs/looks.md): the ground's surface (RoomSurface, on this object), the
// backdrop behind the room (a "backdrop" child covering the grid), both in the colours of the
// room's RoomLook, and, once every object of the scene is up, the glows of its lit things (a
// "lights" child, RoomLights).

#include "engine/core/Component.h"

#include <string>
#include <vector>

namespace game {

class RoomGeometry : public bb::Component {
    BB_COMPONENT(RoomGeometry)
public:
    // One rectangle of equal cells, in cells: columns [x, x + width), rows [y, y + height).
    struct Block {
        char cell = ' ';
        int x = 0, y = 0, width = 0, height = 0;
        bool operator==(const Block&) const = default;
    };

    std::vector<std::string> rows;
    float cellSize = 1;
    std::string groundLayer = "Ground";
    std::string hazardLayer = "Hazard";

    // The merged blocks of the '#' and '^' cells of `grid`, top to bottom, left to right.
    static std::vector<Block> Merge(const std::vector<std::string>& grid);

    static void Describe(bb::TypeInfo<RoomGeometry>& t);

protected:
    void Awake() override;
    void Start() override;

private:
    void Build(const Block& block);
    void BuildLook();
    // The room this grid belongs to: its parent (the object with Level), else itself.
    bb::SceneObject& Room() const;
};

} // namespace game
