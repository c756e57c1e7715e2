#pragma once
// The saved on/off state of one mechanism. Shared by reference: the maps of GameData and PlayerData
// hold the record object itself, so a mechanism may keep it and change it in place.

namespace game {

struct TrapData {
    bool status;

    explicit TrapData(bool status_) : status(status_) {}
};

} // namespace game
