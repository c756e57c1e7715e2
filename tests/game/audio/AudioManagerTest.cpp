/*
 * Checks which audio sources play and how loud they are after calls to the audio manager. SetUp
 * gives each of its fields a looping source over a silent mixer, then activates the object so that
 * it gathers them into allMusic and allSound, which Playing() reads. Starting a music track ends
 * the one before, while sounds may overlap. Saved volumes are applied once, either at the first
 * play or by the start-game event, and the Load flag records that this has happened.
 */
#include "game/audio/AudioManager.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullMixer.h"
#include "engine/core/SceneObject.h"
#include "game/framework/EventHandler.h"
#include "game/persistence/SaveLoadManager.h"
#include "game/support/GameTest.h"

namespace {

using game::AUDIO_MUSIC_ID;
using game::AUDIO_SOUND_ID;
using game::AudioManager;

class AudioManagerTest : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        bb::Engine& e = MakeEngine();
        bb::ClipBank clips;
        bb::AudioClip clip;
        clip.name = "tone";
        // A constant non-zero sample is enough, since the tests look at playing state and volume
        // and not at what is heard.
        clip.samples.assign(44100 * 2, 1000);
        clips.Add(clip);
        e.AddSystem(std::make_unique<bb::AudioSystem>(std::make_unique<bb::NullMixer>(), std::move(clips)));

        bb::SceneObject* root = e.CreateObject("AudioManager");
        root->SetActive(false); // the fields are set before its creation hook builds the lists
        audio = root->AddComponent<AudioManager>();
        // These fourteen fields are six music tracks and eight sounds; with the two scale tracks
        // and the dialogue sound below they make the 8 and 9 that the first test counts.
        for (auto* field :
             {&audio->_bgmMenu, &audio->_bgmStart, &audio->_bgmGiveTeleport, &audio->_bgmGiveClone,
              &audio->_bgmBoss, &audio->_bgmFinished, &audio->_soundBossAttack, &audio->_soundUIClick,
              &audio->_soundGive, &audio->_soundSavePoint, &audio->_soundTrapOpenClose, &audio->_soundDie,
              &audio->_soundJump, &audio->_soundTeleport}) {
            *field = MakeSource(root);
        }
        audio->_bgmGiveScale = {MakeSource(root), MakeSource(root)};
        audio->_soundDialogue = {MakeSource(root)};
        // Activation has to come last: a source assigned afterwards would be missing from the two
        // lists.
        root->SetActive(true);
    }

    bb::Ref<bb::AudioSource> MakeSource(bb::SceneObject* parent) {
        bb::SceneObject* o = engine->CreateObject("source");
        o->SetParent(parent);
        auto* s = o->AddComponent<bb::AudioSource>();
        s->SetClip("tone");
        // Looping keeps a source from running out by itself, so it falls silent only when
        // something stops it.
        s->SetLoop(true);
        return s;
    }

    // Lists music before sounds, each in the manager's own order, so a comparison with a
    // one-element vector also shows that nothing else is playing.
    std::vector<bb::AudioSource*> Playing() const {
        std::vector<bb::AudioSource*> out;
        for (const auto& s : audio->allMusic)
            if (s->isPlaying()) out.push_back(s.get());
        for (const auto& s : audio->allSound)
            if (s->isPlaying()) out.push_back(s.get());
        return out;
    }

    AudioManager* audio = nullptr;
};

