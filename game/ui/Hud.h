#pragma once
// Hud: what the UI manager asks of the HUD panel (its mainUI): the bug-log counter and the plugin
// buttons of the learned abilities and the plugin icons. A mainUI panel that is not a Hud (the plain panel used until
// the HUD lands) leaves the UI manager talking to NullHud, which shows nothing.

#include "game/data/Enums.h"

namespace game {

class Hud {
public:
    virtual ~Hud() = default;

    // The counter "{count}/MAX_BUG_LOG".
    virtual void SetBugLogCountText(int count) = 0;
    // The HUD button of a learned (shown) or abolished (hidden) ability; None is ignored.
    virtual void ShowPluginBtn(AbilityType type) = 0;
    virtual void HidePluginBtn(AbilityType type) = 0;
    // A collected plugin's icon in the pool (shown), or taken away when it is restored as not
    // collected (hidden).
    virtual void ShowPluginBtnIcon(PluginType type) = 0;
    virtual void HidePluginBtnIcon(PluginType type) = 0;
};

} // namespace game
