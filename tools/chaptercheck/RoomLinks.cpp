/*
 * Decides for each pair of rooms whether the character fits from one into the other, and keeps the
 * answers in a table. Passable looks for a border the two views share, HasOpening gathers the
 * built cells beside it from both rooms, and LongestFree measures the widest gap they leave.
 */
#include "RoomLinks.h"

#include <algorithm>
#include <cmath>

namespace chaptercheck {

namespace {

using roomviews::Border;
using roomviews::kTolerance;
using roomviews::SharedBorder;

// The character's collider (docs/rooms.md): what an opening must let through.
constexpr float kCharacterWidth = 0.55f;
constexpr float kCharacterHeight = 0.95f;
// How far either side of a border the cells are read.
constexpr float kSide = 0.01f;

// The longest stretch of `span` that none of `built` covers.
float LongestFree(Span span, std::vector<Span> built) {
    // Sorting lets one pass from low to high find the gaps: for a span 0 to 10 with 2 to 3 and 3
    // to 6 built, they are 2, 0 and the final 4, so 4 is returned.
    std::sort(built.begin(), built.end(), [](Span l, Span r) { return l.from < r.from; });
    float longest = 0, at = span.from;
    for (const Span& b : built) {
        // Spans from different grids can overlap; skipping one that is already passed keeps `at`
        // from moving back.
        if (b.to <= at) continue;
        if (b.from >= span.to) break;
        longest = std::max(longest, b.from - at);
        at = b.to;
    }
    return std::max(longest, span.to - at);
}

bool HasOpening(const Room& a, const Room& b, const Border& border) {
    std::vector<Span> built;
    for (const Room* room : {&a, &b}) {
        for (const RoomGrid& grid : room->grids) {
            for (const float side : {border.line - kSide, border.line + kSide}) {
                const std::vector<Span> cells = grid.BuiltAlong(border.vertical, side);
                built.insert(built.end(), cells.begin(), cells.end());
            }
        }
    }
    const float needed = border.vertical ? kCharacterHeight : kCharacterWidth;
    return LongestFree(border.span, built) >= needed - kTolerance;
}

bool Passable(const Room& a, const Room& b) {
    if (!a.view || !b.view) return false;
    for (const bool vertical : {true, false}) {
        // Either room may be the one on the low side, so both orders are tried.
        for (const auto& [low, high] : {std::pair{&a, &b}, {&b, &a}}) {
            const auto border = SharedBorder(*low->view, *high->view, vertical);
            if (border && HasOpening(a, b, *border)) return true;
        }
    }
    return false;
}

} // namespace

RoomLinks::RoomLinks(const ChapterMap& map) {
    const std::size_t n = map.rooms().size();
    m_linked.assign(n, std::vector<bool>(n, false));
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = i + 1; j < n; ++j)
            m_linked[i][j] = m_linked[j][i] = Passable(map.rooms()[i], map.rooms()[j]);
    }
}

} // namespace chaptercheck
