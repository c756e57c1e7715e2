#pragma once
// PlayerCloneBug: the marker shown where a clone could not be placed; its exclamation mark blinks.

#include "engine/core/Component.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class PlayerCloneBug : public bb::Component {
    BB_COMPONENT(PlayerCloneBug)
public:
    bb::Ref<bb::SpriteRenderer> _exclamation;

    static void Describe(bb::TypeInfo<PlayerCloneBug>& t);

protected:
    // Fades the mark to alpha 0 over 0.2 s and back, forever.
    void Start() override;
};

} // namespace game
