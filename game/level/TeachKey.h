#pragma once
// TeachKey: a keyboard key picture that bobs as if pressed: from its resting height y0 it jumps to
// y0 - offsetY, stays `downDuration`, jumps to y0 + offsetY, stays `upDuration`, and again, for as
// long as it exists. The targets are fixed from y0 once. With touch controls it removes itself on
// its first frame.

#include "engine/core/Component.h"

namespace game {

class TeachKey : public bb::Component {
    BB_COMPONENT(TeachKey)
public:
    static void Describe(bb::TypeInfo<TeachKey>& t);

protected:
    void Start() override;

private:
    float offsetY = 0.06f;     // local units below and above the rest
    float downDuration = 1.2f; // seconds
    float upDuration = 0.6f;
};

} // namespace game
