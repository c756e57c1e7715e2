#pragma once
// FakeHud: a HUD panel that records what the UI manager asks of it. Install() puts one as the
// mainUI of a new UI manager.

#include "engine/core/Engine.h"
#include "game/ui/GameUIParent.h"
#include "game/ui/Hud.h"
#include "game/ui/UIManager.h"

#include <vector>

namespace gametest {

class FakeHud : public game::GameUIParent, public game::Hud {
    BB_COMPONENT(FakeHud)
public:
    std::vector<int> counts;
    std::vector<game::AbilityType> shown, hidden;
    std::vector<game::PluginType> iconsShown, iconsHidden;

    static FakeHud& Install(bb::Engine& engine) {
        auto* ui = engine.CreateObject("UIManager")->AddComponent<game::UIManager>();
        auto* hud = engine.CreateObject("MainUI")->AddComponent<FakeHud>();
        ui->mainUI = hud;
        return *hud;
    }

    void SetBugLogCountText(int count) override { counts.push_back(count); }
    void ShowPluginBtn(game::AbilityType type) override { shown.push_back(type); }
    void HidePluginBtn(game::AbilityType type) override { hidden.push_back(type); }
    void ShowPluginBtnIcon(game::PluginType type) override { iconsShown.push_back(type); }
    void HidePluginBtnIcon(game::PluginType type) override { iconsHidden.push_back(type); }
};

} // namespace gametest
