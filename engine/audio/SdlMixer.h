#pragma once
// SdlMixer: the real audio device, through SDL2_mixer. Clips become chunks once (sharing the
// clip's samples, which the mixer keeps alive); each Play takes a free channel, and a voice id
// remembers its channel and whose turn on it it was, so a reused channel never answers for an
// old voice.

#include "engine/audio/AudioMixer.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace bb {

class SdlMixer : public AudioMixer {
public:
    // Opens the audio device at 44.1 kHz, 16-bit stereo (SDL converts if the device differs).
    // Returns null with `error` set if there is no device.
    static std::unique_ptr<SdlMixer> Open(std::string& error);
    ~SdlMixer() override;
    SdlMixer(const SdlMixer&) = delete;
    SdlMixer& operator=(const SdlMixer&) = delete;

    VoiceId Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsPlaying(VoiceId voice) const override;
    void StopAll() override;
    std::string_view name() const override { return "sdl"; }

    static constexpr int kMaxChannels = 256;

private:
    SdlMixer() = default;
    struct Chunk {
        std::shared_ptr<const AudioClip> clip; // owns the samples the chunk points into
        Mix_Chunk* chunk = nullptr;
    };
    Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip);
    // The channel `voice` still owns, or -1.
    int ChannelOf(VoiceId voice) const;
    int PlayOnFreeChannel(Mix_Chunk* chunk, float volume, bool loop);

    std::map<const AudioClip*, Chunk> m_chunks;
    std::vector<VoiceId> m_owner; // per channel: the voice that last played on it
    VoiceId m_serial = 0;
};

} // namespace bb
