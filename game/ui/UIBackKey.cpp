#include "game/ui/UIBackKey.h"

#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "game/ui/HudPluginMode.h"
#include "game/ui/MainUI.h"
#include "game/ui/UIManager.h"

namespace game {

void UIBackKey::Describe(bb::TypeInfo<UIBackKey>& t) {
    t.Op("Press", &UIBackKey::Press);
}

void UIBackKey::Update() {
    const bb::InputState* state = bb::Input::State();
    if (bb::Input::GetKeyDown("escape") || (state != nullptr && state->GetPadButtonDown("start"))) Press();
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
