/*
 * Routes HUD calls to the slots that show them: calls that name an ability go through one lookup
 * from type to slot, while calls that name a plugin go to the pool slot and also set a collected
 * flag. Those flags and the platform together decide whether the plugin mode key shows, so it is
 * worked out again after each flag change. Start ends by hiding the HUD.
 */
#include "game/ui/MainUI.h"

#include "engine/platform/Platform.h"
#include "game/audio/AudioManager.h"
#include "game/framework/Const.h"
#include "game/ui/MainDragBtnUIIcon.h"

#include <fmt/format.h>
#include <vector>

namespace game {

void MainUI::Describe(bb::TypeInfo<MainUI>& t) {
    // After the slots' first frames (they hide their icons), before the UI manager's.
    t.Base<GameUIParent>()
        .Order(-90)
        .Field("pluginBtn", &MainUI::pluginBtn)
        .Field("teleportBtn", &MainUI::teleportBtn)
        .Field("copyBtn", &MainUI::copyBtn)
        .Field("scaleBtn", &MainUI::scaleBtn)
        .Field("settingUI", &MainUI::settingUI)
        .Field("bugLogCount", &MainUI::bugLogCount)
        .Field("teleportBtnF", &MainUI::teleportBtnF)
        .Field("copyBtnF", &MainUI::copyBtnF)
        .Field("scaleBtnF", &MainUI::scaleBtnF)
        .Field("pluginModeKey", &MainUI::pluginModeKey)
        .Op("ShowSetting", &MainUI::ShowSetting)
        .Op("SettingClick", &MainUI::SettingClick);
}

void MainUI::Start() {
    const bool hints = !bb::Platform::IsPhone();
    for (const bb::Ref<bb::SceneObject>& hint : {teleportBtnF, copyBtnF, scaleBtnF}) {
        if (hint) hint->SetActive(hints);
    }
    ShowPluginModeKeyIfUseful();
    Hide();
}

void MainUI::Show() {
    GameUIParent::Show();
}

void MainUI::Hide() {
    // A dragged icon hangs under topMoreParent instead of its slot, so hiding without this would
    // leave it there in mid-drag.
    std::vector<MainDragBtnUIIcon*> icons;
    object().GetComponentsInChildren(icons, true);
    for (MainDragBtnUIIcon* icon : icons)
        icon->CancelDrag();
    GameUIParent::Hide();
}

void MainUI::SetBugLogCountText(int count) {
    if (bugLogCount) bugLogCount->text = fmt::format("{0}/{1}", count, Const::MAX_BUG_LOG);
}

// Gives null for None and also for a slot that was never assigned, so callers test the result
// before using it.
MainDragBtnUI* MainUI::SlotOf(AbilityType type) const {
    switch (type) {
    case AbilityType::Teleport:
        return teleportBtn.get();
    case AbilityType::Clone:
        return copyBtn.get();
    case AbilityType::Sacle:
        return scaleBtn.get();
    case AbilityType::None:
        break;
    }
    return nullptr;
}

void MainUI::ShowPluginBtn(AbilityType type) {
    if (MainDragBtnUI* slot = SlotOf(type)) slot->Show();
}

void MainUI::HidePluginBtn(AbilityType type) {
    if (MainDragBtnUI* slot = SlotOf(type)) slot->Hide();
}

void MainUI::HideSlotIcons() {
    for (AbilityType type : {AbilityType::Teleport, AbilityType::Clone, AbilityType::Sacle}) {
        if (MainDragBtnUI* slot = SlotOf(type)) {
            // Either plugin type may have been dropped on the slot, so both are hidden without
            // asking which one is there.
            slot->HideIcon(PluginType::Active);
            slot->HideIcon(PluginType::Restraining);
        }
    }
}

void MainUI::ShowPluginBtnIcon(PluginType type) {
    if (pluginBtn) pluginBtn->ShowIcon(type);
    (type == PluginType::Active ? collectedActive : collectedRestraining) = true;
    // Must follow the flag's change, because it reads both flags. On desktop one is enough: losing
    // Active while Restraining is still collected keeps the key shown.
    ShowPluginModeKeyIfUseful();
}

void MainUI::HidePluginBtnIcon(PluginType type) {
    if (pluginBtn) pluginBtn->HideIcon(type);
    (type == PluginType::Active ? collectedActive : collectedRestraining) = false;
    ShowPluginModeKeyIfUseful();
}

void MainUI::ShowPluginModeKeyIfUseful() {
    if (pluginModeKey)
        pluginModeKey->SetActive(!bb::Platform::IsPhone() && (collectedActive || collectedRestraining));
}

void MainUI::ShowSetting(bool inGame) {
    if (auto* audio = AudioManager::Instance()) audio->PlaySound(AUDIO_SOUND_ID::SOUND_UI_CLICK);
    if (settingUI) settingUI->Show(inGame);
}

} // namespace game

BB_REGISTER_COMPONENT(game::MainUI)
