#pragma once
// AudioSource: plays one clip of the engine's clip bank, by name, at a volume, once or looping.
// Playing a source that is already playing restarts it. Disabling or destroying the source
// stops it. A copy (Instantiate) starts silent.
//
// Scene fields: "clip" (clip name), "volume" (0..1, default 1), "loop" (default false),
// "playOnAwake" (plays whenever the source becomes enabled, default false).
// Bindable operations: "AudioSource.Play", "AudioSource.Stop".

#include "engine/audio/AudioMixer.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"

#include <algorithm>
#include <string>

namespace bb {

class AudioSystem;

class AudioSource : public Component {
    BB_COMPONENT(AudioSource)
public:
    // Starts the clip from its beginning (stopping this source's sound first). Without an audio
    // system or with an unknown clip it logs a warning (once per source) and stays silent.
    void Play();
    // Stops the sound; nothing happens if it is not playing.
    void Stop();
    // True while this source's sound plays (a one-shot clip ends by itself).
    bool isPlaying() const;

    float volume() const { return std::clamp(m_volume, 0.0f, 1.0f); }
    // Clamped to 0..1; a playing sound changes at once.
    void SetVolume(float volume);
    bool loop() const { return m_loop; }
    // Takes effect at the next Play.
    void SetLoop(bool loop) { m_loop = loop; }
    const std::string& clip() const { return m_clip; }
    // Takes effect at the next Play.
    void SetClip(std::string name) { m_clip = std::move(name); }
    // The mixer voice of the current sound, 0 if none (tests, tools).
    VoiceId voice() const { return m_voice; }
    bool playOnAwake() const { return m_playOnAwake; }
    void SetPlayOnAwake(bool play) { m_playOnAwake = play; }

    static void Describe(TypeInfo<AudioSource>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    AudioSystem* System() const;
    void WarnOnce(const std::string& message);

    std::string m_clip;
    float m_volume = 1;
    bool m_loop = false;
    bool m_playOnAwake = false;
    VoiceId m_voice = 0;
    bool m_warned = false;
};

} // namespace bb
