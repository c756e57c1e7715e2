#pragma once
// UIBackKey: Escape and the pad's Start, on the UI root. One press does the first that applies:
// on a confirmation dialog it cancels (never OK); on an open settings panel it leaves it as
// Continue does (so the volumes are saved); in the HUD's plugin mode it leaves the mode; in play
// (the HUD up) it opens the settings panel in its in-game form.

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"

namespace game {

class UIBackKey : public bb::Component {
    BB_COMPONENT(UIBackKey)
public:
    // What one press does; Update calls it on Escape or Start.
    void Press();

    static void Describe(bb::TypeInfo<UIBackKey>& t);

protected:
    void Update() override;
};

} // namespace game
