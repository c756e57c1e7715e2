#pragma once
// UIBackKey: the Settings action (Escape and the pad's Start by default), on the UI root; not while
// the Options page is shown, which reads its own keys. One press does the first that applies:
// on a confirmation dialog it cancels (never OK); on an open settings panel it leaves it as
// Continue does (so the volumes are saved); in the HUD's plugin mode it leaves the mode; in play
// (the HUD up) it opens the settings panel in its in-game form. A gamepad disconnected in play
// opens the settings panel too.

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"

namespace game {

class UIBackKey : public bb::Component {
    BB_COMPONENT(UIBackKey)
public:
    // What one press does; Update calls it on the Settings action.
    void Press();
    // The pad in use was disconnected: in play, the settings panel opens (if it is not up).
    void PadLost();

    static void Describe(bb::TypeInfo<UIBackKey>& t);

protected:
    void Update() override;
};

} // namespace game
