#pragma once
// ChapterChecker: the progression checks on one chapter file, from its data alone. It reports rooms
// the player cannot reach from the start room (Progression), bug logs outside the minimap's bounds,
// outside every room, inside solid ground or in a room not reached, and save keys that two traps
// share (same name, same position: their saved states would overwrite each other).

#include "ChapterMap.h"
#include "Progression.h"
#include "RoomLinks.h"
#include "engine/core/SceneLoader.h"

#include <string>
#include <vector>

namespace chaptercheck {

class ChapterChecker {
public:
    // `mapBounds`: what the minimap can show; `startRoom`: the room a new game starts in.
    ChapterChecker(const bb::StagedObjects& chapter, std::string file, Box mapBounds,
                   const std::string& startRoom);

    // One line per finding, each naming the file and the object.
    std::vector<std::string> Findings() const;

private:
    void CheckRooms(std::vector<std::string>& out) const;
    void CheckBugLogs(std::vector<std::string>& out) const;
    void CheckSaveKeys(std::vector<std::string>& out) const;

    const bb::StagedObjects& m_chapter;
    std::string m_file;
    Box m_bounds;
    std::string m_startName;
    ChapterMap m_map;
    RoomLinks m_links;
    int m_start;
    Progression m_progression;
};

} // namespace chaptercheck
