#pragma once
// RoomLinks: which rooms lead into which. Two rooms are linked when their views share a border and
// somewhere along it neither room's grid has a ground or hazard cell on either side for a stretch
// the character fits through: its height (0.95) across a side border, its width (0.55) across a
// floor or ceiling. Links go both ways: the grids do not tell a drop from a climb.

#include "ChapterMap.h"

#include <vector>

namespace chaptercheck {

class RoomLinks {
public:
    explicit RoomLinks(const ChapterMap& map);

    bool Linked(int a, int b) const { return m_linked[a][b]; }

private:
    std::vector<std::vector<bool>> m_linked;
};

} // namespace chaptercheck
