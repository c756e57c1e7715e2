#pragma once
// MinimapShade: covers a room on the minimap until the player has entered it. It sits below the
// room's Level object, learns the room's name on its first active frame and hides for good (until
// the chapter is loaded again) once the player data lists the room as entered. Under anything but
// a room it keeps an empty name and never hides.

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"

#include <string>

namespace game {

class MinimapShade : public bb::Component {
    BB_COMPONENT(MinimapShade)
public:
    std::string currLevelName;

    static void Describe(bb::TypeInfo<MinimapShade>& t);

protected:
    void Update() override;
};

} // namespace game
