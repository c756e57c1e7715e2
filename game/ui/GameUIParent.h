#pragma once
// GameUIParent: the common show/hide of the in-game panels: Show activates the panel's own object,
// Hide deactivates it. Panels with an animation override them.

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"

namespace game {

class GameUIParent : public bb::Component {
    BB_COMPONENT(GameUIParent)
public:
    virtual void Show();
    virtual void Hide();

    static void Describe(bb::TypeInfo<GameUIParent>& t);
};

} // namespace game
