/*
 * Gives audio tests a fresh engine whose sound output is a mixer they can inspect, along with
 * helpers to place sources and move time forward. SetUp hands the mixer to the audio system and
 * keeps a plain pointer to it, so that pointer is good only while the engine lives. Warnings
 * logged during a test collect in a list it can check.
 */
#pragma once
// An engine with an audio system on the null mixer and two small clips: "beep" (0.1 s, one-shot)
// and "song" (1 s, a loop). Frames advance by 0.02 s.

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullMixer.h"
#include "engine/core/Engine.h"
#include "engine/io/Log.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace bb::test {

inline AudioClip ToneClip(std::string name, double seconds, bool loopable) {
    AudioClip clip;
    clip.name = std::move(name);
    clip.loopable = loopable;
    // The cast drops any fraction of a frame. Each frame takes two samples, hence the doubled
    // count below, and all of them hold the same constant value.
    const auto frames = static_cast<std::size_t>(seconds * AudioClip::kSampleRate);
    clip.samples.assign(frames * 2, 1000);
    return clip;
}

class AudioFixture : public ::testing::Test {
protected:
    static constexpr double kFrame = 0.02;

    void SetUp() override {
        Log::Reset();
        Log::SetStderrEnabled(false);
        Log::SetMainThread();
        Log::Subscribe([this](const LogMessage& m) {
            if (m.level == LogLevel::Warning) warnings.push_back(m.text);
        });
        engine = std::make_unique<Engine>();
        auto mixerOwned = std::make_unique<NullMixer>();
        // The pointer must be taken before the unique_ptr is moved into the audio system, because
        // afterwards mixerOwned is null.
        mixer = mixerOwned.get();
        ClipBank bank;
        bank.Add(ToneClip("beep", 0.1, false));
        bank.Add(ToneClip("song", 1.0, true));
        engine->AddSystem(std::make_unique<AudioSystem>(std::move(mixerOwned), std::move(bank)));
    }
    void TearDown() override {
        engine.reset();
        Log::Reset();
    }

    AudioSource* Source(const std::string& clip, bool loop = false) {
        auto* source = engine->CreateObject("speaker-" + clip)->AddComponent<AudioSource>();
        source->SetClip(clip);
        source->SetLoop(loop);
        return source;
    }
    void Run(double seconds) {
        // Adding 0.5 rounds to the nearest whole frame, so a quotient just under 5 for 0.1 s still
        // gives 5 steps. A time under half a frame runs none.
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i)
            engine->Step(kFrame);
    }

    std::unique_ptr<Engine> engine;
    NullMixer* mixer = nullptr;
    std::vector<std::string> warnings;
};

} // namespace bb::test
