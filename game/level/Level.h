#pragma once
// Level: marks a room of the chapter; the room's name is its object's name ("Level1").

#include "engine/cameras/VirtualCamera.h"
#include "engine/core/Component.h"

namespace game {

class Level : public bb::Component {
    BB_COMPONENT(Level)
public:
    // The room's camera; when unset, the first one on the room's object or its children.
    bb::Ref<bb::VirtualCamera> virtualCamera;

    // virtualCamera, looked up now if it is still unset; nullptr if the room has none.
    bb::VirtualCamera* Camera();
    // Enables or disables the room's camera (nothing without one).
    void SetCameraEnabled(bool enabled);

    static void Describe(bb::TypeInfo<Level>& t);

protected:
    void Start() override;
};

} // namespace game
