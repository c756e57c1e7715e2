/*
 * Collects the rooms of one loaded scene, each with its camera view and the world boxes of its
 * triggers, then compares every pair of rooms once. A pair is tested in two ways: boxes of
 * different rooms may not overlap, and where the two views touch, the boxes on both sides must
 * cover the shared border. Both tests read the same collected boxes, so a trigger left out while
 * collecting counts in neither. Findings are only appended to the caller's list.
 */
#include "SceneRules.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/level/CurrLevel.h"
#include "game/level/Level.h"
#include "shared/RoomViews.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <optional>

namespace scenecheck {

namespace {

using roomviews::Border;
using roomviews::Box;
using roomviews::kTolerance;
using roomviews::SharedBorder;
using roomviews::Span;
using roomviews::ViewOf;

struct Room {
    const bb::SceneObject* object;
    // Empty when the room has no camera; the border test then skips the room, while the overlap
    // test still runs.
    std::optional<Box> view;
    // May stay empty, in which case the whole of a shared border is reported as unreached.
    std::vector<Box> triggers;
};

// Active as the file has it (staged objects are not in the frame yet).
bool ActiveInFile(const bb::SceneObject& o) {
    for (const bb::SceneObject* p = &o; p; p = p->parent()) {
        if (!p->activeSelf()) return false;
    }
    return true;
}

Box WorldBox(const bb::BoxCollider2D& c) {
    const bb::Transform& t = c.object().transform();
    const bb::Vec2 half{c.size().x / 2, c.size().y / 2};
    // Starts inside out, so the first corner sets all four bounds. All corners are transformed
    // because rotation or a negative scale can change which one is lowest; a 2 x 2 box turned by
    // 45 degrees gives a box about 2.83 wide.
    Box box{1e30f, 1e30f, -1e30f, -1e30f};
    for (float sx : {-1.0f, 1.0f}) {
        for (float sy : {-1.0f, 1.0f}) {
            const bb::Vec3 p = t.TransformPoint({c.offset().x + sx * half.x, c.offset().y + sy * half.y, 0});
            box = {std::min(box.minX, p.x), std::min(box.minY, p.y), std::max(box.maxX, p.x),
                   std::max(box.maxY, p.y)};
        }
    }
    return box;
}

std::vector<Room> RoomsOf(const bb::StagedObjects& staged) {
    std::vector<Room> rooms;
    for (const auto& o : staged.objects) {
        if (const auto* level = o->GetComponent<game::Level>())
            rooms.push_back({o.get(), ViewOf(*level), {}});
    }
    // Needs the finished room list, since a trigger may come before its room among the staged
    // objects.
    for (const auto& o : staged.objects) {
        const auto* trigger = o->GetComponent<game::CurrLevel>();
        const auto* area = o->GetComponent<bb::BoxCollider2D>();
        if (trigger == nullptr || area == nullptr || !area->enabled() || !ActiveInFile(*o)) continue;
        // An explicit reference wins over the Level found through the parents.
        const game::Level* level =
            trigger->currLevel ? trigger->currLevel.get() : o->GetComponentInParent<game::Level>();
        for (Room& room : rooms) {
            if (level != nullptr && room.object == &level->object()) room.triggers.push_back(WorldBox(*area));
        }
    }
    return rooms;
}

void CheckOverlaps(const Room& a, const Room& b, const std::string& file,
                   std::vector<std::string>& problems) {
    // A negative width or height is a gap, and boxes that merely touch give 0. For example, 0 to
    // 10 against 9.5 to 20 overlaps by 0.5.
    for (const Box& p : a.triggers) {
        for (const Box& q : b.triggers) {
            const float w = std::min(p.maxX, q.maxX) - std::max(p.minX, q.minX);
            const float h = std::min(p.maxY, q.maxY) - std::max(p.minY, q.minY);
            if (w <= kTolerance || h <= kTolerance) continue;
            problems.push_back(
                fmt::format("{}: rooms \"{}\" and \"{}\": their triggers overlap by {:.2f} x {:.2f} "
                            "units: a character there could belong to either room",
                            file, PathOf(*a.object), PathOf(*b.object), w, h));
        }
    }
}

// The parts of `border` that no span in `covered` reaches.
std::vector<Span> Uncovered(Span border, std::vector<Span> covered) {
    // Sorted by start, one sweep suffices: `at` is how far the border is covered so far. With
    // border 0 to 10 and spans 0 to 4 and 6 to 12, the hole 4 to 6 is recorded, then `at` becomes
    // 12 and the sweep ends.
    std::sort(covered.begin(), covered.end(), [](Span l, Span r) { return l.from < r.from; });
    std::vector<Span> holes;
    float at = border.from;
    for (const Span& s : covered) {
        if (s.from > at + kTolerance) holes.push_back({at, std::min(s.from, border.to)});
        // The maximum keeps a span lying inside an earlier one from moving `at` back.
        at = std::max(at, s.to);
        if (at >= border.to) break;
    }
    if (at < border.to - kTolerance) holes.push_back({at, border.to});
    return holes;
}

// The parts of the border that the room's triggers do not reach; `lowSide`: the room lies left of
// (or below) the line.
std::vector<Span> Unreached(const Room& room, const Border& border, bool lowSide) {
    std::vector<Span> covered;
    for (const Box& t : room.triggers) {
        // The edge facing the line decides; a trigger that extends past the line reaches it too.
        const float edge = border.vertical ? (lowSide ? t.maxX : t.minX) : (lowSide ? t.maxY : t.minY);
        const bool reaches = lowSide ? edge >= border.line - kTolerance : edge <= border.line + kTolerance;
        if (reaches) covered.push_back(border.vertical ? Span{t.minY, t.maxY} : Span{t.minX, t.maxX});
    }
    return Uncovered(border.span, covered);
}

void CheckBorders(const Room& a, const Room& b, const std::string& file, std::vector<std::string>& problems) {
    if (!a.view || !b.view) return;
    for (bool vertical : {true, false}) {
        // SharedBorder expects the left or lower view first, so both orders are tried.
        for (const auto& [low, high] : {std::pair{&a, &b}, {&b, &a}}) {
            const auto border = SharedBorder(*low->view, *high->view, vertical);
            if (!border) continue;
            // Each side must cover the border by itself, so one border can yield findings for both
            // rooms.
            for (const auto& [room, lowSide] : {std::pair{low, true}, {high, false}}) {
                for (const Span& hole : Unreached(*room, *border, lowSide)) {
                    problems.push_back(fmt::format("{}: rooms \"{}\" and \"{}\" share the border {} = "
                                                   "{:.2f}, but the triggers of \"{}\" "
                                                   "stop short of it for {} {:.2f} to {:.2f}: a character "
                                                   "could stand between the rooms' "
                                                   "triggers",
                                                   file, PathOf(*a.object), PathOf(*b.object),
                                                   vertical ? "x" : "y", border->line, room->object->name(),
                                                   vertical ? "y" : "x", hole.from, hole.to));
                }
            }
        }
    }
}

} // namespace

void CheckRoomTriggers(const bb::StagedObjects& staged, const std::string& file,
                       std::vector<std::string>& problems) {
    const std::vector<Room> rooms = RoomsOf(staged);
    for (std::size_t i = 0; i < rooms.size(); ++i) {
        for (std::size_t j = i + 1; j < rooms.size(); ++j) {
            CheckOverlaps(rooms[i], rooms[j], file, problems);
            CheckBorders(rooms[i], rooms[j], file, problems);
        }
    }
}

} // namespace scenecheck
