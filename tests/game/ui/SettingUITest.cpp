/*
 * Drives the settings panel through its buttons, its sliders and the keys, and follows a volume
 * from the slider to the live audio source, the setting data and the saved file. Tests enter with
 * Load for the menu or Play for a running game, open one of the panel's two forms, and step about
 * fifteen frames for the pop animation before checking what is shown. A slider change reaches the
 * audio and the data at once, while the file is read back only after a save. Leaving the panel by
 * a button or by Escape performs that save.
 */
#include "game/ui/SettingUI.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/audio/AudioManager.h"
#include "game/persistence/SaveLoadManager.h"
#include "game/ui/HudFixture.h"
#include "game/ui/HudPluginMode.h"

#include <nlohmann/json.hpp>

namespace {

using game::SaveLoadManager;
using game::SettingUI;

class SettingUITest : public gametest::HudFixture {
protected:
    SettingUI& Panel() const { return *hud->settingUI; }
    // Reads the playing source itself, not the stored setting, so a test can tell whether a change
    // really reached the audio.
    float MusicVolume() const { return engine->Find("bgm_start")->GetComponent<bb::AudioSource>()->volume(); }
    float SoundVolume() const {
        return engine->Find("sound_jump")->GetComponent<bb::AudioSource>()->volume();
    }
    int RootOrder() const { return ui->object().GetComponent<bb::Canvas>()->sortingOrder; }
    // Parses the file as saved. A missing "Music" key makes at() throw, which fails the test
    // instead of passing for a zero.
    float SavedMusic() { return nlohmann::json::parse(Saved("dataSetting.sav")).at("Music").get<float>(); }
    // Calls the button's Press directly, without a pointer or a hit test.
    void Press(const char* button) { Object(button)->GetComponent<bb::Button>()->Press(); }
};

TEST_F(SettingUITest, TheTwoFormsShowTheirOwnButtons) {
    Load();
    EXPECT_FALSE(Shown("setting")) << "hidden on its first frame";
    Press("settings"); // the menu's button
    EXPECT_EQ(RootOrder(), 2) << "above the menu";
    Step(15);
    EXPECT_TRUE(Shown("setting"));
    EXPECT_TRUE(Shown("setting-close"));
    EXPECT_FALSE(Shown("setting-continue") || Shown("setting-back"));
    Panel().Hide();
    EXPECT_EQ(RootOrder(), 0) << "at once, before the pop-out";
    Step(15);
    EXPECT_FALSE(Shown("setting"));

    ui->StartGame();
    Step();
    Press("hud-settings");
    Step(15);
    EXPECT_FALSE(Shown("setting-close"));
    EXPECT_TRUE(Shown("setting-continue") && Shown("setting-back"));
    // One click for the menu's button and one for the HUD's. The direct Hide in between adds none.
    EXPECT_EQ(Count(bb::LogLevel::Info, "SOUND_UI_CLICK"), 2) << "each opening clicks";
}

TEST_F(SettingUITest, StoredVolumesGoOnTheSlidersAndIntoTheAudioAtOnce) {
    Load();
    game::SettingData& setting = SaveLoadManager::Instance()->settingData();
    // Changed in memory only. ShowSetting has to bring the values to the sliders, and from there
    // to the audio, within the same call, as no frame is stepped before the checks.
    setting.Music = 0.3f;
    setting.Sound = 0.7f;
    hud->ShowSetting(true);
    EXPECT_FLOAT_EQ(Panel()._sliderMusic->value(), 0.3f);
    EXPECT_FLOAT_EQ(Panel()._sliderSound->value(), 0.7f);
    EXPECT_FLOAT_EQ(MusicVolume(), 0.3f);
    EXPECT_FLOAT_EQ(SoundVolume(), 0.7f);

    Step(15);
    // Setting the slider from code notifies the panel just as a drag would, so the data, the audio
    // and the log line all follow from this call.
    Panel()._sliderMusic->SetValue(0);
    EXPECT_FLOAT_EQ(MusicVolume(), 0) << "silent at once";
    EXPECT_FLOAT_EQ(setting.Music, 0);
    const std::vector<std::string> info = Lines(bb::LogLevel::Info);
    // The whole line has to match, so the zero is expected without decimals.
    EXPECT_EQ(std::count(info.begin(), info.end(), "MusicVolume 0"), 1);

    Panel().MusicVolume(1.5f); // a value out of range is kept as given; the audio clamps it
    EXPECT_FLOAT_EQ(setting.Music, 1.5f);
    EXPECT_FLOAT_EQ(MusicVolume(), 1.0f);
}

TEST_F(SettingUITest, ContinueAndTheMenuFormsCloseButtonBothSaveTheVolume) {
    Load();
    for (const char* leave : {"setting-continue", "setting-close"}) {
        // The argument picks the form: true gives the in-game one with Continue and Back, false
        // the menu's one with the close button.
        hud->ShowSetting(std::string(leave) == "setting-continue");
        Step(15);
        Panel()._sliderMusic->SetValue(0);
        Press(leave);
        EXPECT_FLOAT_EQ(SavedMusic(), 0) << leave;
        Step(15);
        EXPECT_FALSE(Shown("setting")) << leave;
        // Puts 1 back into the file, so that the 0 found on the second pass can only come from
        // that pass's own button.
        Panel()._sliderMusic->SetValue(1);
        SaveLoadManager::Instance()->SaveSetting();
        EXPECT_FLOAT_EQ(SavedMusic(), 1);
    }
}

TEST_F(SettingUITest, BackToMenuSavesStopsTheMusicAndHidesEveryPanel) {
    Load();
    // A silent clip far longer than the roughly fifty frames stepped below. The music cannot run
    // out by itself, so a stopped source means that the Back button stopped it.
    bb::AudioClip music{.name = "bgm_start",
                        .samples = std::vector<std::int16_t>(bb::AudioClip::kSampleRate * 20)};
    engine->GetSystem<bb::AudioSystem>()->AddClip(std::move(music));
    menu()->StartClick(); // a new game: the chapter, the HUD and the start music
    Step(5);
    ASSERT_NE(engine->Find("Levels"), nullptr);
    ASSERT_TRUE(Shown("hud"));
    ASSERT_TRUE(engine->Find("bgm_start")->GetComponent<bb::AudioSource>()->isPlaying());
    hud->ShowSetting(true);
    Step(15);
    Panel()._sliderSound->SetValue(0.25f);
    Press("setting-back");
    // Long enough for the panel to pop out and for the menu to replace the chapter.
    Step(30);
    EXPECT_FLOAT_EQ(nlohmann::json::parse(Saved("dataSetting.sav")).at("Sound").get<float>(), 0.25f);
    EXPECT_FALSE(engine->Find("bgm_start")->GetComponent<bb::AudioSource>()->isPlaying());
    EXPECT_EQ(engine->Find("Levels"), nullptr) << "the chapter is gone";
    EXPECT_NE(engine->Find("MenuUI"), nullptr) << "the menu is back";
    for (const char* panel : {"hud", "setting", "dialogue-panel", "tips", "shade"})
        EXPECT_FALSE(Shown(panel)) << panel;
}

TEST_F(SettingUITest, EscapeOpensSettingsInPlayContinuesOnItAndCancelsADialog) {
    Play();
    Tap("escape", 15);
    ASSERT_TRUE(Panel().isShown());
    EXPECT_TRUE(Shown("setting-continue")) << "the in-game form";
    EXPECT_EQ(RootOrder(), 0) << "the HUD's way in leaves the canvas order alone";
    Panel()._sliderMusic->SetValue(0.4f);
    Tap("escape", 15);
    EXPECT_FALSE(Panel().isShown());
    EXPECT_FALSE(Shown("setting"));
    EXPECT_FLOAT_EQ(SavedMusic(), 0.4f) << "Escape leaves as Continue does";

    // Press and release go into separate frames, so the button is seen held for one frame.
    input->Inject({bb::InputEventType::PadButtonDown, "start"});
    Step();
    input->Inject({bb::InputEventType::PadButtonUp, "start"});
    Step(15);
    EXPECT_TRUE(Panel().isShown()) << "the pad's Start too";
    // Closes the panel again, so that the dialog below is the only thing open when Escape is
    // pressed.
    Tap("escape", 15);

    std::vector<std::string> calls;
    ui->ShowDialogUI(
        "退出游戏？", [&] { calls.push_back("ok"); }, [&] { calls.push_back("cancel"); });
    Step(15);
    Tap("escape", 20);
    EXPECT_EQ(calls, std::vector<std::string>{"cancel"});
    EXPECT_FALSE(Panel().isShown()) << "the dialog took the press";
}

TEST_F(SettingUITest, EscapeInTheMenuClosesTheMenuFormAndSaves) {
    Load();
    // Opens through the manager and not the HUD, which gives the menu form.
    ui->ShowSetting();
    Step(15);
    Panel()._sliderSound->SetValue(0.5f);
    Tap("escape", 15);
    EXPECT_FALSE(Shown("setting"));
    EXPECT_FLOAT_EQ(nlohmann::json::parse(Saved("dataSetting.sav")).at("Sound").get<float>(), 0.5f);
    Tap("escape", 15);
    EXPECT_FALSE(Shown("setting")) << "nothing opens in the menu";
}

} // namespace
