#pragma once
// CurrLevel: a room trigger (tagged "CurrLevel"). While the player stays in it, its room is current.

#include "engine/core/Component.h"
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

    static void Describe(bb::TypeInfo<CurrLevel>& t);

protected:
    void Start() override;
};

} // namespace game
