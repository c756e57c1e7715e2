#pragma once
// ChapterMap: what the chapter checker knows of a chapter, read from its staged objects alone: the
// rooms (the Level children of "Levels", each framed by its camera, with its grids and `needs`),
// the ability givers and the teleport points, each placed in the room whose view holds it.

#include "RoomGrid.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/SceneObject.h"
#include "game/data/Enums.h"
#include "shared/RoomViews.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace chaptercheck {

using roomviews::Box;

struct Room {
    const bb::SceneObject* object = nullptr;
    std::optional<Box> view; // the camera's frame; none without a camera
    std::vector<RoomGrid> grids;
    std::vector<game::AbilityType> needs;
    bool teleportPoint = false;
};

struct Giver {
    game::AbilityType ability;
    const bb::SceneObject* object;
    int room; // -1: in no room's view
};

// The object's names from its root down, as the scene's hierarchy shows it.
std::string PathOf(const bb::SceneObject& o);
// Active as the file has it (staged objects are not in the frame yet).
bool ActiveInFile(const bb::SceneObject& o);

class ChapterMap {
public:
    explicit ChapterMap(const bb::StagedObjects& staged);

    const std::vector<Room>& rooms() const { return m_rooms; }
    const std::vector<Giver>& givers() const { return m_givers; }
    // The index of the room named `name`, or -1.
    int Find(std::string_view name) const;
    // The room whose view holds the world point (the first in file order), or -1.
    int RoomAt(bb::Vec2 point) const;
    // The cell of any room's grid at the world point: '#', '^', or ' ' where no grid builds one.
    char CellAt(bb::Vec2 point) const;

private:
    void ReadRooms(const bb::StagedObjects& staged);
    void ReadGiversAndPoints(const bb::StagedObjects& staged);

    std::vector<Room> m_rooms;
    std::vector<Giver> m_givers;
};

} // namespace chaptercheck
