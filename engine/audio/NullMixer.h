#pragma once
// NullMixer: a mixer without a device. It keeps what a device would: which voices sound, at what
// volume and where in their clip, with time given by Advance; a clip that does not loop ends when
// its length has passed. Headless runs and tests use it.

#include "engine/audio/AudioMixer.h"

#include <map>

namespace bb {

class NullMixer : public AudioMixer {
public:
    VoiceId Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsPlaying(VoiceId voice) const override;
    void StopAll() override;
    void Advance(double seconds) override;
    std::string_view name() const override { return "null"; }

    // The volume of a sounding voice, or -1 if it does not sound.
    float VolumeOf(VoiceId voice) const;
    // Seconds into its clip a sounding voice is (loops wrap), or -1.
    double PositionOf(VoiceId voice) const;
    // The number of voices sounding.
    std::size_t playingCount() const { return m_voices.size(); }

private:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        float volume = 1;
        bool loop = false;
        double position = 0; // seconds
    };
    std::map<VoiceId, Voice> m_voices;
    VoiceId m_next = 0;
};

} // namespace bb
