/*
 * Reads the staged objects in two passes: the first collects rooms with their camera frames and
 * grids, the second places ability givers and teleport points in them. The order matters, since
 * the second pass asks RoomAt, which searches the rooms already gathered. A room's index in that
 * list is the number that Find and RoomAt return and that links and progression use. Rooms and
 * givers hold plain pointers to staged objects, which must outlive the map.
 */
#include "ChapterMap.h"

#include "engine/cameras/VirtualCamera.h"
#include "game/level/Level.h"
#include "game/level/LevelManager.h"
#include "game/mechanisms/AbilityGive.h"
#include "game/mechanisms/TeleportPoint.h"

namespace chaptercheck {

namespace {

using roomviews::ViewOf;

// The container must itself be a root object, so a Level under a nested object of the same name is
// no room.
bool IsRoomContainer(const bb::SceneObject* o) {
    return o != nullptr && o->parent() == nullptr && o->name() == game::LevelManager::kLevelsName;
}

} // namespace

std::string PathOf(const bb::SceneObject& o) {
    return o.parent() ? PathOf(*o.parent()) + "/" + o.name() : o.name();
}

bool ActiveInFile(const bb::SceneObject& o) {
    for (const bb::SceneObject* p = &o; p; p = p->parent()) {
        if (!p->activeSelf()) return false;
    }
    return true;
}

ChapterMap::ChapterMap(const bb::StagedObjects& staged) {
    ReadRooms(staged);
    ReadGiversAndPoints(staged);
}

void ChapterMap::ReadRooms(const bb::StagedObjects& staged) {
    for (const auto& o : staged.objects) {
        const auto* level = o->GetComponent<game::Level>();
        if (level == nullptr || !IsRoomContainer(o->parent()) || !ActiveInFile(*o)) continue;
        Room room{o.get(), ViewOf(*level), {}, level->needs, false};
        std::vector<game::RoomGeometry*> geometries;
        o->GetComponentsInChildren(geometries, true);
        for (const game::RoomGeometry* geometry : geometries) {
            if (ActiveInFile(geometry->object())) room.grids.emplace_back(*geometry);
        }
        m_rooms.push_back(std::move(room));
    }
}

void ChapterMap::ReadGiversAndPoints(const bb::StagedObjects& staged) {
    for (const auto& o : staged.objects) {
        if (!ActiveInFile(*o)) continue;
        const int room = RoomAt(o->transform().position().xy());
        // A giver outside every view is kept with room -1, so WhyNotReached can still name it; a
        // teleport point there is dropped.
        if (const auto* giver = o->GetComponent<game::AbilityGive>())
            m_givers.push_back({giver->abilityType, o.get(), room});
        if (o->GetComponent<game::TeleportPoint>() != nullptr && room >= 0)
            m_rooms[room].teleportPoint = true;
    }
}

int ChapterMap::Find(std::string_view name) const {
    for (std::size_t i = 0; i < m_rooms.size(); ++i) {
        if (m_rooms[i].object->name() == name) return static_cast<int>(i);
    }
    return -1;
}

int ChapterMap::RoomAt(bb::Vec2 point) const {
    for (std::size_t i = 0; i < m_rooms.size(); ++i) {
        // A room without a camera has no view and so holds no point.
        if (m_rooms[i].view && m_rooms[i].view->Holds(point)) return static_cast<int>(i);
    }
    return -1;
}

char ChapterMap::CellAt(bb::Vec2 point) const {
    for (const Room& room : m_rooms) {
        for (const RoomGrid& grid : room.grids) {
            // An empty cell does not end the search, because another grid may build something at
            // the same point.
            if (const char cell = grid.CellAt(point); cell != ' ') return cell;
        }
    }
    return ' ';
}

} // namespace chaptercheck
