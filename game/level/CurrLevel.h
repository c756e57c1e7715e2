#pragma once
// CurrLevel: a room trigger (tagged "CurrLevel"). While the player stays in it, its room becomes
// current once the player's centre is in it and out of the current room's triggers.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/level/Level.h"

namespace game {

class CurrLevel : public bb::Component {
    BB_COMPONENT(CurrLevel)
public:
    // The room of the nearest ancestor (itself included), taken on the first frame.
    bb::Ref<Level> currLevel;

    // Makes this trigger's room the current one.
    void ToCurrLevel();
    // currLevel, looked up now if it is still unset.
    Level* Room();
    // True if the world point lies inside this trigger's collider while it is in the physics world.
    bool Holds(bb::Vec2 point) const;

    static void Describe(bb::TypeInfo<CurrLevel>& t);

protected:
    void Start() override;
};

} // namespace game
