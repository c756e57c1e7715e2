/*
 * Draws each frame in a fixed sequence: cameras with a target texture, the stacked screen cameras,
 * the feature passes over their joint result, the bars, the overlays, a due screenshot, then the
 * present. RenderFrame drives this and most other methods are its steps, sharing the candidate
 * list, the frame target, the frame data and the statistics. Camera rectangles count y upwards, so
 * DeviceRect flips them to a top-left origin before they are used as device pixels. With passes to
 * run, the world goes into a frame target that covers only the screen cameras' bounding box, and
 * its offset travels along as an origin.
 */
#include "engine/render/RenderSystem.h"

#include "engine/core/Engine.h"
#include "engine/io/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/internal/PngWriter.h"
#include "engine/render/internal/RendererIndex.h"
#include "engine/render/internal/ShapeRasterizer.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace bb {

namespace {
constexpr Color kBars = Color::Hex(0x000000); // around a view that keeps its shape (letterbox)
} // namespace

// The initialisers run in the order the header declares the members: the context needs the device
// and the frame renderer needs the context, so those three must keep their order there.
RenderSystem::RenderSystem(std::unique_ptr<RenderDevice> device)
    : m_device(std::move(device)), m_context(std::make_unique<RenderContext>(*m_device)),
      m_frameRenderer(*m_context) {
    const IntSize size = m_device->outputSize();
    Screen::SetSize(size.width, size.height);
}

// Defined here because the header only declares RenderDevice, and unique_ptr needs the complete
// type to delete it.
RenderSystem::~RenderSystem() = default;

RenderSystem* RenderSystem::Current() {
    Engine* engine = Engine::Current();
    return engine ? engine->GetSystem<RenderSystem>() : nullptr;
}

int RenderSystem::AddOverlay(OverlayStage stage, int order, OverlayDrawer drawer) {
    // Ids count up and are not handed out again, so removing with an old id cannot hit a newer
    // overlay.
    const int id = m_nextOverlayId++;
    Overlay o{id, stage, order, std::move(drawer)};
    // Kept sorted: by stage, then order, then the order added.
    auto at =
        std::upper_bound(m_overlays.begin(), m_overlays.end(), o, [](const Overlay& a, const Overlay& b) {
            // With upper_bound, a newcomer lands after its equals: among canvas orders 0, 5, 5 a
            // new 5 goes to position 3 and a new 0 to position 1.
            return a.stage != b.stage ? a.stage < b.stage : a.order < b.order;
        });
    m_overlays.insert(at, std::move(o));
    return id;
}

void RenderSystem::RemoveOverlay(int id) {
    std::erase_if(m_overlays, [id](const Overlay& o) { return o.id == id; });
}

// Holds one request at a time: a second call before the first is written replaces its file and
// frame.
void RenderSystem::RequestScreenshot(std::filesystem::path file, std::uint64_t frame) {
    m_screenshotFile = std::move(file);
    m_screenshotFrame = frame;
    m_screenshotPending = true;
    m_screenshotWritten = false;
}

bool RenderSystem::ReadPixels(const RenderTexture* source, Texture& out) {
    return m_device->drawsPixels() && m_device->ReadPixels(source, out);
}

bool RenderSystem::SaveScreenshot(const std::filesystem::path& file, std::string& error) {
    if (!m_device->drawsPixels()) {
        error = "the null renderer has no pixels";
        return false;
    }
    auto image = Texture::Create(1, 1, "screenshot");
    if (!m_device->ReadPixels(nullptr, *image)) {
        error = "cannot read the frame back";
        return false;
    }
    return internal::WritePng(*image, file, error);
}

void RenderSystem::CollectRenderers(Engine& engine, const Rect& view) {
    internal::RendererIndex& index = internal::RendererIndex::Of(engine);
    index.Query(view, m_candidates);
    // A candidate whose order or bounds changed since it was filed is filed again, and the query
    // repeated, so what is drawn is always in today's order.
    bool refiled = false;
    // The |= does not short-circuit, so Check runs for each candidate even after one was refiled.
    // Stopping at the first would leave later stale ones in their old place for the repeated
    // query.
    for (Renderer* r : m_candidates)
        refiled |= index.Check(*r);
    if (refiled) index.Query(view, m_candidates);
    // Renderers the index did not offer are culled too.
    m_stats.culled += static_cast<int>(index.size() - m_candidates.size());
}

