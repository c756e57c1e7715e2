/*
 * Builds the clip bank and the mixer for a run, then keeps the mixer going: its clock advances
 * after each late update and its voices stop at shutdown. A run without a device still gets a
 * working object, since the constructor puts a NullMixer in place of a null mixer.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/NullMixer.h"
#include "engine/audio/SdlMixer.h"
#include "engine/core/Engine.h"
#include "engine/io/Log.h"

namespace bb {

AudioSystem::AudioSystem(std::unique_ptr<AudioMixer> mixer, ClipBank clips)
    : m_mixer(mixer ? std::move(mixer) : std::make_unique<NullMixer>()), m_clips(std::move(clips)) {}

std::unique_ptr<AudioSystem> AudioSystem::Create(bool headless, const std::filesystem::path& recipeFile,
                                                 const ClipCache* cache, bool renderHeadless) {
    // renderHeadless gives a headless run clips with real samples; it does not open a device,
    // which depends on `headless` alone.
    const bool measure = headless && !renderHeadless;
    ClipBank clips =
        measure ? ClipBank::MeasureOnFirstUse(recipeFile) : ClipBank::Synthesize(recipeFile, cache);
    // No timing here: headless logs stay byte-identical from run to run.
    if (measure) {
        Log::Info("Audio: headless, clips measured when first played");
    } else {
        Log::Info("Audio: {} clips ready", clips.size());
    }

    std::unique_ptr<AudioMixer> mixer;
    if (!headless) {
        std::string error;
        mixer = SdlMixer::Open(error);
        if (!mixer) Log::Warning("Audio: no audio device ({}); running silently", error);
    }
    return std::make_unique<AudioSystem>(std::move(mixer), std::move(clips));
}

AudioSystem* AudioSystem::Of(const Engine& engine) {
    return engine.GetSystem<AudioSystem>();
}

void AudioSystem::AfterLateUpdate(Engine& engine) {
    // Unscaled time, so that slowing or pausing the game's clock does not stretch the length of a
    // sound.
    m_mixer->Advance(engine.time().unscaledDeltaTime);
}

void AudioSystem::Shutdown(Engine&) {
    m_mixer->StopAll();
}

} // namespace bb
