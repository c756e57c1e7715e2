#pragma once
// UIManager: the one entry point through which gameplay shows and hides the in-game interface:
// the tips line, the modal dialog, the drag tutorial pointer, the end-of-game black shade, the HUD,
// the touch controls and the minimap panel with its camera. It sits on the UI root canvas (kept across scene
// loads) and raises that canvas to sorting order 2 while a modal panel is up. The HUD's counter and plugin
// buttons go to mainUI when it is a Hud, and nowhere before.

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/data/PlayerData.h"
#include "game/framework/SingletonComponent.h"
#include "game/minimap/MinimapUI.h"
#include "game/ui/DialogUI.h"
#include "game/ui/GameUIParent.h"
#include "game/ui/Hud.h"
#include "game/ui/TeachMouseLeft.h"
#include "game/ui/TipsUI.h"
#include "game/ui/mobile/MobileController.h"

#include <functional>
#include <string>

namespace game {

class UIManager : public SingletonComponent<UIManager> {
    BB_COMPONENT(UIManager)
public:
    bb::Ref<TipsUI> tipUI;
    bb::Ref<GameUIParent> mainUI;
    bb::Ref<DialogUI> dialogUI;
    bb::Ref<MinimapUI> minimapUI;
    bb::Ref<bb::SceneObject> minimapCamera;
    bb::Ref<TeachMouseLeft> teachMouseLeft;
    bb::Ref<MobileController> mobileController;
    bb::Ref<bb::Image> finshedShade;

    // HUD and touch controls shown (the main menu calls this when a game starts or continues).
    void StartGame();
    void HideMainUI();
    void HideMobileController();
    // Every panel hidden, the touch controls too; the minimap camera off.
    void HideAll();
    // The HUD's bug-log counter from the saved count (a game starts or continues).
    void InitUI(PlayerData& playerData);
    // The HUD button of a learned or abolished ability.
    void ShowPluginBtn(AbilityType type);
    void HidePluginBtn(AbilityType type);
    // The HUD's bug-log counter (a bug log was collected or restored).
    void SetBugLogCount(int count);
    // A plugin's icon in the HUD's pool (collected) or taken away (restored as not collected).
    void ShowPluginBtnIcon(PluginType type);
    void HidePluginBtnIcon(PluginType type);
    // Shows `text` on the tips line and hides it `delay` real seconds later (earlier hides stay).
    void ShowTips(const std::string& text, float delay);
    void HideTips();
    void ShowPluginTech();
    void HidePluginTech();
    // Root canvas to order 2 (above the menu), then the HUD's settings panel in its menu form.
    void ShowSetting();
    // Root canvas to order 2, then the modal dialog with the question and callbacks.
    void ShowDialogUI(const std::string& content, std::function<void()> okCallback,
                      std::function<void()> cancelCallback);
    // The minimap camera on, then the minimap panel shown (a teleport point opens the map).
    void ShowMinimapUI();
    // The panel hidden, then the minimap camera off.
    void HideMinimapUI();
    // The minimap panel's shown flag.
    bool IsShowMinimap() const;
    void ShowFullscreenBlack();
    void HideFullscreenBlack();

    // The sorting order of the root canvas on the UI manager's object (nothing without one).
    static void SetRootSortingOrder(int order);

    static void Describe(bb::TypeInfo<UIManager>& t);

protected:
    void Start() override;

private:
    // mainUI as the HUD, or the null HUD.
    Hud& hud() const;
};

} // namespace game
