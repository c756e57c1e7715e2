#pragma once
// MainUI: the in-game HUD: the bug-log counter, a button per learned ability with the plugin icons
// dropped on it, the plugin pool, the key hints and the settings entry. The UI manager reaches it
// as its Hud. It starts hidden; the UI manager shows it when a game starts.

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/ui/GameUIParent.h"
#include "game/ui/Hud.h"
#include "game/ui/MainDragBtnUI.h"
#include "game/ui/SettingUI.h"

namespace game {

class MainUI : public GameUIParent, public Hud {
    BB_COMPONENT(MainUI)
public:
    bb::Ref<MainDragBtnUI> pluginBtn;
    bb::Ref<MainDragBtnUI> teleportBtn;
    bb::Ref<MainDragBtnUI> copyBtn;
    bb::Ref<MainDragBtnUI> scaleBtn;
    bb::Ref<SettingUI> settingUI;
    bb::Ref<bb::Text> bugLogCount;
    bb::Ref<bb::SceneObject> teleportBtnF;
    bb::Ref<bb::SceneObject> copyBtnF;
    bb::Ref<bb::SceneObject> scaleBtnF;
    // The key that opens the keyboard's plugin mode, shown by the pool on desktop once a plugin is
    // collected (may be absent): before that the mode has nothing to move.
    bb::Ref<bb::SceneObject> pluginModeKey;

    void Show() override;
    // Hidden, with an icon being dragged put back in its slot first.
    void Hide() override;

    void SetBugLogCountText(int count) override;
    void ShowPluginBtn(AbilityType type) override;
    void HidePluginBtn(AbilityType type) override;
    void ShowPluginBtnIcon(PluginType type) override;
    void HidePluginBtnIcon(PluginType type) override;
    // Click sound, then the settings panel in its in-game (true) or menu (false) form.
    void ShowSetting(bool inGame);
    // The HUD's settings button.
    void SettingClick() { ShowSetting(true); }

    // Takes the plugin icons off the three ability buttons (their abilities Passive). Leaving play
    // does it: the pool is emptied and refilled from the save on the next start, so an icon left on
    // a button would show a plugin twice, and on an ability that no longer has its status.
    void HideSlotIcons();
    // The slot of an ability type (none for None).
    MainDragBtnUI* SlotOf(AbilityType type) const;

    static void Describe(bb::TypeInfo<MainUI>& t);

protected:
    void Start() override;

private:
    void ShowPluginModeKeyIfUseful();

    bool collectedActive = false;
    bool collectedRestraining = false;
};

} // namespace game
