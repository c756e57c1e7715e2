#pragma once
// AudioSystem: the engine's audio: the mixer backend and the clip bank. The application adds one
// at start-up; audio sources find it through their engine. Main thread only.

#include "engine/audio/AudioMixer.h"
#include "engine/audio/ClipBank.h"
#include "engine/core/EngineSystem.h"

#include <memory>

namespace bb {

class AudioSystem : public EngineSystem {
public:
    AudioSystem(std::unique_ptr<AudioMixer> mixer, ClipBank clips);
    // The system the application uses: the null mixer when `headless`, else the SDL device, falling
    // back to the null mixer after one warning. The clips of `recipeFile` are synthesized (read back
    // from `cache` when it holds them) unless the run is headless: the null mixer then gets measured
    // clips (read when a sound first plays), which time their voices alike, unless `renderHeadless`
    // asks for the samples too.
    static std::unique_ptr<AudioSystem> Create(bool headless, const std::filesystem::path& recipeFile,
                                               const ClipCache* cache = nullptr, bool renderHeadless = false);
    // The system added to `engine`, or null.
    static AudioSystem* Of(const Engine& engine);

    AudioMixer& mixer() { return *m_mixer; }
    const ClipBank& clips() const { return m_clips; }
    // Adds or replaces a clip (tests, tools).
    void AddClip(AudioClip clip) { m_clips.Add(std::move(clip)); }

    void AfterLateUpdate(Engine& engine) override;
    void Shutdown(Engine& engine) override;

private:
    std::unique_ptr<AudioMixer> m_mixer;
    ClipBank m_clips;
};

} // namespace bb
