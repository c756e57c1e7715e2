/*
 * Plays a named clip through the audio system's mixer and keeps the voice id of the sound it
 * started. Play, Stop, SetVolume and isPlaying work through that id, where 0 means there is
 * nothing to act on. The system is looked up at each use, and without one the source stays silent.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/io/Log.h"

#include <algorithm>

namespace bb {

void AudioSource::Describe(TypeInfo<AudioSource>& t) {
    t.Field("clip", &AudioSource::m_clip)
        .Field("volume", &AudioSource::m_volume)
        .Field("loop", &AudioSource::m_loop)
        .Field("playOnAwake", &AudioSource::m_playOnAwake)
        .Op("Play", &AudioSource::Play)
        .Op("Stop", &AudioSource::Stop);
}

AudioSystem* AudioSource::System() const {
    return AudioSystem::Of(engine());
}

void AudioSource::WarnOnce(const std::string& message) {
    // One flag serves both messages, so a source that warned of a missing system won't later warn
    // of an unknown clip.
    if (m_warned) return;
    m_warned = true;
    Log::Warning("AudioSource on \"{}\": {}", object().name(), message);
}

void AudioSource::Play() {
    AudioSystem* system = System();
    if (!system) return WarnOnce("there is no audio system; staying silent");
    // Stops before the lookup, so an unknown clip still ends the previous sound.
    Stop();
    auto clip = system->clips().Find(m_clip);
    if (!clip) return WarnOnce("no clip named \"" + m_clip + "\"");
    m_voice = system->mixer().Play(std::move(clip), std::clamp(m_volume, 0.0f, 1.0f), m_loop);
}

void AudioSource::Stop() {
    if (m_voice == 0) return;
    if (AudioSystem* system = System()) system->mixer().Stop(m_voice);
    m_voice = 0;
}

bool AudioSource::isPlaying() const {
    if (m_voice == 0) return false;
    AudioSystem* system = System();
    // A one-shot clip that ran out leaves its id in m_voice, so the mixer has to be asked.
    return system && system->mixer().IsPlaying(m_voice);
}

void AudioSource::SetVolume(float volume) {
    m_volume = std::clamp(volume, 0.0f, 1.0f);
    if (m_voice == 0) return;
    if (AudioSystem* system = System()) system->mixer().SetVolume(m_voice, m_volume);
}

void AudioSource::OnEnable() {
    if (m_playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

} // namespace bb

BB_REGISTER_COMPONENT(bb::AudioSource)