void RenderSystem::DrawWorld(Engine& engine, Camera& camera, RenderTexture* target, Vec2 origin) {
    RenderDevice& device = *m_device;
    device.SetTarget(target);
    const IntSize size = target ? IntSize{target->width(), target->height()} : device.outputSize();
    const Rect clip = DeviceRect(camera, origin);
    // True as well for a camera rectangle larger than the target, which then needs no clip.
    const bool whole =
        Contains(clip, {0, 0, static_cast<float>(size.width), static_cast<float>(size.height)});
    device.SetClip(whole ? nullptr : &clip);
    if (camera.clearBackground) {
        if (whole) {
            device.Clear(camera.backgroundColor);
        } else {
            // Fills only this camera's rectangle, so what cameras of lower depth drew beside it
            // stays. Opaque copies the colour, so a background with alpha below 1 still replaces
            // the pixels.
            device.FillRect(clip, ToColor32(camera.backgroundColor), BlendMode::Opaque);
        }
    }
    // The camera maps to pixels of its own target (texture or screen); a frame target that holds
    // only the screen cameras' part of the screen starts at `origin` of it.
    DrawList list(device, Affine2::Translation({-origin.x, -origin.y}) * camera.WorldToTargetPixels());
    const Rect visible = camera.WorldViewRect();
    list.SetVisibleRect(visible);
    CollectRenderers(engine, visible);
    const std::uint32_t bits = camera.cullingBits();
    const float camZ = camera.transform().position().z;
    for (Renderer* candidate : m_candidates) {
        Renderer& renderer = *candidate;
        // The mask keeps the shift within the 32 bits of the culling mask.
        if ((bits & (1u << (renderer.object().layer() & 31))) == 0) {
            ++m_stats.culled;
            continue;
        }
        // Depth is relative to the camera: with the camera at z -10, a renderer at z 0 has depth
        // 10, and that is what the near and far planes are compared with.
        const float z = renderer.localToWorld().Translation().z - camZ;
        Rect bounds;
        // A renderer that reports no bounds cannot be tested against the view, so it is drawn
        // whenever its depth is in range.
        if (z < camera.nearClipPlane || z > camera.farClipPlane ||
            (renderer.GetWorldBounds(bounds) && !bounds.Overlaps(visible))) {
            ++m_stats.culled;
            continue;
        }
        renderer.Draw(list);
        // Each candidate adds to either drawn or culled, and CollectRenderers has counted the
        // rest. With 100 renderers filed, 30 offered and 25 drawn, this camera adds 5 + 70 = 75 to
        // culled.
        ++m_stats.drawn;
    }
    // The clip is device state and would otherwise cut off whatever draws next, such as a pass.
    device.SetClip(nullptr);
}

void RenderSystem::RenderFrame(Engine& engine) {
    RenderDevice& device = *m_device;
    device.BeginFrame();
    const IntSize out = device.outputSize();
    Screen::SetSize(out.width, out.height);
    m_context->SetTime(engine.time().unscaledTime);
    // These three add up over all cameras within a frame, so they start from zero; the frames
    // count runs on.
    m_stats.drawn = m_stats.culled = m_stats.passes = 0;
    internal::RendererIndex& index = internal::RendererIndex::Of(engine);
    std::vector<Camera*> cameras = Camera::allCameras();
    m_views.clear();
    for (const Camera* camera : cameras)
        m_views.push_back(camera->WorldViewRect());
    // Takes the views of all cameras at once, texture cameras included, so it has to come before
    // the first DrawWorld queries the index.
    index.Refresh(engine, m_views);
    m_stats.renderers = static_cast<int>(index.size());

    // The stable sort keeps cameras of equal depth in the order allCameras gave them.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](Camera* a, Camera* b) { return a->depth < b->depth; });
    m_stats.cameras = static_cast<int>(cameras.size());

    // Cameras with a target texture (the minimap) draw first, with no effects.
    std::vector<Camera*> screenCameras;
    for (Camera* camera : cameras) {
        if (camera->targetTexture) {
            DrawWorld(engine, *camera, camera->targetTexture.get(), {0, 0});
        } else {
            screenCameras.push_back(camera);
        }
    }
    // The screen is one camera frame for the features: the stacked screen cameras draw into it,
    // then the passes run once over the result. It spans the screen cameras' rectangles only, so
    // the effects stay inside a letterboxed view; bars fill the rest of the output.
    const Rect frame = FrameRect(screenCameras, out);
    const bool wholeOutput =
        Contains(frame, {0, 0, static_cast<float>(out.width), static_cast<float>(out.height)});
    // Collected before anything is drawn for the screen, because having passes or not decides
    // where the cameras draw: without any, they go straight to the output.
    const std::vector<RenderPass*> passes = CollectScreenPasses(engine, screenCameras, frame);
    RenderTexture* screenTarget =
        passes.empty() ? nullptr
                       : FrameTarget({static_cast<int>(frame.width), static_cast<int>(frame.height)});
    // Where the device allows, the frame target is the output itself: no copy at the end. A frame
    // smaller than the output (bars) is refused, which also drops an alias left from a 16:9 frame.
    const bool onOutput = screenTarget && device.SetOutputAlias(screenTarget);
    // A frame that starts 240 pixels into the output puts output column 240 at column 0 of the
    // frame target.
    const Vec2 origin = screenTarget ? Vec2{frame.x, frame.y} : Vec2{0, 0};
    device.SetTarget(screenTarget);
    // Without screen cameras there are no passes either, so screenTarget is null and this clears
    // the output itself.
    if (screenCameras.empty()) {
        device.Clear(Camera::kDefaultBackground);
    } else if (std::none_of(screenCameras.begin(), screenCameras.end(), [&](Camera* c) {
                   // One camera that spans the frame is enough to skip the clear. Two cameras side
                   // by side each miss half of it, so the frame is cleared first.
                   return Contains(DeviceRect(*c, {0, 0}), frame);
               })) {
        device.Clear(kBars); // gaps between the cameras' rectangles
    }
    for (Camera* camera : screenCameras)
        DrawWorld(engine, *camera, screenTarget, origin);
    if (screenTarget) screenTarget->MarkDirty();
    if (!passes.empty()) RunPasses(passes);

    // The copy, the bars and the overlays belong on the output, whatever target or clip the passes
    // left set.
    device.SetTarget(nullptr);
    device.SetClip(nullptr);
    // Puts the frame back at its place in the output. Opaque keeps the alpha of the frame target
    // from blending with what was there.
    if (screenTarget && !onOutput) {
        device.DrawTexture(*screenTarget, nullptr, frame, false, false, {255, 255, 255, 255},
                           BlendMode::Opaque);
    }
    if (!wholeOutput) FillBars(frame, out);
    DrawOverlays();
    m_stats.placed = index.lastPlaced();
    // Comes after the overlays, so the image includes the GUI, and before Present.
    MaybeScreenshot(engine);
    const auto presentStart = std::chrono::steady_clock::now();
    device.Present();
    m_stats.presentSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - presentStart).count();
    device.CollectGarbage();
    internal::ShapeCache::Instance().Trim(engine.time().frameCount);
    ++m_stats.frames;
}

