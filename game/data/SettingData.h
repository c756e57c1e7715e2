#pragma once
// The settings record: volumes and the music to resume. There is no argument-less constructor.

namespace game {

class SettingData {
public:
    SettingData(float music, float sound) : Music(music), Sound(sound) {}

    float Music;      // music volume, 0 to 1
    float Sound;      // sound volume, 0 to 1
    int BgmIndex = 0; // the AUDIO_MUSIC_ID played when a game is continued
};

} // namespace game
