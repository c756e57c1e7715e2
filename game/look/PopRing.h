#pragma once
// PopRing: opens its object's Glow from nothing to `size` across over `seconds` (easing out),
// fading as it goes: the ring of a pickup.

#include "engine/core/Component.h"

namespace game {

class PopRing : public bb::Component {
    BB_COMPONENT(PopRing)
public:
    void Open(float size, float seconds);

    static void Describe(bb::TypeInfo<PopRing>& t);

protected:
    void Update() override;

private:
    float m_size = 0, m_seconds = 0, m_age = 0;
};

} // namespace game
