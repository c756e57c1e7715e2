#pragma once
// VirtualCamera: a fixed view the camera brain can make live, placed by its object's world
// position (x, y) with an orthographic size. The brain shows the enabled virtual camera of the
// highest priority; among equals the one enabled most recently. Disabling the component or
// deactivating its object takes it out of the choice.
//     {"type": "VirtualCamera", "priority": 10, "orthographicSize": 6}

#include "engine/cameras/CameraBlend.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"

#include <cstdint>

namespace bb {

class VirtualCamera : public Component {
    BB_COMPONENT(VirtualCamera)
public:
    int priority = 10;          // higher wins; may change at run time
    float orthographicSize = 6; // the lens: half the view height in world units

    // The view this camera asks for now.
    CameraState State() const;
    // Grows each time a virtual camera is enabled; this camera's value from its latest enabling
    // (0 while disabled).
    std::uint64_t enableSequence() const { return m_enableSequence; }
    // Makes this enabled camera the most recently enabled one (it wins ties); ignored while disabled.
    void Prioritize();

    static void Describe(TypeInfo<VirtualCamera>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::uint64_t m_enableSequence = 0;
};

} // namespace bb
