#pragma once
// TeachMouseLeft: the tutorial pointer that shows how to drag a plugin icon onto an ability
// button: it presses (the pressed overlay blinks on; on phones a finger picture instead), travels
// to the target point, comes back, and loops for good. It starts hidden; its tween keeps running
// and shows whenever Show activates it.

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/ui/GameUIParent.h"

#include <string>

namespace game {

class TeachMouseLeft : public GameUIParent {
    BB_COMPONENT(TeachMouseLeft)
public:
    bb::Ref<bb::Image> _downSpriteRender;
    bb::Ref<bb::SceneObject> _targetPoint;
    std::string _mobile; // sprite shown instead of the mouse on phones
    bb::Vec3 originalPosition;

    static void Describe(bb::TypeInfo<TeachMouseLeft>& t);

protected:
    void Start() override;
};

} // namespace game
