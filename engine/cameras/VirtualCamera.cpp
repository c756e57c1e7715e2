#include "engine/cameras/VirtualCamera.h"

#include "engine/cameras/internal/VirtualCameraRegistry.h"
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
    m_enableSequence = internal::VirtualCameraRegistry::NextSequence();
    internal::VirtualCameraRegistry::Add(this);
}

void VirtualCamera::OnDisable() {
    m_enableSequence = 0;
    internal::VirtualCameraRegistry::Remove(this);
}

void VirtualCamera::Prioritize() {
    if (isActiveAndEnabled()) m_enableSequence = internal::VirtualCameraRegistry::NextSequence();
}

} // namespace bb

BB_REGISTER_COMPONENT(bb::VirtualCamera)
