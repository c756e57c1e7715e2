/*
 * Plays clips on SDL_mixer channels and hands out ids that outlive a channel's reuse. Play wraps
 * the clip in a chunk, or finds the one made earlier, then starts it on an idle channel and
 * records the new id as that channel's owner. Stop, SetVolume and IsPlaying go back from id to
 * channel through ChannelOf, which refuses an id whose channel has since passed to another voice.
 * Chunks and their clips stay until the mixer is destroyed.
 */
#include "engine/audio/SdlMixer.h"

#include "engine/io/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>
#include <limits>

namespace bb {

namespace {
constexpr int kFirstChannels = 32;
constexpr int kBufferFrames = 512;
// The low 16 bits of a voice id hold its channel; kMaxChannels must stay within what they can
// express.
constexpr VoiceId kChannelBits = 16;

// Maps 0..1 to SDL_mixer's 0..128, rounding to the nearest step: 0.5 gives 64.
int MixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
} // namespace

std::unique_ptr<SdlMixer> SdlMixer::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // No allowed changes: SDL converts to the device's format, so our chunks always match. The
    // buffer is 512 frames (12 ms): closing the device waits for two buffers to drain, at every quit.
    if (Mix_OpenAudioDevice(AudioClip::kSampleRate, AUDIO_S16SYS, AudioClip::kChannels, kBufferFrames,
                            nullptr, 0) != 0) {
        error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<SdlMixer> mixer(new SdlMixer());
    // Mix_AllocateChannels returns the number of channels it really has, and m_owner takes its
    // size from that.
    mixer->m_owner.assign(static_cast<std::size_t>(Mix_AllocateChannels(kFirstChannels)), 0);
    return mixer;
}

// Playback stops before the chunks are freed, and the clips are released only after that, so no
// channel reads samples that are gone. The audio subsystem is quit last, matching the init in
// Open.
SdlMixer::~SdlMixer() {
    Mix_HaltChannel(-1);
    for (auto& [key, chunk] : m_chunks)
        Mix_FreeChunk(chunk.chunk);
    m_chunks.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// The clip's address is the key. The entry holds a shared pointer to the clip, so that address
// cannot be reused by another clip while the entry exists.
Mix_Chunk* SdlMixer::ChunkFor(const std::shared_ptr<const AudioClip>& clip) {
    auto it = m_chunks.find(clip.get());
    if (it != m_chunks.end()) return it->second.chunk;
    const std::size_t bytes = clip->samples.size() * sizeof(std::int16_t);
    // SDL_mixer takes the length as 32 bits; a larger clip is refused rather than cut short.
    if (bytes == 0 || bytes > std::numeric_limits<Uint32>::max()) return nullptr;
    // The mixer only reads the samples; the chunk does not own them (the clip does).
    auto* data = reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(clip->samples.data()));
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(data, static_cast<Uint32>(bytes));
    if (chunk) m_chunks[clip.get()] = Chunk{clip, chunk};
    return chunk;
}

int SdlMixer::PlayOnFreeChannel(Mix_Chunk* chunk, float volume, bool loop) {
    int channel = -1;
    for (std::size_t c = 0; c < m_owner.size() && channel < 0; ++c) {
        if (Mix_Playing(static_cast<int>(c)) == 0) channel = static_cast<int>(c);
    }
    if (channel < 0 && m_owner.size() < static_cast<std::size_t>(kMaxChannels)) {
        // Every channel busy: grow.
        channel = static_cast<int>(m_owner.size());
        // Channels double up to the cap: 32, 64, 128, 256. The first new channel has the old size
        // as its index, and the check below covers an allocation that yielded no more channels.
        const auto count = std::min<std::size_t>(m_owner.size() * 2, kMaxChannels);
        m_owner.resize(static_cast<std::size_t>(Mix_AllocateChannels(static_cast<int>(count))), 0);
        if (static_cast<std::size_t>(channel) >= m_owner.size()) channel = -1;
    }
    if (channel < 0) return -1;
    // Only this thread starts channels, so the one found stays free; its volume is set before the
    // first sample sounds, so nothing pops at the previous level.
    Mix_Volume(channel, MixVolume(volume));
    // -1 repeats without end, while 0 plays the clip once.
    return Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
}

VoiceId SdlMixer::Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop) {
    if (!clip || clip->samples.empty() || clip->sampleRate != AudioClip::kSampleRate ||
        clip->channels != AudioClip::kChannels) {
        Log::Warning("Audio: cannot play clip \"{}\": empty or not 44.1 kHz stereo", clip ? clip->name : "");
        return 0;
    }
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) {
        Log::Warning("Audio: cannot make a chunk of clip \"{}\": {}", clip->name, Mix_GetError());
        return 0;
    }
    const int channel = PlayOnFreeChannel(chunk, volume, loop);
    if (channel < 0) {
        Log::Warning("Audio: no free channel for clip \"{}\"", clip->name);
        return 0;
    }
    // The serial sits above the channel bits: the first voice, on channel 0, gets 65536, and a
    // second on channel 3 gets 131075. The serial starts at 1, so these ids differ from the 0 that
    // reports failure.
    const VoiceId id = (++m_serial << kChannelBits) | static_cast<VoiceId>(channel);
    m_owner[static_cast<std::size_t>(channel)] = id;
    return id;
}

int SdlMixer::ChannelOf(VoiceId voice) const {
    if (voice == 0) return -1;
    const auto channel = static_cast<std::size_t>(voice & ((VoiceId{1} << kChannelBits) - 1));
    // A finished voice still owns its channel until another voice takes it, which is why IsPlaying
    // also asks Mix_Playing.
    return channel < m_owner.size() && m_owner[channel] == voice ? static_cast<int>(channel) : -1;
}

void SdlMixer::Stop(VoiceId voice) {
    const int channel = ChannelOf(voice);
    if (channel >= 0) Mix_HaltChannel(channel);
}

void SdlMixer::SetVolume(VoiceId voice, float volume) {
    const int channel = ChannelOf(voice);
    if (channel >= 0) Mix_Volume(channel, MixVolume(volume));
}

bool SdlMixer::IsPlaying(VoiceId voice) const {
    const int channel = ChannelOf(voice);
    return channel >= 0 && Mix_Playing(channel) != 0;
}

void SdlMixer::StopAll() {
    Mix_HaltChannel(-1);
}

} // namespace bb
