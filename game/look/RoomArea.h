#pragma once
// RoomArea: the three parts of the machine the chapter walks through, each with its own colours
// (AreaStyle). docs/looks.md lists which rooms belong to which.

#include "engine/core/Codec.h"

namespace game {

enum class RoomArea { MemoryBanks, ProcessHalls, KernelCore };

} // namespace game

BB_ENUM_NAMES(game::RoomArea, {game::RoomArea::MemoryBanks, "MemoryBanks"},
              {game::RoomArea::ProcessHalls, "ProcessHalls"}, {game::RoomArea::KernelCore, "KernelCore"});
