#pragma once
// AudioMixer: the audio device seam. A mixer plays clips on voices and answers for them by id; a
// voice id stays valid (and reads as not playing) after its sound ends or its channel is reused.
// Two backends: SdlMixer (SDL2_mixer, the real device) and NullMixer (headless runs and tests).
// Main thread only.

#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace bb {

// Names one sound started by a mixer; 0 is none.
using VoiceId = std::uint64_t;

class AudioMixer {
public:
    virtual ~AudioMixer() = default;
    // Starts `clip` from its beginning at `volume` (0..1), repeating if `loop`. Returns 0 if it
    // cannot be played (a warning says why).
    virtual VoiceId Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop) = 0;
    // Stops the voice; does nothing if it has ended already.
    virtual void Stop(VoiceId voice) = 0;
    // Sets a sounding voice's volume (0..1).
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    // True while the voice sounds.
    virtual bool IsPlaying(VoiceId voice) const = 0;
    // Stops every voice.
    virtual void StopAll() = 0;
    // Real seconds passed since the last call (the null mixer's clock; a device keeps its own).
    virtual void Advance(double /*seconds*/) {}
    // "sdl" or "null", for the log.
    virtual std::string_view name() const = 0;
};

} // namespace bb
