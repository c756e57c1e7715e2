/*
 * Turns one chapter's staged objects into a list of text findings. The constructor does the heavy
 * work: it builds the map of rooms, then the links between them, then the set of rooms reached
 * from the start room. Findings runs three checks over those results, and they append to one
 * vector, so the report lists rooms first, then bug logs, then save keys. The checker keeps a
 * reference to the chapter, which must outlive it.
 */
#include "ChapterChecker.h"

#include "game/mechanisms/BugLog.h"
#include "game/mechanisms/Trap.h"

#include <fmt/format.h>
#include <map>

namespace chaptercheck {

// Fields are initialised in the order the header declares them, and the links, start index and
// progression read fields built just before them, so that order must stay.
ChapterChecker::ChapterChecker(const bb::StagedObjects& chapter, std::string file, Box mapBounds,
                               const std::string& startRoom)
    : m_chapter(chapter), m_file(std::move(file)), m_bounds(mapBounds), m_startName(startRoom),
      m_map(chapter), m_links(m_map), m_start(m_map.Find(startRoom)), m_progression(m_map, m_links, m_start) {
}

std::vector<std::string> ChapterChecker::Findings() const {
    std::vector<std::string> out;
    CheckRooms(out);
    CheckBugLogs(out);
    CheckSaveKeys(out);
    return out;
}

void ChapterChecker::CheckRooms(std::vector<std::string>& out) const {
    // With no start room nothing counts as reached, so one line replaces a finding for every room.
    if (m_start < 0) {
        out.push_back(fmt::format("{}: no room \"{}\" among the Level children of \"Levels\": the chapter "
                                  "has no start room",
                                  m_file, m_startName));
        return;
    }
    for (std::size_t i = 0; i < m_map.rooms().size(); ++i) {
        const int room = static_cast<int>(i);
        if (m_progression.Reached(room)) continue;
        out.push_back(fmt::format("{}: room \"{}\" is not reachable from {}: {}", m_file,
                                  PathOf(*m_map.rooms()[i].object), m_startName,
                                  m_progression.WhyNotReached(room)));
    }
}

void ChapterChecker::CheckBugLogs(std::vector<std::string>& out) const {
    for (const auto& o : m_chapter.objects) {
        if (o->GetComponent<game::BugLog>() == nullptr || !ActiveInFile(*o)) continue;
        const bb::Vec2 at = o->transform().position().xy();
        const std::string log =
            fmt::format("{}: bug log \"{}\" at ({:.2f}, {:.2f})", m_file, PathOf(*o), at.x, at.y);
        // A log outside the bounds still goes through the tests below, so one log can give several
        // findings.
        if (!m_bounds.Holds(at)) {
            out.push_back(
                fmt::format("{} lies outside the minimap's bounds (x {:.1f} to {:.1f}, y {:.1f} to {:.1f})",
                            log, m_bounds.minX, m_bounds.maxX, m_bounds.minY, m_bounds.maxY));
        }
        const int room = m_map.RoomAt(at);
        if (room < 0) {
            out.push_back(log + " lies in no room's view");
            continue;
        }
        if (m_map.CellAt(at) == '#') out.push_back(log + " lies inside solid ground");
        // The start test keeps a missing start room, which CheckRooms reports, from being repeated
        // for each log.
        if (m_start >= 0 && !m_progression.Reached(room)) {
            out.push_back(fmt::format("{} lies in room \"{}\", which is not reachable", log,
                                      m_map.rooms()[room].object->name()));
        }
    }
}

void ChapterChecker::CheckSaveKeys(std::vector<std::string>& out) const {
    std::map<std::string, std::vector<std::string>> owners;
    for (const auto& o : m_chapter.objects) {
        for (const auto& component : o->components()) {
            // The cast also accepts classes derived from Trap. Unlike the checks on rooms and
            // logs, this one counts traps on inactive objects too.
            if (dynamic_cast<const game::Trap*>(component.get()) == nullptr) continue;
            owners[game::Trap::MakeSaveKey(o->name(), o->transform().position())].push_back(PathOf(*o));
        }
    }
    for (const auto& [key, paths] : owners) {
        if (paths.size() < 2) continue;
        out.push_back(fmt::format("{}: save key \"{}\" is shared by \"{}\": their saved states would "
                                  "overwrite each other",
                                  m_file, key, fmt::join(paths, "\", \"")));
    }
}

} // namespace chaptercheck