std::vector<RenderPass*> RenderSystem::CollectScreenPasses(Engine& engine,
                                                           const std::vector<Camera*>& screenCameras,
                                                           const Rect& frame) {
    // Comes before the early return, so a frame without screen cameras does not keep the passes of
    // the one before.
    m_frameRenderer.ClearPasses();
    if (screenCameras.empty()) return {};
    Camera* main = Camera::main();
    // A main camera that draws into a texture has no part in the screen, so the screen camera of
    // lowest depth stands in for it.
    Camera* camera = main && !main->targetTexture ? main : screenCameras.front();
    m_frameRenderer.SetCamera(camera);
    const IntSize frameSize{static_cast<int>(frame.width), static_cast<int>(frame.height)};
    // Kept in a member because RunPasses hands the same data to the passes after the cameras have
    // drawn.
    m_frameData = {camera, frameSize, engine.time().frameCount, engine.time().unscaledTime};
    for (const auto& feature : m_rendererData.features()) {
        if (feature->isActive()) feature->AddRenderPasses(m_frameRenderer, m_frameData);
    }
    std::vector<RenderPass*> passes = m_frameRenderer.passes();
    // Passes of the same event keep the order in which the features added them.
    std::stable_sort(passes.begin(), passes.end(),
                     [](RenderPass* a, RenderPass* b) { return a->renderPassEvent < b->renderPassEvent; });
    return passes;
}

Rect RenderSystem::DeviceRect(const Camera& camera, Vec2 origin) {
    const Rect r = camera.pixelRect();
    const float height = static_cast<float>(camera.targetSize().height);
    // On a target 1080 high, a rectangle with y 100 and height 200 reaches up to 300, so its top
    // edge in device pixels is 1080 - 300 = 780.
    return {r.x - origin.x, height - r.yMax() - origin.y, r.width, r.height};
}

bool RenderSystem::Contains(const Rect& outer, const Rect& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && outer.xMax() >= inner.xMax() &&
           outer.yMax() >= inner.yMax();
}

