#pragma once
// MinimapUI: the minimap panel. isShow mirrors its visibility; the UI manager shows and hides it
// together with the minimap camera, and the close button asks the UI manager to hide both.

#include "game/ui/GameUIParent.h"

namespace game {

class MinimapUI : public GameUIParent {
    BB_COMPONENT(MinimapUI)
public:
    bool isShow = false;

    void Show() override;
    void Hide() override;
    bool IsShow() const { return isShow; }
    // True while a minimap panel of the current engine is shown (it owns the keys and the pad then).
    static bool Shown();
    // Bound to the panel's close button: panel hidden, minimap camera off.
    void CloseClick();

    static void Describe(bb::TypeInfo<MinimapUI>& t);

protected:
    // Hides the panel, unless it was shown before its first frame: the UI manager hides it before
    // it ever ran, so its first frame is the first opening.
    void Start() override;
};

} // namespace game
