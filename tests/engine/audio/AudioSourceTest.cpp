/*
 * Plays clips through AudioSource components and checks the result on both sides: the source,
 * which holds clip, volume and loop as settings, and the mixer, which holds the voices that sound.
 * Play gives the source a new voice id, and the mixer answers questions about volume and position
 * by that id. Run moves the sound on by a number of seconds; from the checks, "beep" lasts between
 * 0.06 and 0.12 s.
 */
#include "AudioFixture.h"
#include "engine/core/ComponentRegistry.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace bb {
namespace {

using test::AudioFixture;

TEST_F(AudioFixture, AOneShotPlaysForItsLengthAndALoopKeepsGoing) {
    AudioSource* beep = Source("beep");
    AudioSource* song = Source("song", true);
    beep->Play();
    song->Play();
    EXPECT_TRUE(beep->isPlaying());
    Run(0.06);
    EXPECT_TRUE(beep->isPlaying());
    Run(0.06);
    EXPECT_FALSE(beep->isPlaying());
    Run(3.0);
    EXPECT_TRUE(song->isPlaying());
    // The finished beep has to leave the count by itself; nobody called Stop on it.
    EXPECT_EQ(mixer->playingCount(), 1u);
}

TEST_F(AudioFixture, PlayingAgainRestartsFromTheBeginningWithOneVoice) {
    AudioSource* beep = Source("beep");
    beep->Play();
    Run(0.06);
    // The old id is kept because voice() names the new sound after the second Play; without it the
    // test could not tell that the first voice was ended.
    const VoiceId first = beep->voice();
    beep->Play();
    EXPECT_FALSE(mixer->IsPlaying(first));
    EXPECT_EQ(mixer->playingCount(), 1u);
    EXPECT_DOUBLE_EQ(mixer->PositionOf(beep->voice()), 0.0);
    Run(0.06); // 0.12 s after the first start: only a restart is still sounding
    EXPECT_TRUE(beep->isPlaying());
    Run(0.06);
    EXPECT_FALSE(beep->isPlaying());
}

TEST_F(AudioFixture, StopEndsTheSoundAndIsHarmlessWhenSilent) {
    AudioSource* song = Source("song", true);
    song->Stop();
    song->Play();
    song->Stop();
    EXPECT_FALSE(song->isPlaying());
    EXPECT_EQ(mixer->playingCount(), 0u);
    song->Stop();
    EXPECT_TRUE(warnings.empty());
}

TEST_F(AudioFixture, VolumeIsClampedAndReachesASoundingVoice) {
    AudioSource* song = Source("song", true);
    // One value above the range, one below and one inside: 1.5 becomes 1, -0.2 becomes 0 and 0.4
    // stays as it is.
    const struct { float set, expected; } cases[] = {{1.5f, 1.0f}, {-0.2f, 0.0f}, {0.4f, 0.4f}};
    song->Play();
    for (const auto& c : cases) {
        song->SetVolume(c.set);
        EXPECT_FLOAT_EQ(song->volume(), c.expected) << c.set;
        EXPECT_FLOAT_EQ(mixer->VolumeOf(song->voice()), c.expected) << c.set;
    }
    song->Stop();
    // No voice is sounding here, so the value can only be kept in the source until the next Play.
    song->SetVolume(0.7f);
    song->Play(); // a new sound starts at the source's volume
    EXPECT_FLOAT_EQ(mixer->VolumeOf(song->voice()), 0.7f);
}

TEST_F(AudioFixture, LoopTakesEffectAtTheNextPlay) {
    AudioSource* beep = Source("beep");
    beep->Play();
    // The voice already sounding was started as a one-shot and stays one, so it is over well
    // before 0.2 s have passed.
    beep->SetLoop(true);
    Run(0.2);
    EXPECT_FALSE(beep->isPlaying());
    beep->Play();
    Run(0.5);
    EXPECT_TRUE(beep->isPlaying());
}

TEST_F(AudioFixture, DisablingOrDestroyingTheSourceStopsIt) {
    AudioSource* song = Source("song", true);
    song->Play();
    song->object().SetActive(false);
    EXPECT_EQ(mixer->playingCount(), 0u);
    song->object().SetActive(true);
    EXPECT_FALSE(song->isPlaying()); // not playOnAwake

    song->Play();
    engine->Destroy(&song->object());
    // Destroy only asks for the removal; the frame that follows carries it out and ends the voice.
    engine->Step(kFrame);
    EXPECT_EQ(mixer->playingCount(), 0u);
}

TEST_F(AudioFixture, AMissingClipOrSystemWarnsOnceAndStaysSilent) {
    AudioSource* missing = Source("nothing");
    missing->Play();
    missing->Play();
    EXPECT_FALSE(missing->isPlaying());
    // Two Play calls on the same source give one warning, so a sound triggered again and again
    // does not flood the log.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("no clip named \"nothing\""), std::string::npos) << warnings[0];

    Engine bare; // no audio system at all
    auto* source = bare.CreateObject("speaker")->AddComponent<AudioSource>();
    source->SetClip("beep");
    source->Play();
    source->SetVolume(0.5f);
    EXPECT_FALSE(source->isPlaying());
    // The bare engine adds exactly one warning to the one above, although Play, SetVolume and
    // isPlaying were all called on its source.
    EXPECT_EQ(warnings.size(), 2u);
}

TEST_F(AudioFixture, SceneFieldsAndTheBindablePlayOperationWork) {
    // The process id in the name keeps test processes that run side by side out of each other's
    // folder.
    const auto root =
        std::filesystem::temp_directory_path() / ("bugbound-audio-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root);
    const auto file = root / "speakers.json";
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the engine reads it.
    std::ofstream(file) << R"({"objects": [
        {"id": "music", "components": [{"type": "AudioSource", "clip": "song", "loop": true,
                                        "volume": 0.25, "playOnAwake": true}]},
        {"id": "click", "components": [{"type": "AudioSource", "clip": "beep"}]}]})";
    const ReadStatus status = engine->InstantiateSceneFile(file, engine->persistentScene());
    ASSERT_TRUE(status) << status.message();
    std::filesystem::remove_all(root);

    auto* music = engine->Find("music")->GetComponent<AudioSource>();
    // No frame has run since the scene was read: playOnAwake takes effect during the instantiation
    // itself.
    EXPECT_TRUE(music->isPlaying());
    EXPECT_TRUE(music->loop());
    EXPECT_FLOAT_EQ(mixer->VolumeOf(music->voice()), 0.25f);

    auto* click = engine->Find("click")->GetComponent<AudioSource>();
    EXPECT_FALSE(click->isPlaying());
    const OperationInfo* play = click->type().FindOperation("Play");
    ASSERT_NE(play, nullptr);
    // Calls Play by way of the type description, as a binding that knows just the operation's name
    // would; Play takes no argument, hence the null.
    play->invoke(*click, nullptr);
    EXPECT_TRUE(click->isPlaying());
}

TEST_F(AudioFixture, ACopiedSourceStartsSilent) {
    AudioSource* song = Source("song", true);
    song->Play();
    // The copy takes over the settings but not the voice, otherwise two sources would control one
    // sound.
    SceneObject* copy = engine->Instantiate(song->object());
    EXPECT_FALSE(copy->GetComponent<AudioSource>()->isPlaying());
    EXPECT_EQ(copy->GetComponent<AudioSource>()->clip(), "song");
    EXPECT_TRUE(song->isPlaying());
}

} // namespace
} // namespace bb
