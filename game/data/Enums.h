/*
 * Fixes the number and the text of each enumerator used in saves and scenes. The enums set the
 * stored numbers, and the BB_ENUM_NAMES tables further down pair each value with its text.
 * Renumbering changes what existing saves mean, and renaming a text breaks the scene files that
 * use it. A new enumerator therefore needs an unused number and its own table entry.
 */
#pragma once
// The enumerations shared by every subsystem. Save files store them as their 32-bit integer values;
// scene files name them (the names below).

#include "engine/core/Codec.h"

#include <cstdint>
#include <string>

namespace game {

// Scene names are these names as text: "Menu", "Persistent", "Chapter1".
enum class SceneName : std::int32_t { None = 0, Menu = 1, Persistent = 2, Chapter1 = 3 };
// `Sacle` is spelled the same in the name table, so scene files must use that spelling too.
enum class AbilityType : std::int32_t { None = 0, Teleport = 1, Clone = 2, Sacle = 3 };
// There is no None here: a zero value already means Countdown.
enum class AbilityStatus : std::int32_t { Countdown = 0, Orelusion = 1, Done = 2 };
// The numbers don't line up with PluginType: Active is 1 here but 0 there, so a cast from
// PluginType::Active would give Passive. Convert by name.
enum class AbilityVoluntaryStatus : std::int32_t { Passive = 0, Active = 1, Restraining = 2 };
enum class ClearProgramType : std::int32_t { Close = 0, Press = 1, Delay = 2, Twins = 3 };
// Delay is 1 here but 2 in ClearProgramType, so the two can't share a stored number.
enum class ProhibitedAreaType : std::int32_t { Close = 0, Delay = 1 };
enum class PressurePlateStatus : std::int32_t { All = 0, Half = 1, NoMore = 2 };
enum class PluginType : std::int32_t { Active = 0, Restraining = 1 };
enum class PluginStatus : std::int32_t { None = 0, Spare = 1 };
// The lower-case `right` is also the text in the name table.
enum class SpeakerDirection : std::int32_t { Left = 0, right = 1 };
// PlayerData::Dialogues keeps these values as the record of groups already played. If 12 came to
// mean another group, a save holding 12 would count that group as played. A new group should take
// 15 or above.
enum class SpeakerGroupKey : std::int32_t {
    None = 0,
    GameStart = 1,
    FirstSavePoint = 2,
    FirstDie = 3,
    FirstTeleportPoint = 4,
    FirstGiveBugLog = 5,
    GiveAbilityTeleport = 6,
    GivePluginActive = 7,
    GivePluginRestraining = 8,
    GiveBossAuthority = 9,
    GiveAbilityClone = 10,
    GiveAbilityScale = 11,
    EnterBossRoom = 12,
    BossDie = 13,
    Finished = 14,
};
// The stored value is one less than the number in the name: Phase3 is saved as 2.
enum class BossPhase : std::int32_t { Phase1 = 0, Phase2 = 1, Phase3 = 2, Phase4 = 3, Phase5 = 4 };

} // namespace game

// These texts also serve as scene file names through SceneNameText, so changing one changes which
// scene is asked for.
BB_ENUM_NAMES(game::SceneName, {game::SceneName::None, "None"}, {game::SceneName::Menu, "Menu"},
              {game::SceneName::Persistent, "Persistent"}, {game::SceneName::Chapter1, "Chapter1"});
BB_ENUM_NAMES(game::AbilityType, {game::AbilityType::None, "None"}, {game::AbilityType::Teleport, "Teleport"},
              {game::AbilityType::Clone, "Clone"}, {game::AbilityType::Sacle, "Sacle"});
BB_ENUM_NAMES(game::AbilityStatus, {game::AbilityStatus::Countdown, "Countdown"},
              {game::AbilityStatus::Orelusion, "Orelusion"}, {game::AbilityStatus::Done, "Done"});
BB_ENUM_NAMES(game::AbilityVoluntaryStatus, {game::AbilityVoluntaryStatus::Passive, "Passive"},
              {game::AbilityVoluntaryStatus::Active, "Active"},
              {game::AbilityVoluntaryStatus::Restraining, "Restraining"});
BB_ENUM_NAMES(game::ClearProgramType, {game::ClearProgramType::Close, "Close"},
              {game::ClearProgramType::Press, "Press"}, {game::ClearProgramType::Delay, "Delay"},
              {game::ClearProgramType::Twins, "Twins"});
BB_ENUM_NAMES(game::ProhibitedAreaType, {game::ProhibitedAreaType::Close, "Close"},
              {game::ProhibitedAreaType::Delay, "Delay"});
BB_ENUM_NAMES(game::PressurePlateStatus, {game::PressurePlateStatus::All, "All"},
              {game::PressurePlateStatus::Half, "Half"}, {game::PressurePlateStatus::NoMore, "NoMore"});
BB_ENUM_NAMES(game::PluginType, {game::PluginType::Active, "Active"},
              {game::PluginType::Restraining, "Restraining"});
BB_ENUM_NAMES(game::PluginStatus, {game::PluginStatus::None, "None"}, {game::PluginStatus::Spare, "Spare"});
BB_ENUM_NAMES(game::SpeakerDirection, {game::SpeakerDirection::Left, "Left"},
              {game::SpeakerDirection::right, "right"});
// All fifteen keys are listed, None included, in the order of their values.
BB_ENUM_NAMES(game::SpeakerGroupKey, {game::SpeakerGroupKey::None, "None"},
              {game::SpeakerGroupKey::GameStart, "GameStart"},
              {game::SpeakerGroupKey::FirstSavePoint, "FirstSavePoint"},
              {game::SpeakerGroupKey::FirstDie, "FirstDie"},
              {game::SpeakerGroupKey::FirstTeleportPoint, "FirstTeleportPoint"},
              {game::SpeakerGroupKey::FirstGiveBugLog, "FirstGiveBugLog"},
              {game::SpeakerGroupKey::GiveAbilityTeleport, "GiveAbilityTeleport"},
              {game::SpeakerGroupKey::GivePluginActive, "GivePluginActive"},
              {game::SpeakerGroupKey::GivePluginRestraining, "GivePluginRestraining"},
              {game::SpeakerGroupKey::GiveBossAuthority, "GiveBossAuthority"},
              {game::SpeakerGroupKey::GiveAbilityClone, "GiveAbilityClone"},
              {game::SpeakerGroupKey::GiveAbilityScale, "GiveAbilityScale"},
              {game::SpeakerGroupKey::EnterBossRoom, "EnterBossRoom"},
              {game::SpeakerGroupKey::BossDie, "BossDie"}, {game::SpeakerGroupKey::Finished, "Finished"});
BB_ENUM_NAMES(game::BossPhase, {game::BossPhase::Phase1, "Phase1"}, {game::BossPhase::Phase2, "Phase2"},
              {game::BossPhase::Phase3, "Phase3"}, {game::BossPhase::Phase4, "Phase4"},
              {game::BossPhase::Phase5, "Phase5"});

namespace game {

// The scene file name of `scene`: "Menu" for SceneName::Menu.
inline std::string SceneNameText(SceneName scene) {
    // The name is copied into a std::string of its own, so callers can keep or extend it.
    return std::string(bb::EnumToName(scene));
}

} // namespace game
