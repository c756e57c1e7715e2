#pragma once
// SaveFormat: the three records as save file text and back.
//
// Writing: every member, in the order public fields first, then properties, each in declaration
// order (PlayerData starts with "Dialogues"); absent collections as null; enumerations as their
// integer values; maps as objects whose members are the save keys in first-added order;
// "PlayerPosition" as {"x", "y", "z"}. Layout as SaveJsonWriter.
//
// Reading: members match record members by name, exactly first and otherwise ignoring letter
// case; unknown members are ignored; a null member, like an absent one, leaves the value the record
// is constructed with. TrapData, PluginData, AbilityData and SettingData are constructed from the
// members named like their constructor parameters, zero for a missing one (so a settings file
// without "Music" reads as music volume 0). Null elements of lists and maps are skipped.
// Text that is empty, not JSON, not an object, or has a member of the wrong type (a float member
// beyond the float range included) reads as none.

#include "engine/io/ReadStatus.h"
#include "game/data/GameData.h"
#include "game/data/PlayerData.h"
#include "game/data/SettingData.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class SaveFormat {
public:
    // The largest saved coordinate taken: far beyond every room, well inside what physics handles.
    static constexpr double kMaxCoordinate = 1e6;

    // The text of "dataGame.sav".
    static std::string Write(const GameData& data);
    // The text of "dataPlayer.sav".
    static std::string Write(const PlayerData& data);
    // The text of "dataSetting.sav".
    static std::string Write(const SettingData& data);

    // The record `text` holds into `out`; a failure gives the reason, naming the member at fault
    // ("Traps.K.status: expected true or false, found a string"), and leaves `out` as it was.
    static bb::ReadStatus ReadGameData(std::string_view text, std::shared_ptr<GameData>& out);
    // As ReadGameData, except that a PlayerPosition that cannot be used (a coordinate that is not
    // finite or beyond ±kMaxCoordinate) is left out on its own, as if absent, and described in
    // `rejected` ("PlayerPosition.x: 1e+39 is beyond ±1000000"), instead of damaging the file.
    static bb::ReadStatus ReadGameData(std::string_view text, std::shared_ptr<GameData>& out,
                                       std::vector<std::string>& rejected);
    // As ReadGameData.
    static bb::ReadStatus ReadPlayerData(std::string_view text, std::shared_ptr<PlayerData>& out);
    // As ReadGameData.
    static bb::ReadStatus ReadSettingData(std::string_view text, std::shared_ptr<SettingData>& out);
};

} // namespace game
