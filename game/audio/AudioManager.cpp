/*
 * Maps each identifier to an audio source and plays or stops it. Awake gathers the assigned fields
 * into two lists, which StopMusicAll and the volume setters walk, while single plays go through
 * the two lookup switches. Both play methods apply the saved volumes first, so even the first
 * sound is heard at the player's setting. Music replaces whatever track was playing; sounds are
 * started without stopping others.
 */
#include "game/audio/AudioManager.h"

#include "engine/core/Random.h"
#include "engine/io/Log.h"
#include "game/persistence/SaveLoadManager.h"

#include <algorithm>

namespace game {

namespace {

// The empty test comes first because an empty group has no valid index. The chosen entry may
// itself be unassigned, so callers must check the result for null.
bb::AudioSource* PickAtRandom(const std::vector<AudioManager::Source>& sources) {
    if (sources.empty()) return nullptr;
    return sources[static_cast<std::size_t>(bb::Random::Range(0, static_cast<int>(sources.size())))].get();
}

// A percentage of 1.4 sets 1 and -0.2 sets 0. Unassigned entries are skipped.
void SetVolumeOfAll(const std::vector<AudioManager::Source>& sources, float percentage) {
    const float v = std::clamp(percentage, 0.0f, 1.0f);
    for (const auto& s : sources) {
        if (s) s->SetVolume(v);
    }
}

} // namespace

std::string SoundIdName(AUDIO_SOUND_ID id) {
    const std::string_view name = bb::EnumToName(id);
    // An empty name means the value is not in the name table; value 12, for example, becomes "12".
    return name.empty() ? std::to_string(static_cast<int>(id)) : std::string(name);
}

void AudioManager::Describe(bb::TypeInfo<AudioManager>& t) {
    t.Field("_bgmMenu", &AudioManager::_bgmMenu)
        .Field("_bgmStart", &AudioManager::_bgmStart)
        .Field("_bgmGiveTeleport", &AudioManager::_bgmGiveTeleport)
        .Field("_bgmGiveClone", &AudioManager::_bgmGiveClone)
        .Field("_bgmGiveScale", &AudioManager::_bgmGiveScale)
        .Field("_bgmBoss", &AudioManager::_bgmBoss)
        .Field("_bgmFinished", &AudioManager::_bgmFinished)
        .Field("_soundBossAttack", &AudioManager::_soundBossAttack)
        .Field("_soundUIClick", &AudioManager::_soundUIClick)
        .Field("_soundGive", &AudioManager::_soundGive)
        .Field("_soundSavePoint", &AudioManager::_soundSavePoint)
        .Field("_soundDialogue", &AudioManager::_soundDialogue)
        .Field("_soundTrapOpenClose", &AudioManager::_soundTrapOpenClose)
        .Field("_soundDie", &AudioManager::_soundDie)
        .Field("_soundJump", &AudioManager::_soundJump)
        .Field("_soundTeleport", &AudioManager::_soundTeleport)
        .Op("PlayMusic", &AudioManager::PlayMusic)
        .Op("PlaySound", &AudioManager::PlaySound)
        .Op("StopMusicAll", &AudioManager::StopMusicAll);
}

void AudioManager::Awake() {
    SingletonComponent::Awake();
    // The lists hold the single fields first, then the groups are appended. A new source field
    // must be added here as well as to the lookup switch, otherwise StopMusicAll and the volume
    // setters pass it by.
    allMusic = {_bgmMenu, _bgmStart, _bgmGiveTeleport, _bgmGiveClone, _bgmBoss, _bgmFinished};
    allMusic.insert(allMusic.end(), _bgmGiveScale.begin(), _bgmGiveScale.end());
    allSound = {_soundBossAttack,    _soundUIClick, _soundGive, _soundSavePoint,
                _soundTrapOpenClose, _soundDie,     _soundJump, _soundTeleport};
    allSound.insert(allSound.end(), _soundDialogue.begin(), _soundDialogue.end());
}

void AudioManager::ApplySavedVolumesOnce() {
    // Later plays must not put the saved volumes back over ones set since through SetMusicVolumn
    // or SetSoundVolumn.
    if (Load) return;
    if (SaveLoadManager* saves = SaveLoadManager::Instance()) {
        SetMusicVolumn(saves->settingData().Music, false);
        SetSoundVolumn(saves->settingData().Sound, false);
    }
    Load = true;
}

bb::AudioSource* AudioManager::MusicSource(AUDIO_MUSIC_ID id) const {
    switch (id) {
    case AUDIO_MUSIC_ID::BGM_MENU:
    case AUDIO_MUSIC_ID::BGM_START:
        return _bgmStart.get();
    case AUDIO_MUSIC_ID::BGM_GIVE_TELEPORT:
        return _bgmGiveTeleport.get();
    case AUDIO_MUSIC_ID::BGM_GIVE_CLONE:
        return _bgmGiveClone.get();
    case AUDIO_MUSIC_ID::BGM_GIVE_SCALE:
        // Each call picks afresh, so two calls with this id may return different tracks; StopMusic
        // therefore does not use this case.
        return PickAtRandom(_bgmGiveScale);
    case AUDIO_MUSIC_ID::BGM_BOSS:
        return _bgmBoss.get();
    case AUDIO_MUSIC_ID::BGM_FINISHED:
        return _bgmFinished.get();
    }
    // Reached only by a value outside the enumeration. With no default label, compilers can warn
    // when a new enumerator is not handled.
    return nullptr;
}

bb::AudioSource* AudioManager::SoundSource(AUDIO_SOUND_ID id) const {
    switch (id) {
    case AUDIO_SOUND_ID::SOUND_BOSS_ATTACK:
        return _soundBossAttack.get();
    case AUDIO_SOUND_ID::SOUND_UI_CLICK:
        return _soundUIClick.get();
    case AUDIO_SOUND_ID::SOUND_GIVE:
        return _soundGive.get();
    case AUDIO_SOUND_ID::SOUND_SAVE_POINT:
        return _soundSavePoint.get();
    case AUDIO_SOUND_ID::SOUND_DIALOGUE:
        return PickAtRandom(_soundDialogue);
    case AUDIO_SOUND_ID::SOUND_TRAP_OPEN_CLOSE:
        return _soundTrapOpenClose.get();
    case AUDIO_SOUND_ID::SOUND_DIE:
        return _soundDie.get();
    case AUDIO_SOUND_ID::SOUND_JUMP:
        return _soundJump.get();
    case AUDIO_SOUND_ID::SOUND_TELEPORT:
        return _soundTeleport.get();
    }
    return nullptr;
}

void AudioManager::PlayMusic(AUDIO_MUSIC_ID id) {
    ApplySavedVolumesOnce();
    // Stopping comes before the lookup, so an id without a source leaves silence rather than the
    // previous track.
    StopMusicAll();
    if (bb::AudioSource* source = MusicSource(id)) source->Play();
}

void AudioManager::StopMusic(AUDIO_MUSIC_ID id) {
    // The menu id shares its source with BGM_START, so going on would stop the start music.
    if (id == AUDIO_MUSIC_ID::BGM_MENU) return;
    // Which track of the group is playing is not recorded, so all of them are stopped.
    if (id == AUDIO_MUSIC_ID::BGM_GIVE_SCALE) {
        for (const Source& s : _bgmGiveScale) {
            if (s) s->Stop();
        }
        return;
    }
    if (bb::AudioSource* source = MusicSource(id)) source->Stop();
}

void AudioManager::StopMusicAll() {
    for (const Source& s : allMusic) {
        if (s) s->Stop();
    }
}

void AudioManager::PlaySound(AUDIO_SOUND_ID id) {
    ApplySavedVolumesOnce();
    // Logged before the lookup, so a request shows up in the log even when no source is assigned
    // to it.
    bb::Log::Info("{}", SoundIdName(id));
    if (bb::AudioSource* source = SoundSource(id)) source->Play();
}

void AudioManager::StopSound(AUDIO_SOUND_ID id) {
    // Other sounds are left to run to their end; dialogue stops as a whole group because the
    // random pick is not remembered.
    if (id != AUDIO_SOUND_ID::SOUND_DIALOGUE) return;
    for (const Source& s : _soundDialogue) {
        if (s) s->Stop();
    }
}

void AudioManager::SetMusicVolumn(float percentage, bool) {
    // Reaches every listed track, playing or not, so a track started later already has the new
    // volume. Nothing is written to the saved settings here.
    SetVolumeOfAll(allMusic, percentage);
}
void AudioManager::SetSoundVolumn(float percentage, bool) {
    SetVolumeOfAll(allSound, percentage);
}

} // namespace game

BB_REGISTER_COMPONENT(game::AudioManager)
