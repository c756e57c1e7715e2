/*
 * Keeps a slot's icon objects and the voluntary status of its ability in step. ShowIcon and
 * HideIcon change the two together and pass the status to PlayerManager, while Show and Hide
 * switch the slot itself. Moving a plugin takes two calls from outside: ShowIcon on the target
 * slot, which may refuse, and then HideIcon on the source.
 */
#include "game/ui/MainDragBtnUI.h"

#include "game/player/PlayerManager.h"

namespace game {

namespace {

void SetStatus(AbilityType abilityType, AbilityVoluntaryStatus status) {
    // Without a player manager the icon still changes and only the status is lost.
    if (auto* players = PlayerManager::Instance())
        players->SetAbilityAbilityVoluntaryStatus(abilityType, status);
}

bool IsShown(const bb::Ref<bb::SceneObject>& icon) {
    // Tests the icon's own switch, not the hierarchy, so an icon still occupies its slot while the
    // HUD above it is hidden.
    return icon && icon->activeSelf();
}

} // namespace

void MainDragBtnUI::Describe(bb::TypeInfo<MainDragBtnUI>& t) {
    // Its first frame runs before the HUD's and the UI manager's, which hide the HUD (and with it
    // the slots' first frames) until a game starts.
    t.Order(-100)
        .Field("IsPool", &MainDragBtnUI::IsPool)
        .Field("abilityType", &MainDragBtnUI::abilityType)
        .Field("restrainingIcon", &MainDragBtnUI::restrainingIcon)
        .Field("activeIcon", &MainDragBtnUI::activeIcon)
        .Field("isShow", &MainDragBtnUI::isShow)
        .Field("isShowIcon", &MainDragBtnUI::isShowIcon)
        .Op("Show", &MainDragBtnUI::Show)
        .Op("Hide", &MainDragBtnUI::Hide);
}

void MainDragBtnUI::Start() {
    HideIconsUnlessShown();
    if (!isShow && !IsPool) object().SetActive(false);
}

void MainDragBtnUI::HideIconsUnlessShown() {
    // An icon shown before the slot's Start has set the flag, so Start leaves that icon and its
    // status alone.
    if (isShowIcon) return;
    HideIcon(PluginType::Active);
    HideIcon(PluginType::Restraining);
}

void MainDragBtnUI::Show() {
    isShow = true;
    HideIconsUnlessShown();
    object().SetActive(true);
}

void MainDragBtnUI::Hide() {
    isShow = false;
    HideIconsUnlessShown();
    object().SetActive(false);
}

bb::Ref<bb::SceneObject> MainDragBtnUI::IconOf(PluginType type) const {
    switch (type) {
    case PluginType::Active:
        return activeIcon;
    case PluginType::Restraining:
        return restrainingIcon;
    }
    return {};
}

bool MainDragBtnUI::ShowIcon(PluginType type) {
    isShowIcon = true;
    switch (type) {
    case PluginType::Restraining:
        // Only the other kind blocks; asking for the kind already shown succeeds and sets the same
        // status again. The test comes before both changes, so a refusal leaves the icons and the
        // status as they were.
        if (!IsPool && IsShown(activeIcon)) return false;
        if (restrainingIcon) restrainingIcon->SetActive(true);
        SetStatus(abilityType, AbilityVoluntaryStatus::Restraining);
        return true;
    case PluginType::Active:
        if (!IsPool && IsShown(restrainingIcon)) return false;
        if (activeIcon) activeIcon->SetActive(true);
        SetStatus(abilityType, AbilityVoluntaryStatus::Active);
        return true;
    }
    return false;
}

void MainDragBtnUI::HideIcon(PluginType type) {
    isShowIcon = false;
    if (bb::Ref<bb::SceneObject> icon = IconOf(type)) icon->SetActive(false);
    SetStatus(abilityType, AbilityVoluntaryStatus::Passive);
}

} // namespace game

BB_REGISTER_COMPONENT(game::MainDragBtnUI)
