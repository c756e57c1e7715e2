/*
 * Simulates playback by keeping a clip, volume, loop flag and position for each voice. Play adds
 * an entry, Advance moves the positions and drops finished voices, and the queries look in the
 * same map, so a voice sounds exactly as long as its entry exists.
 */
#include "engine/audio/NullMixer.h"

#include "engine/io/Log.h"

#include <algorithm>
#include <cmath>

namespace bb {

VoiceId NullMixer::Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop) {
    if (!clip || clip->frames() == 0) {
        Log::Warning("Audio: cannot play an empty clip");
        return 0;
    }
    // Counting up before use leaves 0 free to mean that nothing was played.
    const VoiceId id = ++m_next;
    m_voices[id] = Voice{std::move(clip), std::clamp(volume, 0.0f, 1.0f), loop, 0.0};
    return id;
}

void NullMixer::Stop(VoiceId voice) {
    m_voices.erase(voice);
}

void NullMixer::SetVolume(VoiceId voice, float volume) {
    auto it = m_voices.find(voice);
    if (it != m_voices.end()) it->second.volume = std::clamp(volume, 0.0f, 1.0f);
}

bool NullMixer::IsPlaying(VoiceId voice) const {
    return m_voices.contains(voice);
}

void NullMixer::StopAll() {
    m_voices.clear();
}

void NullMixer::Advance(double seconds) {
    if (seconds <= 0) return;
    for (auto it = m_voices.begin(); it != m_voices.end();) {
        Voice& v = it->second;
        const double length = v.clip->length();
        v.position += seconds;
        if (v.position < length) {
            ++it;
        } else if (v.loop) {
            // The overshoot carries into the next round: a 2 s loop at 1.5 s, advanced by 1 s,
            // lands at 0.5 s.
            v.position = std::fmod(v.position, length);
            ++it;
        } else {
            // erase returns the next entry, so the loop must not step again here.
            it = m_voices.erase(it);
        }
    }
}

float NullMixer::VolumeOf(VoiceId voice) const {
    auto it = m_voices.find(voice);
    return it == m_voices.end() ? -1.0f : it->second.volume;
}

double NullMixer::PositionOf(VoiceId voice) const {
    auto it = m_voices.find(voice);
    return it == m_voices.end() ? -1.0 : it->second.position;
}

} // namespace bb
