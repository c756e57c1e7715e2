/*
 * Start arms one shake component on the main camera, and LateUpdate then adds a shrinking offset
 * to the camera's position each frame until the time runs out.
 */
#include "game/look/CameraShake.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "game/options/GameOptions.h"

#include <algorithm>
#include <cmath>

namespace game {

void CameraShake::Start(float duration, float amplitude) {
    if (Options().reducedFlashing) return;
    bb::Camera* camera = bb::Camera::main();
    if (camera == nullptr) return;
    // A shake already on the camera is reused, so a second Start restarts it instead of stacking
    // another offset on top.
    auto* shake = camera->GetComponent<CameraShake>();
    if (shake == nullptr) shake = camera->object().AddComponent<CameraShake>();
    shake->m_duration = shake->m_left = duration;
    shake->m_amplitude = amplitude;
    shake->m_step = 0;
}

void CameraShake::LateUpdate() {
    if (m_left <= 0) return;
    m_left -= engine().time().unscaledDeltaTime;
    // With duration 0.2, amplitude 0.08 and 0.1 s left, strength is 0.04. The clamp matters on the
    // last frame, where m_left may fall below zero: the offset is then zero, not reversed.
    const float strength = m_amplitude * std::clamp(m_left / m_duration, 0.0f, 1.0f);
    // A fixed zig-zag rather than random numbers: the same every run, and the game's dice untouched.
    ++m_step;
    const float x = std::sin(m_step * 2.39996f) * strength,
                y = std::cos(m_step * 3.14159f * 0.77f) * strength;
    const bb::Vec3 p = transform().position();
    transform().SetPosition({p.x + x, p.y + y, p.z});
}

void CameraShake::Describe(bb::TypeInfo<CameraShake>& /*t*/) {}

} // namespace game

BB_REGISTER_COMPONENT(game::CameraShake);
