#pragma once
// NextLevel: names the room a passage leads to, for people reading the scene; nothing reads it.

#include "engine/core/Component.h"
#include "game/level/Level.h"

namespace game {

class NextLevel : public bb::Component {
    BB_COMPONENT(NextLevel)
public:
    // The room of the nearest ancestor, taken on the first frame.
    bb::Ref<Level> currLevel;
    bb::Ref<Level> nextLevel;

    static void Describe(bb::TypeInfo<NextLevel>& t);

protected:
    void Start() override;
};

} // namespace game