TEST_F(AudioManagerTest, AtMostTheRequestedTrackPlays) {
    EXPECT_EQ(audio->allMusic.size(), 8u);
    EXPECT_EQ(audio->allSound.size(), 9u);
    audio->PlayMusic(AUDIO_MUSIC_ID::BGM_MENU);
    EXPECT_EQ(Playing(), std::vector<bb::AudioSource*>{audio->_bgmStart.get()})
        << "the menu plays the start music";
    audio->PlayMusic(AUDIO_MUSIC_ID::BGM_BOSS);
    EXPECT_EQ(Playing(), std::vector<bb::AudioSource*>{audio->_bgmBoss.get()});
    audio->PlayMusic(AUDIO_MUSIC_ID::BGM_GIVE_SCALE);
    ASSERT_EQ(Playing().size(), 1u);
    // Either of the two scale tracks is accepted, as the id does not fix which one is played.
    EXPECT_TRUE(Playing()[0] == audio->_bgmGiveScale[0].get() ||
                Playing()[0] == audio->_bgmGiveScale[1].get());
    audio->PlayMusic(static_cast<AUDIO_MUSIC_ID>(42));
    EXPECT_TRUE(Playing().empty()) << "an unknown id stops the music and plays nothing";

    audio->PlayMusic(AUDIO_MUSIC_ID::BGM_GIVE_SCALE);
    audio->StopMusic(AUDIO_MUSIC_ID::BGM_GIVE_SCALE);
    EXPECT_TRUE(Playing().empty());
    audio->PlayMusic(AUDIO_MUSIC_ID::BGM_START);
    // BGM_MENU plays the start music when asked to play, but has no such link when asked to stop,
    // so the start track goes on.
    audio->StopMusic(AUDIO_MUSIC_ID::BGM_MENU);
    EXPECT_EQ(Playing().size(), 1u) << "stopping BGM_MENU stops nothing";
}

TEST_F(AudioManagerTest, SoundsPlayAlongsideAndOnlyTheDialogueSoundStops) {
    audio->PlaySound(AUDIO_SOUND_ID::SOUND_JUMP);
    audio->PlaySound(AUDIO_SOUND_ID::SOUND_DIALOGUE);
    EXPECT_EQ(Count(bb::LogLevel::Info, "SOUND_JUMP"), 1);
    EXPECT_EQ(Playing().size(), 2u);
    audio->StopSound(AUDIO_SOUND_ID::SOUND_JUMP);
    EXPECT_TRUE(audio->_soundJump->isPlaying()) << "StopSound only stops the dialogue sound";
    audio->StopSound(AUDIO_SOUND_ID::SOUND_DIALOGUE);
    EXPECT_FALSE(audio->_soundDialogue[0]->isPlaying());
}

TEST_F(AudioManagerTest, SavedVolumesApplyOnceAtTheFirstPlay) {
    auto* saves = engine->CreateObject("saves")->AddComponent<game::SaveLoadManager>();
    // Set before anything has played, because the first play is what reads them. A sound is played
    // here, yet the music volume must arrive too.
    saves->settingData().Music = 0.25f;
    saves->settingData().Sound = 0.5f;
    audio->PlaySound(AUDIO_SOUND_ID::SOUND_UI_CLICK);
    EXPECT_TRUE(audio->Load);
    EXPECT_FLOAT_EQ(audio->_bgmBoss->volume(), 0.25f);
    EXPECT_FLOAT_EQ(audio->_soundDialogue[0]->volume(), 0.5f);

    // With Load already true, the next play must leave this value alone; applying the saved one
    // again would bring back 0.25.
    audio->SetMusicVolumn(0.9f, false); // a slider moved afterwards
    audio->PlayMusic(AUDIO_MUSIC_ID::BGM_START);
    EXPECT_FLOAT_EQ(audio->_bgmStart->volume(), 0.9f) << "later plays do not undo it";

    // Volumes are clamped to the range 0 to 1: 1.5 becomes 1 and -0.2 becomes 0.
    audio->SetMusicVolumn(1.5f, false);
    EXPECT_FLOAT_EQ(audio->_bgmMenu->volume(), 1.0f);
    audio->SetSoundVolumn(-0.2f, false);
    EXPECT_FLOAT_EQ(audio->_soundJump->volume(), 0.0f);
}

TEST_F(AudioManagerTest, TheStartGameEventAppliesTheSavedVolumesThroughTheSaveManager) {
    auto* saves = engine->CreateObject("saves")->AddComponent<game::SaveLoadManager>();
    Step(); // its first frame reads the (absent) files
    // Set after the frame that reads the files, so that reading cannot replace the 0.3. Nothing is
    // played in this test, which leaves the event as the only way for the volume to reach the
    // sources.
    saves->settingData().Music = 0.3f;
    game::EventHandler::CallStartGameEvent();
    EXPECT_TRUE(audio->Load);
    EXPECT_FLOAT_EQ(audio->_bgmFinished->volume(), 0.3f);
}

} // namespace
