#pragma once
// NullHud: the HUD while there is none: every call is dropped.

#include "game/ui/Hud.h"

namespace game {

class NullHud final : public Hud {
public:
    void SetBugLogCountText(int /*count*/) override {}
    void ShowPluginBtn(AbilityType /*type*/) override {}
    void HidePluginBtn(AbilityType /*type*/) override {}
    void ShowPluginBtnIcon(PluginType /*type*/) override {}
    void HidePluginBtnIcon(PluginType /*type*/) override {}
};

} // namespace game
