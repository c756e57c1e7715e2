/*
 * Passes show and hide requests from gameplay to the panels it refers to, and skips those that are
 * not set. Counter and plugin-button calls go through hud(), which answers with a null HUD when
 * mainUI is not one, so those callers need no check. Calls that need the concrete HUD cast to
 * MainUI themselves. The root canvas order is shared with the settings panel: it is raised here
 * before a modal panel opens, and SettingUI::Hide puts it back to 0.
 */
#include "game/ui/UIManager.h"

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "game/ui/MainUI.h"
#include "game/ui/NullHud.h"

namespace game {

void UIManager::Describe(bb::TypeInfo<UIManager>& t) {
    t.Field("tipUI", &UIManager::tipUI)
        .Field("mainUI", &UIManager::mainUI)
        .Field("dialogUI", &UIManager::dialogUI)
        .Field("minimapUI", &UIManager::minimapUI)
        .Field("minimapCamera", &UIManager::minimapCamera)
        .Field("teachMouseLeft", &UIManager::teachMouseLeft)
        .Field("mobileController", &UIManager::mobileController)
        .Field("finshedShade", &UIManager::finshedShade)
        .Op("StartGame", &UIManager::StartGame)
        .Op("HideAll", &UIManager::HideAll)
        .Op("HideMobileController", &UIManager::HideMobileController)
        .Op("HideTips", &UIManager::HideTips)
        .Op("ShowMinimapUI", &UIManager::ShowMinimapUI)
        .Op("HideMinimapUI", &UIManager::HideMinimapUI)
        .Op("ShowPluginTech", &UIManager::ShowPluginTech)
        .Op("HidePluginTech", &UIManager::HidePluginTech)
        .Op("ShowSetting", &UIManager::ShowSetting);
}

// The interface starts hidden, until StartGame shows the HUD and touch controls. TeachMouseLeft
// has the lower order -100 so that its own Start is done before this runs.
void UIManager::Start() {
    HideAll();
}

// Static, so that a panel such as SettingUI can reset the order without holding a reference to the
// manager.
void UIManager::SetRootSortingOrder(int order) {
    UIManager* ui = Instance();
    if (ui == nullptr) return;
    if (auto* canvas = ui->object().GetComponent<bb::Canvas>()) canvas->sortingOrder = order;
}

void UIManager::StartGame() {
    if (mainUI) mainUI->Show();
    if (mobileController) mobileController->Show();
}

void UIManager::HideMainUI() {
    if (mainUI) mainUI->Hide();
}

void UIManager::HideMobileController() {
    if (mobileController) mobileController->Hide();
}

void UIManager::HideAll() {
    HideMainUI();
    HideMinimapUI();
    for (AbilityType type : {AbilityType::Teleport, AbilityType::Clone, AbilityType::Sacle})
        hud().HidePluginBtn(type);
    // HideSlotIcons is called on MainUI itself, not through hud(), so it needs its own cast and is
    // skipped for another kind of panel.
    if (auto* main = dynamic_cast<MainUI*>(mainUI.get())) main->HideSlotIcons();
    hud().HidePluginBtnIcon(PluginType::Active);
    hud().HidePluginBtnIcon(PluginType::Restraining);
    HidePluginTech();
    HideTips();
    HideFullscreenBlack();
    HideMobileController();
    if (minimapCamera) minimapCamera->SetActive(false);
}

// The cast yields null both for an unset mainUI and for a panel that is not a Hud, so either case
// gets the null HUD. The result is therefore a valid reference in every case.
Hud& UIManager::hud() const {
    static NullHud none;
    if (auto* panel = dynamic_cast<Hud*>(mainUI.get())) return *panel;
    return none;
}

void UIManager::InitUI(PlayerData& playerData) {
    hud().SetBugLogCountText(playerData.BugLogCount);
}

void UIManager::ShowPluginBtn(AbilityType type) {
    hud().ShowPluginBtn(type);
}

void UIManager::HidePluginBtn(AbilityType type) {
    hud().HidePluginBtn(type);
}

void UIManager::SetBugLogCount(int count) {
    hud().SetBugLogCountText(count);
}

void UIManager::ShowPluginBtnIcon(PluginType type) {
    hud().ShowPluginBtnIcon(type);
}

void UIManager::HidePluginBtnIcon(PluginType type) {
    hud().HidePluginBtnIcon(type);
}

// Each call schedules its own hide and cancels none. With a delay of 3, a tip shown at 0 s and
// another at 2 s, the first hide comes at 3 s and clears the line.
void UIManager::ShowTips(const std::string& text, float delay) {
    if (!tipUI) return;
    tipUI->object().SetActive(true);
    tipUI->SetText(text);
    // The delayed call can outlast the manager, so it holds a Ref and checks it before hiding.
    bb::Ref<UIManager> self(this);
    bb::TweenManager::Of(engine()).DelayedCall(
        delay,
        [self] {
            if (self) self->HideTips();
        },
        true);
}

void UIManager::HideTips() {
    if (tipUI) tipUI->object().SetActive(false);
}

void UIManager::ShowPluginTech() {
    if (teachMouseLeft) teachMouseLeft->Show();
}

void UIManager::HidePluginTech() {
    if (teachMouseLeft) teachMouseLeft->Hide();
}

// The menu form is chosen by passing false; UIBackKey passes true to the same HUD method for the
// in-game form.
void UIManager::ShowSetting() {
    SetRootSortingOrder(2);
    if (auto* hud = dynamic_cast<MainUI*>(mainUI.get())) hud->ShowSetting(false);
}

void UIManager::ShowDialogUI(const std::string& content, std::function<void()> okCallback,
                             std::function<void()> cancelCallback) {
    // Raised before the dialog is shown, so it opens with the canvas already at its modal order.
    SetRootSortingOrder(2);
    if (dialogUI) dialogUI->Show(content, std::move(okCallback), std::move(cancelCallback));
}

void UIManager::ShowMinimapUI() {
    if (minimapCamera) minimapCamera->SetActive(true);
    if (minimapUI) minimapUI->Show();
}

void UIManager::HideMinimapUI() {
    if (minimapUI) minimapUI->Hide();
    if (minimapCamera) minimapCamera->SetActive(false);
}

// An unset panel reads as not shown.
bool UIManager::IsShowMinimap() const {
    return minimapUI && minimapUI->IsShow();
}

void UIManager::ShowFullscreenBlack() {
    if (finshedShade) finshedShade->object().SetActive(true);
}

void UIManager::HideFullscreenBlack() {
    if (finshedShade) finshedShade->object().SetActive(false);
}

} // namespace game

BB_REGISTER_COMPONENT(game::UIManager)
