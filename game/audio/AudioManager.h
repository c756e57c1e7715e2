#pragma once
// AudioManager: plays the game's music and sounds by identifier, keeps at most one music track
// playing, and applies the two volume settings to every source. Each track and sound is an audio
// source set up in the persistent scene and assigned to one of the fields below. The saved volumes
// are applied once, at the first play or at the first start-game event, whichever comes first.

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "game/audio/AudioIds.h"
#include "game/framework/SingletonComponent.h"

#include <vector>

namespace game {

class AudioManager : public SingletonComponent<AudioManager> {
    BB_COMPONENT(AudioManager)
public:
    using Source = bb::Ref<bb::AudioSource>;

    Source _bgmMenu, _bgmStart, _bgmGiveTeleport, _bgmGiveClone, _bgmBoss, _bgmFinished;
    std::vector<Source> _bgmGiveScale;
    Source _soundBossAttack, _soundUIClick, _soundGive, _soundSavePoint, _soundTrapOpenClose, _soundDie,
        _soundJump, _soundTeleport;
    std::vector<Source> _soundDialogue;

    // Built on creation; sources assigned later are not in them.
    std::vector<Source> allMusic;
    std::vector<Source> allSound;
    // The saved volumes have been applied.
    bool Load = false;

    // Stops every track, then plays the one of `id` (BGM_MENU plays the start music; the scale
    // giver's music is picked at random among its tracks). An unknown id plays nothing.
    void PlayMusic(AUDIO_MUSIC_ID id);
    // Stops the track of `id`; BGM_MENU and unknown ids stop nothing.
    void StopMusic(AUDIO_MUSIC_ID id);
    void StopMusicAll();
    // Plays (or restarts) the sound of `id`, logging its name; the dialogue sound is picked at random.
    void PlaySound(AUDIO_SOUND_ID id);
    // Only SOUND_DIALOGUE stops anything: every dialogue sound.
    void StopSound(AUDIO_SOUND_ID id);
    // `percentage` clamped to 0..1 on every assigned music (sound) source; `a` has no effect.
    void SetMusicVolumn(float percentage, bool a);
    void SetSoundVolumn(float percentage, bool a);

    static void Describe(bb::TypeInfo<AudioManager>& t);

protected:
    void Awake() override;

private:
    void ApplySavedVolumesOnce();
    bb::AudioSource* MusicSource(AUDIO_MUSIC_ID id) const;
    bb::AudioSource* SoundSource(AUDIO_SOUND_ID id) const;
};

} // namespace game
