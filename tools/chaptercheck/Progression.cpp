/*
 * Grows the set of reached rooms from the start room until a whole sweep adds nothing. A room
 * joins when HasWayIn finds a link or a pair of teleport points from a reached room and NeedsMet
 * finds a giver for each needed ability. These helpers read m_reached, so in the constructor they
 * answer for the set so far, and WhyNotReached later asks them about the final set.
 */
#include "Progression.h"

#include <fmt/format.h>

namespace chaptercheck {

Progression::Progression(const ChapterMap& map, const RoomLinks& links, int start)
    : m_map(map), m_links(links), m_reached(map.rooms().size(), false) {
    if (start < 0) return;
    // The start room counts as reached whatever its own `needs` are.
    m_reached[start] = true;
    // A handful of rooms: sweeping until nothing changes is plenty.
    for (bool grew = true; grew;) {
        // Say the start is room 1, linked to 0 and 2, and room 0 needs an ability given in room 2:
        // the first sweep passes over 0 and adds 2, the second adds 0, the third changes nothing
        // and ends the loop.
        grew = false;
        for (std::size_t room = 0; room < m_reached.size(); ++room) {
            const int r = static_cast<int>(room);
            if (m_reached[room] || !HasWayIn(r) || !NeedsMet(r)) continue;
            m_reached[room] = true;
            grew = true;
        }
    }
}

bool Progression::HasWayIn(int room) const {
    const bool point = m_map.rooms()[room].teleportPoint;
    for (std::size_t from = 0; from < m_reached.size(); ++from) {
        if (!m_reached[from]) continue;
        if (m_links.Linked(static_cast<int>(from), room)) return true;
        if (point && m_map.rooms()[from].teleportPoint) return true;
    }
    return false;
}

const Giver* Progression::GiverFor(game::AbilityType ability, int room) const {
    for (const Giver& giver : m_map.givers()) {
        if (giver.ability == ability && giver.room >= 0 && (giver.room == room || m_reached[giver.room]))
            return &giver;
    }
    return nullptr;
}

bool Progression::NeedsMet(int room) const {
    for (const game::AbilityType ability : m_map.rooms()[room].needs) {
        if (GiverFor(ability, room) == nullptr) return false;
    }
    return true;
}

std::string Progression::WhyNotReached(int room) const {
    // Past this line an unreached room has a way in, so at least one need lacks a giver and the
    // phrase below is not left empty.
    if (!HasWayIn(room)) return "no opening from a reached room and no teleport point leads into it";
    std::string missing;
    for (const game::AbilityType ability : m_map.rooms()[room].needs) {
        if (GiverFor(ability, room) != nullptr) continue;
        std::string where;
        for (const Giver& giver : m_map.givers()) {
            if (giver.ability == ability) where += (where.empty() ? "" : ", ") + PathOf(*giver.object);
        }
        missing += fmt::format("{}{} (giver: {})", missing.empty() ? "" : "; ", bb::EnumToName(ability),
                               where.empty() ? "none in the chapter" : where + ", not reached before it");
    }
    return "it needs " + missing;
}

} // namespace chaptercheck
