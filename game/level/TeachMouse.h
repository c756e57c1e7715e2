#pragma once
// TeachMouse: a mouse drawing whose front picture blinks, `interval` seconds hidden and shown in
// turn, for as long as it exists. With touch controls it removes itself on its first frame.

#include "engine/core/Component.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class TeachMouse : public bb::Component {
    BB_COMPONENT(TeachMouse)
public:
    bb::Ref<bb::SpriteRenderer> front; // the picture that blinks
    float interval = 0.2f;             // seconds between the two switches

    static void Describe(bb::TypeInfo<TeachMouse>& t);

protected:
    void Start() override;
};

} // namespace game
