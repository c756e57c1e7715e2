#pragma once
// Level: marks a room of the chapter; the room's name is its object's name ("Level1").

#include "engine/cameras/VirtualCamera.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/data/Enums.h"

#include <vector>

namespace game {

class Level : public bb::Component {
    BB_COMPONENT(Level)
public:
    // The room's camera; when unset, the first one on the room's object or its children.
    bb::Ref<bb::VirtualCamera> virtualCamera;
    // The abilities the room's puzzle asks for, for the chapter checker (tools/chaptercheck): the
    // room counts as passable once each one's giver is reachable. The game never reads it.
    std::vector<AbilityType> needs;

    // virtualCamera, looked up now if it is still unset; nullptr if the room has none.
    bb::VirtualCamera* Camera();
    // Enables or disables the room's camera (nothing without one).
    void SetCameraEnabled(bool enabled);
    // True if one of this room's active triggers (CurrLevel) holds the world point.
    bool Holds(bb::Vec2 point) const;

    static void Describe(bb::TypeInfo<Level>& t);

protected:
    void Start() override;
};

} // namespace game
