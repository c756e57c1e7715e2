#pragma once
// Progression: the rooms a player can reach from the start room. A room is reached from a reached
// room it is linked to, or, when it has a teleport point, from any reached room with one (the map
// travels to any point). A room with `needs` is entered only once the giver of each needed ability
// stands in a room already reached or in the room itself (an ability room teaches its ability
// before the obstacle that asks for it).

#include "ChapterMap.h"
#include "RoomLinks.h"

#include <string>
#include <vector>

namespace chaptercheck {

class Progression {
public:
    Progression(const ChapterMap& map, const RoomLinks& links, int start);

    bool Reached(int room) const { return m_reached[room]; }
    // Why a room that is not reached stays shut, as a phrase for the report.
    std::string WhyNotReached(int room) const;

private:
    bool HasWayIn(int room) const;
    // The giver of `ability` that stands in a reached room or in `room`, or nullptr.
    const Giver* GiverFor(game::AbilityType ability, int room) const;
    bool NeedsMet(int room) const;

    const ChapterMap& m_map;
    const RoomLinks& m_links;
    std::vector<bool> m_reached;
};

} // namespace chaptercheck
