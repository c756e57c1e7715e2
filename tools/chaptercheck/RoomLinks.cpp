#include "RoomLinks.h"

#include <algorithm>
#include <cmath>

namespace chaptercheck {

namespace {

// Scene data is written with a few decimals: differences below this are rounding.
constexpr float kTolerance = 0.001f;
// The character's collider (docs/rooms.md): what an opening must let through.
constexpr float kCharacterWidth = 0.55f;
constexpr float kCharacterHeight = 0.95f;
// How far either side of a border the cells are read.
constexpr float kSide = 0.01f;

// Where two views meet: the line x = `line` (vertical) or y = `line`, along `span`.
struct Border {
    bool vertical;
    float line;
    Span span;
};

// `low` lies left of (or below) `high` and their views touch along a stretch.
std::optional<Border> SharedBorder(const Box& low, const Box& high, bool vertical) {
    const float lowEdge = vertical ? low.maxX : low.maxY, highEdge = vertical ? high.minX : high.minY;
    if (std::abs(lowEdge - highEdge) > kTolerance) return std::nullopt;
    const Span span = vertical ? Span{std::max(low.minY, high.minY), std::min(low.maxY, high.maxY)}
                               : Span{std::max(low.minX, high.minX), std::min(low.maxX, high.maxX)};
    if (span.to - span.from <= kTolerance) return std::nullopt;
    return Border{vertical, (lowEdge + highEdge) / 2, span};
}

// The longest stretch of `span` that none of `built` covers.
float LongestFree(Span span, std::vector<Span> built) {
    std::sort(built.begin(), built.end(), [](Span l, Span r) { return l.from < r.from; });
    float longest = 0, at = span.from;
    for (const Span& b : built) {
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
