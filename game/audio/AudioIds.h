/*
 * Numbers the music tracks and sound effects that callers pass to AudioManager, and gives each
 * number a text name for logs and lookups.
 */
#pragma once
// The identifiers of the game's music tracks and sound effects (32-bit, as other code stores them).

#include "engine/core/Codec.h"

#include <cstdint>
#include <string_view>

namespace game {

// The values are written out because they are stored as numbers elsewhere: renumbering or
// inserting in the middle would make a stored value mean another track, so add new ones at the
// end.
enum class AUDIO_MUSIC_ID : std::int32_t {
    BGM_MENU = 0,
    BGM_START = 1,
    BGM_GIVE_TELEPORT = 2,
    BGM_GIVE_CLONE = 3,
    BGM_GIVE_SCALE = 4,
    BGM_BOSS = 5,
    BGM_FINISHED = 6,
};

enum class AUDIO_SOUND_ID : std::int32_t {
    SOUND_BOSS_ATTACK = 0,
    SOUND_UI_CLICK = 1,
    SOUND_GIVE = 2,
    SOUND_SAVE_POINT = 3,
    SOUND_DIALOGUE = 4,
    SOUND_TRAP_OPEN_CLOSE = 5,
    SOUND_DIE = 6,
    SOUND_JUMP = 7,
    SOUND_TELEPORT = 8,
};

// "SOUND_UI_CLICK" for SOUND_UI_CLICK; the number as text for a value outside the enumeration.
std::string SoundIdName(AUDIO_SOUND_ID id);

} // namespace game

// These tables stand outside the namespace, hence the full qualification. They are separate from
// the enumerations, so a new enumerator needs its own entry here.
BB_ENUM_NAMES(game::AUDIO_MUSIC_ID, {game::AUDIO_MUSIC_ID::BGM_MENU, "BGM_MENU"},
              {game::AUDIO_MUSIC_ID::BGM_START, "BGM_START"},
              {game::AUDIO_MUSIC_ID::BGM_GIVE_TELEPORT, "BGM_GIVE_TELEPORT"},
              {game::AUDIO_MUSIC_ID::BGM_GIVE_CLONE, "BGM_GIVE_CLONE"},
              {game::AUDIO_MUSIC_ID::BGM_GIVE_SCALE, "BGM_GIVE_SCALE"},
              {game::AUDIO_MUSIC_ID::BGM_BOSS, "BGM_BOSS"},
              {game::AUDIO_MUSIC_ID::BGM_FINISHED, "BGM_FINISHED"});
// SoundIdName reads names from this table: 7 gives "SOUND_JUMP", while 9, which has no entry,
// gives "9".
BB_ENUM_NAMES(game::AUDIO_SOUND_ID, {game::AUDIO_SOUND_ID::SOUND_BOSS_ATTACK, "SOUND_BOSS_ATTACK"},
              {game::AUDIO_SOUND_ID::SOUND_UI_CLICK, "SOUND_UI_CLICK"},
              {game::AUDIO_SOUND_ID::SOUND_GIVE, "SOUND_GIVE"},
              {game::AUDIO_SOUND_ID::SOUND_SAVE_POINT, "SOUND_SAVE_POINT"},
              {game::AUDIO_SOUND_ID::SOUND_DIALOGUE, "SOUND_DIALOGUE"},
              {game::AUDIO_SOUND_ID::SOUND_TRAP_OPEN_CLOSE, "SOUND_TRAP_OPEN_CLOSE"},
              {game::AUDIO_SOUND_ID::SOUND_DIE, "SOUND_DIE"},
              {game::AUDIO_SOUND_ID::SOUND_JUMP, "SOUND_JUMP"},
              {game::AUDIO_SOUND_ID::SOUND_TELEPORT, "SOUND_TELEPORT"});