Rect RenderSystem::FrameRect(const std::vector<Camera*>& screenCameras, IntSize out) {
    const Rect whole{0, 0, static_cast<float>(out.width), static_cast<float>(out.height)};
    if (screenCameras.empty()) return whole;
    // Starts inside out, so the first camera replaces all four edges. A view from 240.5 to 1679.5
    // on a 1920 wide output is rounded outwards to 240 to 1680.
    float x0 = whole.xMax(), y0 = whole.yMax(), x1 = 0, y1 = 0;
    for (const Camera* camera : screenCameras) {
        const Rect r = DeviceRect(*camera, {0, 0});
        x0 = std::min(x0, r.x);
        y0 = std::min(y0, r.y);
        x1 = std::max(x1, r.xMax());
        y1 = std::max(y1, r.yMax());
    }
    // Whole pixels inside the output, at least one.
    x0 = std::clamp(std::floor(x0), 0.0f, whole.width - 1);
    y0 = std::clamp(std::floor(y0), 0.0f, whole.height - 1);
    // The lower limit uses the x0 clamped above, so the near edges must be settled first. As x0 is
    // at most the width less 1, there is room for one pixel.
    x1 = std::clamp(std::ceil(x1), x0 + 1, whole.width);
    y1 = std::clamp(std::ceil(y1), y0 + 1, whole.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

void RenderSystem::FillBars(const Rect& frame, IntSize out) {
    const float w = static_cast<float>(out.width), h = static_cast<float>(out.height);
    const Color32 colour = ToColor32(kBars);
    // The top and bottom bars take the full width and the side bars only the frame's height, so
    // none overlap. A 1440 x 1080 frame centred in 1920 x 1080 gives two side bars of 240, and the
    // other two have no height and are skipped.
    const Rect bars[] = {{0, 0, w, frame.y},
                         {0, frame.yMax(), w, h - frame.yMax()},
                         {0, frame.y, frame.x, frame.height},
                         {frame.xMax(), frame.y, w - frame.xMax(), frame.height}};
    for (const Rect& bar : bars) {
        if (bar.width > 0 && bar.height > 0) m_device->FillRect(bar, colour, BlendMode::Opaque);
    }
}

RenderTexture* RenderSystem::FrameTarget(IntSize size) {
    if (!m_frameTarget) m_frameTarget = RenderTexture::Create(size.width, size.height, "_CameraColor");
    // Resizes only when the size differs, so a steady view reuses the same texture from frame to
    // frame.
    if (m_frameTarget->width() != size.width || m_frameTarget->height() != size.height) {
        m_frameTarget->Resize(size.width, size.height);
    }
    return m_frameTarget.get();
}

void RenderSystem::RunPasses(const std::vector<RenderPass*>& passes) {
    m_context->SetCameraColorTarget(m_frameTarget.get());
    for (RenderPass* pass : passes)
        pass->Execute(*m_context, m_frameData);
    // Cleanup waits until all passes have executed, so what one pass sets up can still be used by
    // a later one.
    for (RenderPass* pass : passes)
        pass->FrameCleanup(*m_context);
    m_context->SetCameraColorTarget(nullptr);
    m_stats.passes += static_cast<int>(passes.size());
}

void RenderSystem::DrawOverlays() {
    if (m_overlays.empty()) return;
    const IntSize out = m_device->outputSize();
    m_device->SetTarget(nullptr);
    // Turns y upwards: on an output 1080 high, y 0 maps to 1080, the bottom edge, and y 1080 maps
    // to 0.
    DrawList screen(*m_device, Affine2{1, 0, 0, -1, 0, static_cast<float>(out.height)});
    screen.SetVisibleRect({0, 0, static_cast<float>(out.width), static_cast<float>(out.height)});
    // A drawer may add or remove overlays: walk a copy of the ids.
    std::vector<int> ids;
    for (const Overlay& o : m_overlays)
        ids.push_back(o.id);
    for (int id : ids) {
        auto it =
            std::find_if(m_overlays.begin(), m_overlays.end(), [id](const Overlay& o) { return o.id == id; });
        // Removed by an earlier drawer in this same walk. One added during the walk is not among
        // the ids and first draws next frame.
        if (it == m_overlays.end()) continue;
        // Calls a copy, because a drawer that removes itself or adds another would destroy or move
        // the stored function while it runs.
        OverlayDrawer draw = it->draw;
        draw(screen);
    }
}

void RenderSystem::MaybeScreenshot(Engine& engine) {
    if (!m_screenshotPending) return;
    const std::uint64_t frame = engine.time().frameCount;
    // The comparison is >=, so a request for frame 10 made at frame 12 is still met, with frame
    // 12.
    const bool due = m_screenshotFrame ? frame >= m_screenshotFrame
                                       : (engine.quitRequested() || (m_lastFrame && frame >= m_lastFrame));
    if (!due) return;
    // Cleared before the attempt, so a failure is logged once and not tried again each frame.
    m_screenshotPending = false;
    std::string error;
    if (SaveScreenshot(m_screenshotFile, error)) {
        m_screenshotWritten = true;
        Log::Info("Screenshot of frame {} written to {}", frame, m_screenshotFile.string());
    } else {
        Log::Error("Screenshot {}: {}", m_screenshotFile.string(), error);
    }
}

void RenderSystem::Render(Engine& engine) {
    RenderFrame(engine);
}

void RenderSystem::Shutdown(Engine&) {
    // The alias goes first, so the device does not refer to the frame target when it is released.
    m_device->SetOutputAlias(nullptr);
    m_frameTarget.reset();
    internal::ShapeCache::Instance().Clear();
}

} // namespace bb
