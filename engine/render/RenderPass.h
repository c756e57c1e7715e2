#pragma once
// RenderPass: one step that a renderer feature adds to a camera's frame after the world is drawn
// (a full-screen effect, the transition). Passes run in increasing renderPassEvent, then in the
// order they were enqueued; FrameCleanup runs on each pass that ran, at the end of the camera frame.

#include "engine/render/RenderTypes.h"

#include <cstdint>

namespace bb {

class Camera;
class RenderContext;

// Points in a camera frame where passes can run (larger runs later).
namespace RenderPassEvent {
inline constexpr int AfterRenderingWorld = 500;           // the world is drawn
inline constexpr int BeforeRenderingPostProcessing = 550; // the transition runs here
inline constexpr int AfterRenderingPostProcessing = 600;  // full-screen effects (the glitch)
inline constexpr int AfterRendering = 1000;
} // namespace RenderPassEvent

// What a pass knows about the camera frame it runs in.
struct RenderingData {
    Camera* camera = nullptr; // the camera being drawn (never null while passes run)
    IntSize targetSize;       // pixels of the camera's colour target
    std::uint64_t frame = 0;  // engine frame number
    double unscaledTime = 0;  // real seconds since start-up (effects animate on it)
};

class RenderPass {
public:
    virtual ~RenderPass() = default;
    int renderPassEvent = RenderPassEvent::AfterRenderingPostProcessing;
    // Draws this pass: read and write the camera colour target through `context`.
    virtual void Execute(RenderContext& context, const RenderingData& data) = 0;
    // Releases what Execute took for this frame (temporary targets).
    virtual void FrameCleanup(RenderContext& /*context*/) {}
};

} // namespace bb
