/*
 * Keeps the volume sliders, the setting record and the audio manager in step while the panel pops
 * in and out. Awake wires the sliders to MusicVolume and SoundVolume, which update the record in
 * memory and pass the value on to the audio manager. Opening runs the other way, from the record
 * to the sliders. The click handlers close the panel and then ask the save manager to write the
 * record. The shown flag changes at once but the object's activation follows the tween, so the two
 * can differ for a moment.
 */
#include "game/ui/SettingUI.h"

#include "engine/core/Engine.h"
#include "engine/io/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "game/audio/AudioManager.h"
#include "game/dialogue/DialogueManager.h"
#include "game/persistence/SaveLoadManager.h"
#include "game/scene/SceneChangeManager.h"
#include "game/ui/UIManager.h"

namespace game {

namespace {

void PlayClick() {
    if (auto* audio = AudioManager::Instance()) audio->PlaySound(AUDIO_SOUND_ID::SOUND_UI_CLICK);
}

void SetActive(const bb::Ref<bb::SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void SaveSetting() {
    if (auto* saves = SaveLoadManager::Instance()) saves->SaveSetting();
}

} // namespace

void SettingUI::Describe(bb::TypeInfo<SettingUI>& t) {
    t.Base<GameUIParent>()
        .Order(-100)
        .Field("_sliderMusic", &SettingUI::_sliderMusic)
        .Field("_sliderSound", &SettingUI::_sliderSound)
        .Field("_continueBtn", &SettingUI::_continueBtn)
        .Field("_backMenuBtn", &SettingUI::_backMenuBtn)
        .Field("_closeBtn", &SettingUI::_closeBtn)
        .Op("MusicVolume", &SettingUI::MusicVolume)
        .Op("SoundVolume", &SettingUI::SoundVolume)
        .Op("ContinueClick", &SettingUI::ContinueClick)
        .Op("BackMenuClick", &SettingUI::BackMenuClick);
}

void SettingUI::Awake() {
    // The listeners hold a Ref instead of a bare `this`, so a slider that outlives the panel finds
    // it gone and does nothing.
    bb::Ref<SettingUI> self(this);
    if (_sliderMusic)
        _sliderMusic->valueChanged.AddListener([self](float v) {
            if (self) self->MusicVolume(v);
        });
    if (_sliderSound)
        _sliderSound->valueChanged.AddListener([self](float v) {
            if (self) self->SoundVolume(v);
        });
}

void SettingUI::Start() {
    object().SetActive(false);
}

void SettingUI::Show(bool inGame) {
    m_inGame = inGame;
    SetActive(_closeBtn, !inGame);
    SetActive(_continueBtn, inGame);
    SetActive(_backMenuBtn, inGame);
    Show();
}

void SettingUI::Show() {
    if (auto* saves = SaveLoadManager::Instance()) {
        const SettingData& setting = saves->settingData();
        if (_sliderMusic) _sliderMusic->SetValue(setting.Music);
        if (_sliderSound) _sliderSound->SetValue(setting.Sound);
    }
    // Set before the tween runs: UIBackKey reads this flag, so a Settings press during the pop-in
    // already counts as one on an open panel.
    m_shown = true;
    bb::TweenManager& tweens = bb::TweenManager::Of(engine());
    bb::Transform& t = transform();
    bb::Ref<bb::SceneObject> selfRef(&object());
    // An inactive panel is shrunk to 0.001 before it is activated, so it does not appear at full
    // size first. It then overshoots to 1.1 and settles at 1.0, about 0.2 s in all.
    tweens.CreateSequence()
        .Append(bb::TweenScale(tweens, t, 0.001f, 0.001f))
        .AppendCallback([selfRef] {
            if (selfRef) selfRef->SetActive(true);
        })
        .Append(bb::TweenScale(tweens, t, 1.1f, 0.1f))
        .Append(bb::TweenScale(tweens, t, 1.0f, 0.1f));
}

void SettingUI::Hide() {
    // Cleared at once: during the 0.2 s pop-out isShown() is already false and UIBackKey no longer
    // routes a press to ContinueClick.
    m_shown = false;
    UIManager::SetRootSortingOrder(0);
    bb::TweenManager& tweens = bb::TweenManager::Of(engine());
    bb::Ref<bb::SceneObject> selfRef(&object());
    tweens.CreateSequence()
        .Append(bb::TweenScale(tweens, transform(), 1.1f, 0.1f))
        .Append(bb::TweenScale(tweens, transform(), 0.001f, 0.1f))
        .AppendCallback([selfRef] {
            // Deactivation waits for the shrink to end; done earlier, it would cut off the
            // pop-out.
            if (selfRef) selfRef->SetActive(false);
        });
}

// Updates the record without calling SaveSetting, so dragging does not request a file write at
// every step. If one manager is missing, the other still gets the value.
void SettingUI::MusicVolume(float value) {
    bb::Log::Info("MusicVolume {}", value);
    if (auto* saves = SaveLoadManager::Instance()) saves->settingData().Music = value;
    if (auto* audio = AudioManager::Instance()) audio->SetMusicVolumn(value, false);
}

void SettingUI::SoundVolume(float value) {
    bb::Log::Info("SoundVolume {}", value);
    if (auto* saves = SaveLoadManager::Instance()) saves->settingData().Sound = value;
    if (auto* audio = AudioManager::Instance()) audio->SetSoundVolumn(value, false);
}

void SettingUI::ContinueClick() {
    PlayClick();
    Hide();
    SaveSetting();
}

// The volumes are saved before the scene change is requested. HideAll does not cover the dialogue,
// which has its own manager, so that is hidden separately.
void SettingUI::BackMenuClick() {
    PlayClick();
    Hide();
    SaveSetting();
    if (auto* audio = AudioManager::Instance()) audio->StopMusicAll();
    if (auto* scenes = SceneChangeManager::Instance()) scenes->TransitionAdditive("Chapter1", "Menu");
    if (auto* ui = UIManager::Instance()) ui->HideAll();
    if (auto* dialogue = DialogueManager::Instance()) dialogue->Hide();
}

} // namespace game

BB_REGISTER_COMPONENT(game::SettingUI)
