/*
 * Open sets the ring's final size and time, and Update works out the size and alpha of the Glow on
 * the same object from its age.
 */
#include "game/look/PopRing.h"

#include "engine/core/Engine.h"
#include "game/look/Glow.h"

#include <algorithm>

namespace game {

void PopRing::Open(float size, float seconds) {
    m_size = size;
    // The floor keeps the division in Update valid for a zero or negative time.
    m_seconds = std::max(seconds, 0.01f);
    m_age = 0;
}

void PopRing::Update() {
    auto* glow = GetComponent<Glow>();
    if (glow == nullptr || m_seconds <= 0) return;
    m_age += engine().time().deltaTime;
    const float t = std::clamp(m_age / m_seconds, 0.0f, 1.0f);
    // Halfway through, t = 0.5, the ring is already at 0.75 of its size while its alpha is 0.5.
    const float opened = 1 - (1 - t) * (1 - t);
    glow->size = {m_size * opened, m_size * opened};
    glow->color.a = 1 - t;
    glow->BoundsChanged();
}

void PopRing::Describe(bb::TypeInfo<PopRing>& /*t*/) {}

} // namespace game

BB_REGISTER_COMPONENT(game::PopRing);
