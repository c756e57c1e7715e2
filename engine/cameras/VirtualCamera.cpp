/*
 * Keeps a camera in its engine's registry while it is enabled, with a stamp that settles ties in
 * priority. Enabling and prioritizing draw from the same counter, so the later of the two wins.
 */
#include "engine/cameras/VirtualCamera.h"

#include "engine/cameras/internal/VirtualCameraRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

namespace bb {

void VirtualCamera::Describe(TypeInfo<VirtualCamera>& t) {
    t.Field("priority", &VirtualCamera::priority)
        .Field("orthographicSize", &VirtualCamera::orthographicSize)
        .Op("Prioritize", &VirtualCamera::Prioritize);
}

CameraState VirtualCamera::State() const {
    return {transform().position().xy(), orthographicSize};
}

void VirtualCamera::OnEnable() {
    auto& registry = internal::VirtualCameraRegistry::Of(engine());
    m_enableSequence = registry.NextSequence();
    registry.Add(this);
}

void VirtualCamera::OnDisable() {
    m_enableSequence = 0;
    internal::VirtualCameraRegistry::Of(engine()).Remove(this);
}

void VirtualCamera::Prioritize() {
    // Changing the stamp is enough, since Best compares the stamps on every call; the registry
    // entry stays as it is.
    if (isActiveAndEnabled()) m_enableSequence = internal::VirtualCameraRegistry::Of(engine()).NextSequence();
}

} // namespace bb

BB_REGISTER_COMPONENT(bb::VirtualCamera)
