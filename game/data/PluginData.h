#pragma once
// The saved state of one ability plugin pickup. Shared by reference, like TrapData.

#include "game/data/Enums.h"

namespace game {

struct PluginData {
    PluginType type;
    PluginStatus status; // None before collection, Spare once collected

    PluginData(PluginType type_, PluginStatus status_) : type(type_), status(status_) {}
};

} // namespace game
