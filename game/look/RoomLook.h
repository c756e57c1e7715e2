#pragma once
// RoomLook: how a room is drawn, on the room's object (the one with `Level`): its area of the
// chapter (the colours) and the seed its backdrop is drawn from. A room without one is drawn as a
// memory bank with a seed made from its name, so a new room looks finished before it is given one.
// docs/looks.md describes the format.

#include "engine/core/Component.h"
#include "game/look/RoomArea.h"

#include <cstdint>
#include <string_view>

namespace bb {
class SceneObject;
}

namespace game {

class RoomLook : public bb::Component {
    BB_COMPONENT(RoomLook)
public:
    RoomArea area = RoomArea::MemoryBanks;
    int seed = 0; // 0: made from the room's name

    struct Settings {
        RoomArea area = RoomArea::MemoryBanks;
        std::uint32_t seed = 0;
        bool operator==(const Settings&) const = default;
    };
    // The look of `room`: its RoomLook's, or the default for a room without one.
    static Settings Of(const bb::SceneObject& room);
    // A stable seed from a room's name (never 0).
    static std::uint32_t SeedOf(std::string_view name);

    static void Describe(bb::TypeInfo<RoomLook>& t);
};

} // namespace game
