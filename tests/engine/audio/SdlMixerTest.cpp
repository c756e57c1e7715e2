// The real backend on SDL's dummy audio driver (set by the test runner): the device consumes
// samples in real time, so these tests wait on a clock.

#include "engine/audio/SdlMixer.h"

#include "AudioFixture.h"

#include <SDL.h>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <thread>
#include <unistd.h>

namespace bb {
namespace {

using namespace std::chrono_literals;

class SdlMixerTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("SDL_AUDIODRIVER")) setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::string error;
        mixer = SdlMixer::Open(error);
        if (!mixer) GTEST_SKIP() << "no audio driver: " << error;
    }
    // Waits up to `limit` for `voice` to stop sounding.
    bool EndsWithin(VoiceId voice, std::chrono::milliseconds limit) {
        const auto until = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < until) {
            if (!mixer->IsPlaying(voice)) return true;
            std::this_thread::sleep_for(5ms);
        }
        return false;
    }

    std::unique_ptr<SdlMixer> mixer;
    std::shared_ptr<const AudioClip> beep = std::make_shared<AudioClip>(test::ToneClip("beep", 0.05, false));
    std::shared_ptr<const AudioClip> song = std::make_shared<AudioClip>(test::ToneClip("song", 0.05, true));
};

TEST_F(SdlMixerTest, AOneShotEndsByItselfAndALoopUntilStopped) {
    const VoiceId once = mixer->Play(beep, 1.0f, false);
    const VoiceId loop = mixer->Play(song, 0.5f, true);
    ASSERT_NE(once, 0u);
    ASSERT_NE(loop, 0u);
    EXPECT_TRUE(mixer->IsPlaying(loop));
    EXPECT_TRUE(EndsWithin(once, 2000ms));
    std::this_thread::sleep_for(150ms); // three lengths of the loop
    EXPECT_TRUE(mixer->IsPlaying(loop));
    mixer->Stop(loop);
    EXPECT_FALSE(mixer->IsPlaying(loop));
}

TEST_F(SdlMixerTest, AnOldVoiceNeverAnswersForTheNextSoundOnItsChannel) {
    const VoiceId first = mixer->Play(song, 1.0f, true);
    mixer->Stop(first);
    const VoiceId second = mixer->Play(song, 1.0f, true); // takes the channel just freed
    EXPECT_NE(first, second);
    EXPECT_FALSE(mixer->IsPlaying(first));
    mixer->Stop(first);
    mixer->SetVolume(first, 0.0f);
    EXPECT_TRUE(mixer->IsPlaying(second));
    mixer->StopAll();
    EXPECT_FALSE(mixer->IsPlaying(second));
}

TEST_F(SdlMixerTest, MoreSoundsThanChannelsGrowTheChannels) {
    std::vector<VoiceId> voices;
    for (int i = 0; i < 40; ++i)
        voices.push_back(mixer->Play(song, 0.1f, true));
    for (VoiceId v : voices)
        EXPECT_TRUE(mixer->IsPlaying(v));
    EXPECT_EQ(std::set<VoiceId>(voices.begin(), voices.end()).size(), voices.size());
}

} // namespace
} // namespace bb

namespace bb {
namespace {

// SDL's disk driver writes the real mix to a file: the samples of a played clip must be in it, at
// the volume asked for.
TEST(SdlMixerOutput, APlayedClipReachesTheDeviceAtItsVolume) {
    const std::string previous = std::getenv("SDL_AUDIODRIVER") ? std::getenv("SDL_AUDIODRIVER") : "";
    const auto file =
        std::filesystem::temp_directory_path() / ("bugbound-mix-" + std::to_string(::getpid()) + ".raw");
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    std::string error;
    auto mixer = SdlMixer::Open(error);
    if (previous.empty())
        unsetenv("SDL_AUDIODRIVER");
    else
        setenv("SDL_AUDIODRIVER", previous.c_str(), 1);
    if (!mixer) GTEST_SKIP() << "no disk audio driver: " << error;

    auto tone = std::make_shared<AudioClip>(test::ToneClip("tone", 0.1, false)); // every sample 1000
    const VoiceId voice = mixer->Play(tone, 0.5f, false);
    const auto until = std::chrono::steady_clock::now() + 3s;
    while (mixer->IsPlaying(voice) && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(10ms);
    std::this_thread::sleep_for(50ms);
    mixer.reset();

    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(file);
    std::size_t loud = 0;
    int peak = 0;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        std::int16_t s;
        std::memcpy(&s, &bytes[i], 2);
        peak = std::max(peak, std::abs(static_cast<int>(s)));
        if (std::abs(s - 500) <= 8) ++loud;
    }
    EXPECT_LE(peak, 508);
    // 0.1 s of stereo at half volume, give or take the device's buffering.
    EXPECT_GT(loud, static_cast<std::size_t>(0.08 * AudioClip::kSampleRate * 2));
}

} // namespace
} // namespace bb
