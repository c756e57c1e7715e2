#pragma once
// RenderSystem: frame stage 11. Each frame it sizes the Screen from the device, draws the cameras
// with a target texture (the minimap), then the screen cameras (by depth) with the sorted, culled
// renderers, runs the passes the active renderer features add for the screen (once, over what every
// screen camera drew, within their rectangles), paints black bars where no screen camera
// draws (a view that keeps its shape), then the overlay drawers over the whole output (UI canvases
// by order, then the immediate-mode GUI), presents, and writes a requested screenshot. With the
// null device it keeps the Screen and the pipeline state up to date and draws nothing.

#include "engine/core/EngineSystem.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RendererData.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace bb {

class Camera;
class DrawList;
class Engine;
class RenderDevice;
class Renderer;
class Texture;

// When an overlay draws: canvases first (by order), then the immediate-mode GUI (by order).
enum class OverlayStage { Canvas, Gui };

class RenderSystem : public EngineSystem {
public:
    // Takes the device. The pipeline starts with no features: the game adds the ones it runs to
    // rendererData().
    explicit RenderSystem(std::unique_ptr<RenderDevice> device);
    ~RenderSystem() override;

    // The render system of the current engine, or null.
    static RenderSystem* Current();

    RenderDevice& device() const { return *m_device; }
    RendererData& rendererData() { return m_rendererData; }
    RenderContext& context() { return *m_context; }

    // A drawer called every frame after the world and the screen effects, with a DrawList in
    // screen pixels (origin bottom-left, y up) on the output. Lower orders draw first; equal orders
    // in the order added. Returns an id for RemoveOverlay.
    using OverlayDrawer = std::function<void(DrawList& screen)>;
    int AddOverlay(OverlayStage stage, int order, OverlayDrawer drawer);
    void RemoveOverlay(int id);

    // Writes a PNG of frame `frame` (0: the last frame: the one where the loop is asked to quit,
    // or SetLastFrame's) to `file`. Any folder it names must exist.
    void RequestScreenshot(std::filesystem::path file, std::uint64_t frame = 0);
    // The frame after which the loop stops (0: unknown), for a last-frame screenshot.
    void SetLastFrame(std::uint64_t frame) { m_lastFrame = frame; }
    // True once the requested screenshot was written.
    bool screenshotWritten() const { return m_screenshotWritten; }
    // Reads the output as drawn this frame (or the last drawn frame's, after Present on a surface)
    // and writes it as a PNG. False with `error` set on failure (null device, no folder, ...).
    bool SaveScreenshot(const std::filesystem::path& file, std::string& error);
    // Reads a render texture (null: the output) back into `out`.
    bool ReadPixels(const RenderTexture* source, Texture& out);

    struct Stats {
        std::uint64_t frames = 0;  // frames drawn
        int cameras = 0;           // last frame
        int renderers = 0;         // enabled renderers seen last frame
        int drawn = 0;             // renderer draws last frame, over all cameras
        int culled = 0;            // renderer/camera pairs skipped last frame
        int passes = 0;            // passes run last frame
        int placed = 0;            // renderers whose cells were worked out again last frame (moves, views)
        double presentSeconds = 0; // last frame: in the device's Present, a vsync wait included
    };
    const Stats& stats() const { return m_stats; }

    // Draws one frame now (tests and benchmarks; Render calls it).
    void RenderFrame(Engine& engine);

    void Render(Engine& engine) override;
    void Shutdown(Engine& engine) override;

private:
    struct Overlay {
        int id;
        OverlayStage stage;
        int order;
        OverlayDrawer draw;
    };
    // The renderers `view` may show, in drawing order, into m_candidates (culled counted).
    void CollectRenderers(Engine& engine, const Rect& view);
    // Asks the active features for the screen's passes (sorted by event).
    std::vector<RenderPass*> CollectScreenPasses(Engine& engine, const std::vector<Camera*>& screenCameras,
                                                 const Rect& frame);
    // The offscreen colour target the screen cameras draw into while passes run, sized to `size`.
    RenderTexture* FrameTarget(IntSize size);
    void RunPasses(const std::vector<RenderPass*>& passes);
    // Draws `camera` into `target` (null: the output), whose top-left corner sits at `origin`
    // (device pixels) of the camera's own target.
    void DrawWorld(Engine& engine, Camera& camera, RenderTexture* target, Vec2 origin);
    // Paints the output outside `frame` (device pixels) with the bar colour.
    void FillBars(const Rect& frame, IntSize out);
    // The camera's rectangle in device pixels (top-left origin) of a target placed at `origin`.
    static Rect DeviceRect(const Camera& camera, Vec2 origin);
    // True when `inner` lies within `outer`.
    static bool Contains(const Rect& outer, const Rect& inner);
    // The bounding box of the screen cameras' rectangles, in whole device pixels of the output.
    static Rect FrameRect(const std::vector<Camera*>& screenCameras, IntSize out);
    void DrawOverlays();
    void MaybeScreenshot(Engine& engine);

    std::unique_ptr<RenderDevice> m_device;
    std::unique_ptr<RenderContext> m_context;
    RendererData m_rendererData;
    FrameRenderer m_frameRenderer; // the screen's camera frame, reused every frame
    RenderingData m_frameData;
    std::vector<Overlay> m_overlays;
    int m_nextOverlayId = 1;
    std::vector<Renderer*> m_candidates;          // the camera being drawn's, reused
    std::shared_ptr<RenderTexture> m_frameTarget; // the camera colour target while passes run
    std::filesystem::path m_screenshotFile;
    std::uint64_t m_screenshotFrame = 0;
    std::uint64_t m_lastFrame = 0;
    bool m_screenshotPending = false;
    bool m_screenshotWritten = false;
    Stats m_stats;
    std::vector<Rect> m_views; // what the cameras look at this frame
};

} // namespace bb
