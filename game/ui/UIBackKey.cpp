#include "game/ui/UIBackKey.h"

#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/io/Log.h"
#include "game/options/GameActions.h"
#include "game/ui/HudPluginMode.h"
#include "game/ui/MainUI.h"
#include "game/ui/OptionsUI.h"
#include "game/ui/UIManager.h"

namespace game {

void UIBackKey::Describe(bb::TypeInfo<UIBackKey>& t) {
    t.Op("Press", &UIBackKey::Press);
}

void UIBackKey::Update() {
    const bb::InputState* state = bb::Input::State();
    if (state != nullptr && state->PadRemoved()) PadLost();
    // The Options page reads its own keys while shown (a wait for a new key takes them all).
    if (const OptionsUI* options = OptionsUI::Find(); options != nullptr && options->ownsKeys()) return;
    if (GameActions::DownAlways(GameActions::kSettings)) Press();
}

void UIBackKey::PadLost() {
    // The game does not pause; the open panel shows the player that their pad is gone.
    UIManager* ui = UIManager::Instance();
    auto* hud = ui != nullptr ? dynamic_cast<MainUI*>(ui->mainUI.get()) : nullptr;
    if (hud == nullptr || !hud->object().activeInHierarchy() || !hud->settingUI || hud->settingUI->isShown())
        return;
    bb::Log::Info("Gamepad disconnected in play: settings opened");
    hud->ShowSetting(true);
}

void UIBackKey::Press() {
    UIManager* ui = UIManager::Instance();
    if (ui == nullptr) return;
    if (ui->dialogUI && ui->dialogUI->object().activeSelf()) {
        ui->dialogUI->CancelClick();
        return;
    }
    auto* hud = dynamic_cast<MainUI*>(ui->mainUI.get());
    if (hud == nullptr) return;
    if (hud->settingUI && hud->settingUI->isShown()) {
        hud->settingUI->ContinueClick();
        return;
    }
    auto* mode = hud->GetComponent<HudPluginMode>();
    if (mode != nullptr && mode->isOpen()) {
        mode->Leave();
        return;
    }
    if (hud->object().activeInHierarchy()) hud->ShowSetting(true);
}

} // namespace game

BB_REGISTER_COMPONENT(game::UIBackKey)
