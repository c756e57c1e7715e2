#pragma once
// CameraBrain: sits on the main camera and shows the best enabled virtual camera (highest
// priority; among equals the most recently enabled). When that choice changes it cuts or blends
// from the current view to the new camera's with `defaultBlend`, whatever was last set: the
// blend runs on unscaled (real) time, so it goes on while game time is frozen.
//     {"type": "CameraBrain", "defaultBlend": {"style": "Cut"},
//      "onCameraActivated": [["cameraManager", "VirtualCameraManager.ActivatedCamera"]]}
//
// The brain decides in its LateUpdate, after every other component's (a camera enabled at any
// point of the frame is seen the same frame; only the state at that moment counts). The frame a
// camera goes live the view is still the old one (weight 0); the weight then grows with each
// frame's unscaled delta. The very first camera, and any camera going live while none was, is cut
// to. With no camera enabled the view stays where it was. The brain writes the view to its
// object's position (x, y; z is kept) and its size to the object's Camera, if it has one.

#include "engine/cameras/CameraBlend.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/core/Binding.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace bb {

class CameraBrain : public Component {
    BB_COMPONENT(CameraBrain)
public:
    // Execution order within LateUpdate: after ordinary components and skeletons.
    static constexpr int kExecutionOrder = 2000;

    // The blend of the next camera change; may be changed at any time (a running blend keeps its own).
    CameraBlendDefinition defaultBlend;
    // Invoked, after the C++ listeners, each time a camera goes live.
    std::vector<Binding> onCameraActivated;

    // Called with the camera going live and the one it replaces (nullptr for the first).
    using ActivatedListener = std::function<void(VirtualCamera* incoming, VirtualCamera* outgoing)>;
    int AddActivatedListener(ActivatedListener listener);
    void RemoveActivatedListener(int id);

    // The live virtual camera (the blend's target while blending), or nullptr.
    VirtualCamera* ActiveVirtualCamera() const { return m_live.get(); }
    bool IsBlending() const { return m_blend.has_value(); }
    // The incoming camera's weight in the running blend (1 when not blending).
    float BlendWeight() const;
    // The view shown now (valid once a camera has been live).
    const CameraState& output() const { return m_output; }
    bool hasOutput() const { return m_hasOutput; }
    // Decides and moves the view on by `unscaledDelta` real seconds. LateUpdate calls it.
    void ManualUpdate(float unscaledDelta);

    static void Describe(TypeInfo<CameraBrain>& t);

protected:
    void LateUpdate() override;

private:
    struct Blend {
        CameraState from;
        CameraBlendDefinition definition;
        float elapsed = 0;
    };
    void GoLive(VirtualCamera* incoming);
    void ApplyOutput();

    Ref<VirtualCamera> m_live;
    std::optional<Blend> m_blend;
    CameraState m_output;
    bool m_hasOutput = false;
    std::vector<std::pair<int, ActivatedListener>> m_listeners;
    int m_nextListener = 1;
};

} // namespace bb
