#pragma once
// MinimapShade: covers a room on the minimap until the player has entered it. It sits below the
// room's Level object, learns the room's name on its first active frame and hides for good (until
// the chapter is loaded again) once the player data lists the room as entered. Under anything but
// a room it keeps an empty name and never hides.
//
// Every shade of the chapter asks each frame, so the question is made cheap: the save manager is
// looked up once a frame for all shades, and a shade searches the entered rooms only when the
// player data or the count of its entered rooms differ from its last search (the list only grows;
// other player data is another record).

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"

#include <cstddef>
#include <string>

namespace game {

class PlayerData;

class MinimapShade : public bb::Component {
    BB_COMPONENT(MinimapShade)
public:
    std::string currLevelName;

    static void Describe(bb::TypeInfo<MinimapShade>& t);

protected:
    void Update() override;

private:
    const PlayerData* m_searched = nullptr; // the player data of the last search
    std::size_t m_searchedCount = 0;        // its entered-rooms count then
};

} // namespace game
