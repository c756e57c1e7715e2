/*
 * Settles a room's area and backdrop seed, falling back to the defaults and a hash of its name.
 */
#include "game/look/RoomLook.h"

#include "engine/core/SceneObject.h"

namespace game {

RoomLook::Settings RoomLook::Of(const bb::SceneObject& room) {
    Settings s;
    const RoomLook* look = room.GetComponent<RoomLook>();
    if (look != nullptr) s.area = look->area;
    // A negative seed counts as given and wraps: -1 becomes 4294967295.
    s.seed =
        look != nullptr && look->seed != 0 ? static_cast<std::uint32_t>(look->seed) : SeedOf(room.name());
    return s;
}

std::uint32_t RoomLook::SeedOf(std::string_view name) {
    std::uint32_t h = 2166136261u; // FNV-1a
    // Through unsigned char, so bytes above 127 hash alike whether char is signed or not.
    for (char c : name) {
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    // 0 stands for an unset seed.
    return h != 0 ? h : 1;
}

void RoomLook::Describe(bb::TypeInfo<RoomLook>& t) {
    t.Field("area", &RoomLook::area).Field("seed", &RoomLook::seed);
}

} // namespace game

BB_REGISTER_COMPONENT(game::RoomLook);
