/*
 * Drives the shown view from the registry's best camera: each update either switches to a new
 * choice or advances the running blend, then writes the result to the transform and the Camera.
 * The last written view is kept in m_output and becomes the start of the next blend, so the choice
 * has to come before ApplyOutput overwrites it.
 */
#include "engine/cameras/CameraBrain.h"

#include "engine/cameras/internal/VirtualCameraRegistry.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"

#include <algorithm>

namespace bb {

void CameraBrain::Describe(TypeInfo<CameraBrain>& t) {
    t.Field("defaultBlend", &CameraBrain::defaultBlend)
        .Field("onCameraActivated", &CameraBrain::onCameraActivated)
        .Order(kExecutionOrder);
}

int CameraBrain::AddActivatedListener(ActivatedListener listener) {
    m_listeners.emplace_back(m_nextListener, std::move(listener));
    return m_nextListener++;
}

void CameraBrain::RemoveActivatedListener(int id) {
    std::erase_if(m_listeners, [id](const auto& l) { return l.first == id; });
}

float CameraBrain::BlendWeight() const {
    return m_blend ? m_blend->definition.Weight(m_blend->elapsed) : 1.0f;
}

void CameraBrain::LateUpdate() {
    ManualUpdate(engine().time().unscaledDeltaTime);
}

void CameraBrain::ManualUpdate(float unscaledDelta) {
    VirtualCamera* best = internal::VirtualCameraRegistry::Of(engine()).Best();
    if (best != m_live.get()) {
        GoLive(best);
    } else if (m_blend) {
        m_blend->elapsed += std::max(0.0f, unscaledDelta);
        // Frame deltas summed in float may fall a hair short of the exact duration.
        if (m_blend->elapsed >= m_blend->definition.time - 1e-5f) m_blend.reset();
    }
    ApplyOutput();
}

void CameraBrain::GoLive(VirtualCamera* incoming) {
    VirtualCamera* outgoing = m_live.get(); // null if it was destroyed
    // The handle outlasts a destroyed camera, so its replacement can still blend from the last
    // view.
    const bool wasLive = static_cast<bool>(m_live.handle());
    m_live = incoming;
    m_blend.reset();
    if (!incoming) return; // nothing live: the view holds
    // Blends start from what is on screen now, which may itself be a blend in progress.
    if (m_hasOutput && wasLive && !defaultBlend.cuts()) m_blend = Blend{m_output, defaultBlend, 0};
    // Listeners see the new camera already live and the blend started.
    std::vector<int> ids;
    // Ids are collected first so a listener may add or remove others during the loop: one added
    // now waits for the next change, one removed is skipped.
    for (const auto& [id, fn] : m_listeners)
        ids.push_back(id);
    for (int id : ids) {
        auto it = std::find_if(m_listeners.begin(), m_listeners.end(),
                               [id](const auto& l) { return l.first == id; });
        if (it == m_listeners.end()) continue;
        // Called through a copy, because a listener that removes itself would otherwise destroy
        // the function while it runs.
        ActivatedListener fn = it->second;
        fn(incoming, outgoing);
    }
    // Copied so that an operation can edit onCameraActivated without invalidating this loop.
    const std::vector<Binding> bindings = onCameraActivated;
    for (const Binding& b : bindings)
        b.Invoke();
}

void CameraBrain::ApplyOutput() {
    VirtualCamera* live = m_live.get();
    if (!live) return;
    const CameraState target = live->State();
    // The target is read afresh on each update, so a moving camera is followed during the blend
    // while the start stays fixed.
    m_output = m_blend
                   ? CameraState::Lerp(m_blend->from, target, m_blend->definition.Weight(m_blend->elapsed))
                   : target;
    m_hasOutput = true;
    const Vec3 p = transform().position();
    transform().SetPosition({m_output.position.x, m_output.position.y, p.z});
    if (auto* camera = GetComponent<Camera>()) camera->orthographicSize = m_output.orthographicSize;
}

} // namespace bb

BB_REGISTER_COMPONENT(bb::CameraBrain)
