#pragma once
// CameraShake: a short shake of the main camera (a death): for `duration` seconds of real time the
// camera is pushed off the brain's position by up to `amplitude` units, easing out. It runs after
// the camera's brain each frame (it is added later), so the brain's next frame puts the view back.

#include "engine/core/Component.h"

namespace game {

class CameraShake : public bb::Component {
    BB_COMPONENT(CameraShake)
public:
    // Shakes the main camera (nothing without one, or with the player's reduced flashing on).
    static void Start(float duration, float amplitude);
    bool shaking() const { return m_left > 0; }

    static void Describe(bb::TypeInfo<CameraShake>& t);

protected:
    void LateUpdate() override;

private:
    float m_duration = 0, m_left = 0, m_amplitude = 0;
    int m_step = 0;
};

} // namespace game
