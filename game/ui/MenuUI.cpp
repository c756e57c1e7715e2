/*
 * Runs the main menu from the host's init call to the start of a chapter. Start either opens the
 * buttons or leaves the login button up until LoginStatus reports a success. Continue and New game
 * both reach BeginChapter, then set the music and start the game UI; New game passes through
 * ResetGame first, which clears the save and the abilities. Managers are looked up at each use,
 * and a step whose manager is absent is skipped.
 */
#include "game/ui/MenuUI.h"

#include "engine/core/Engine.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Log.h"
#include "engine/io/Preferences.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/Platform.h"
#include "game/audio/AudioManager.h"
#include "game/dialogue/DialogueManager.h"
#include "game/framework/GameManager.h"
#include "game/options/SpeedrunTimer.h"
#include "game/persistence/SaveLoadManager.h"
#include "game/player/PlayerManager.h"
#include "game/scene/SceneChangeManager.h"
#include "game/ui/AndroidInteraction.h"
#include "game/ui/UIManager.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace game {

namespace {

void PlayClick() {
    if (auto* audio = AudioManager::Instance()) audio->PlaySound(AUDIO_SOUND_ID::SOUND_UI_CLICK);
}

void SetActive(const bb::Ref<bb::SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// A saved game is there when the preferences say so or a game or player save file is in the data
// folder: damaged or missing preferences alone must not turn New game into a silent wipe.
bool SavedGameExists() {
    if (bb::Preferences::GetInt(MenuUI::kFirstGameKey, 0) > 0) return true;
    const std::filesystem::path folder = bb::DataFolder::Path();
    if (folder.empty()) return false;
    // With an error code, exists returns false on a file system error instead of throwing, so an
    // unreadable folder counts as having no save.
    std::error_code ec;
    return std::filesystem::exists(folder / SaveLoadManager::kGameFileName, ec) ||
           std::filesystem::exists(folder / SaveLoadManager::kPlayerFileName, ec);
}

bool ReportsSuccess(std::string text) {
    // The cast parameter matters: tolower is undefined for negative char values, which non-ASCII
    // bytes can be. "TRUE" becomes "true" and passes, but "true " with a trailing space does not.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text == "true";
}

} // namespace

void MenuUI::Describe(bb::TypeInfo<MenuUI>& t) {
    t.Field("continueButton", &MenuUI::continueButton)
        .Field("loginButton", &MenuUI::loginButton)
        .Field("menuButtons", &MenuUI::menuButtons)
        .Field("loginTip", &MenuUI::loginTip)
        .Op("Login", &MenuUI::Login)
        .Op("LoginStatus", &MenuUI::LoginStatus)
        .Op("ContinueClick", &MenuUI::ContinueClick)
        .Op("StartClick", &MenuUI::StartClick)
        .Op("ExitClick", &MenuUI::ExitClick)
        .Op("SettingClick", &MenuUI::SettingClick);
}

// A missing bridge is thrown as the same JavaError type that callers already catch, so one handler
// covers both that and a failed call.
void MenuUI::CallBridge(const char* method) {
    const bb::JavaBridge* bridge = bb::JavaBridge::Of(engine());
    if (bridge == nullptr) throw bb::JavaError("no host bridge is running");
    const bb::JavaObject activity = AndroidInteraction::Instance().GetCurrentlyActivity(engine());
    bridge->FindClass(kBridgeClass).CallStatic(method, {activity});
}

void MenuUI::Start() {
    ShowLoginTip(false);
    try {
        CallBridge("init");
    } catch (const bb::JavaError& e) {
        // The host is outside the game: report it and leave the menu as it is.
        bb::Log::Exception("{}", e.what());
        return;
    }
    SetActive(continueButton, SavedGameExists());
    // isLogin outlives the menu object, so a phone that has logged in once skips the gate when the
    // menu loads again.
    if (!bb::Platform::IsPhone() || isLogin) {
        OpenMenu();
    } else {
        SetActive(loginButton, true);
        SetActive(menuButtons, false);
    }
}

void MenuUI::OpenMenu() {
    ShowLoginTip(false);
    SetActive(loginButton, false);
    SetActive(menuButtons, true);
}

void MenuUI::ShowLoginTip(bool shown) {
    if (!loginTip) return;
    loginTip->text = kLoginFailedTip;
    loginTip->object().SetActive(shown);
}

void MenuUI::Login() {
    ShowLoginTip(false);
    // A call that returns normally opens nothing here; the menu waits for the host's answer in
    // LoginStatus. Only a failed call shows the tip at once.
    try {
        CallBridge("login");
    } catch (const bb::JavaError& e) {
        bb::Log::Error("调用失败：{}", e.what());
        ShowLoginTip(true);
    }
}

void MenuUI::LoginStatus(std::string succeed) {
    // A failure changes only the tip: the buttons and an earlier successful login stay as they
    // were.
    if (!ReportsSuccess(std::move(succeed))) {
        ShowLoginTip(true);
        return;
    }
    OpenMenu();
    isLogin = true;
}

void MenuUI::BeginChapter() {
    if (auto* game = GameManager::Instance()) game->IsStartGame = true;
    if (auto* scenes = SceneChangeManager::Instance()) scenes->TransitionAdditive("Menu", "Chapter1");
}

void MenuUI::ContinueClick() {
    SaveLoadManager* saves = SaveLoadManager::Instance();
    // A finished game is not resumed. Accepting the dialog leads to StartClick, which asks a
    // second time if a saved game exists.
    if (saves != nullptr && saves->playerData().BossDie) {
        // The dialog may outlast the menu, so the callback holds a reference that reads none once
        // the menu is destroyed.
        bb::Ref<MenuUI> self(this);
        if (auto* ui = UIManager::Instance()) {
            ui->ShowDialogUI(
                "您已通关，重新开始？",
                [self] {
                    if (self) self->StartClick();
                },
                nullptr);
        }
        return;
    }
    const int music = saves != nullptr ? saves->settingData().BgmIndex : 0;
    BeginChapter();
    if (auto* audio = AudioManager::Instance()) audio->PlayMusic(static_cast<AUDIO_MUSIC_ID>(music));
    if (auto* ui = UIManager::Instance()) ui->StartGame();
}

void MenuUI::StartClick() {
    // With no save there is nothing to lose, so the reset runs without asking. With a save, it
    // runs only from the dialog; if there is no UI manager to ask, nothing is wiped.
    if (!SavedGameExists()) {
        ResetGame();
    } else if (auto* ui = UIManager::Instance()) {
        bb::Ref<MenuUI> self(this);
        ui->ShowDialogUI(
            "重新开始？这将清除您的进度",
            [self] {
                if (self) self->ResetGame();
            },
            nullptr);
    }
    PlayClick();
}

void MenuUI::ResetGame() {
    SaveLoadManager* saves = SaveLoadManager::Instance();
    if (saves != nullptr) saves->ClearData();
    if (auto* players = PlayerManager::Instance()) players->AbolishAbilityAll();
    SpeedrunTimer::StartNewRun();
    BeginChapter();
    // From here on SavedGameExists is true through the preferences alone, even before a save file
    // has been written.
    bb::Preferences::SetInt(kFirstGameKey, 1);
    // Read after ClearData, so the track is the one the settings hold once the save is cleared, or
    // 0 without a save manager.
    const int music = saves != nullptr ? saves->settingData().BgmIndex : 0;
    if (auto* audio = AudioManager::Instance()) audio->PlayMusic(static_cast<AUDIO_MUSIC_ID>(music));
    if (auto* ui = UIManager::Instance()) ui->StartGame();
    if (auto* dialogue = DialogueManager::Instance())
        dialogue->StartDialogue(SpeakerGroupKey::GameStart, nullptr);
}

void MenuUI::ExitClick() {
    // The callback needs only the engine, so it captures that and does not depend on the menu
    // still existing.
    bb::Engine* e = &engine();
    if (auto* ui = UIManager::Instance())
        ui->ShowDialogUI(
            "退出游戏？", [e] { e->RequestQuit(); }, nullptr);
    PlayClick();
}

void MenuUI::SettingClick() {
    if (auto* ui = UIManager::Instance()) ui->ShowSetting();
}

} // namespace game

BB_REGISTER_COMPONENT(game::MenuUI)
