#pragma once
// RenderDevice: the renderer's device seam. Backends: render/sdl (an SDL_Renderer on a window, or
// the software renderer on a surface for headless screenshots) and render/null (draws nothing and
// records the calls, for tests and headless runs). Coordinates here are pixels of the current
// target with the origin top-left and y down, as devices have them; everything above this seam
// uses y up. Main thread only.

#include "engine/render/RenderTypes.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace bb {

class RenderTexture;
class Texture;

// A device vertex: laid out like SDL_Vertex so the SDL backend passes it through as is.
struct DeviceVertex {
    float x = 0, y = 0;
    Color32 color;
    float u = 0, v = 0;
};

enum class RenderBackend {
    Null,    // no pixels (headless without a screenshot, tests)
    Window,  // an SDL window with the best SDL_Renderer it has
    Surface, // SDL's software renderer on an in-memory surface: pixels without a display
};

struct RenderDeviceConfig {
    RenderBackend backend = RenderBackend::Null;
    int width = 1280; // output (Null, Surface) or initial window size in pixels
    int height = 720;
    std::string title = "Bugbound";
    bool vsync = true;             // Window only
    bool softwareRenderer = false; // Window only: force SDL's software renderer
};

class RenderDevice {
public:
    virtual ~RenderDevice() = default;
    // "null", "surface" or the SDL renderer's name ("opengl", "software", ...).
    virtual std::string backendName() const = 0;
    // False for the null device: nothing is drawn, nothing can be read back.
    virtual bool drawsPixels() const = 0;
    // True when ReadPixels costs about a memory copy (the software renderer): full-screen effects
    // then work on the pixels on the CPU instead of with many blended draws.
    virtual bool cheapReadback() const { return false; }
    // Lets `target` stand for the output itself (null: none): drawing into it draws on the output
    // and reading or copying it reads the output, so a frame drawn into it needs no final copy to
    // the output. False (and no alias) when the device cannot, or the sizes differ.
    virtual bool SetOutputAlias(const RenderTexture* target) {
        (void)target;
        return false;
    }
    // True when `target` stands for the output (see SetOutputAlias).
    virtual bool IsOutputAlias(const RenderTexture& target) const {
        (void)target;
        return false;
    }
    // The pixels of `target` in place (ARGB8888, top row first, `pitch` bytes a row) after the draws
    // so far, for effects that compute on the CPU without a readback; null when the device cannot
    // give them. Valid until the next draw call.
    virtual std::uint32_t* TargetPixels(const RenderTexture& target, int& pitch) {
        (void)target;
        (void)pitch;
        return nullptr;
    }
    // True when Present waits for the display's vertical sync.
    virtual bool presentWaitsForVsync() const { return false; }
    // The refresh rate of the display shown on, in Hz; 0 when unknown or there is none.
    virtual int displayRefreshRate() const { return 0; }
    // The output size in pixels (the window's drawable, or the surface).
    virtual IntSize outputSize() const = 0;

    // Starts a frame (the output's content is undefined until cleared).
    virtual void BeginFrame() {}
    // Draws into `target` from now on; null: the output.
    virtual void SetTarget(RenderTexture* target) = 0;
    virtual RenderTexture* target() const = 0;
    // Limits draws to `pixels` of the current target; null: no limit.
    virtual void SetClip(const Rect* pixels) = 0;
    // Sets every pixel of the current target (ignoring the clip) to `color`.
    virtual void Clear(Color color) = 0;
    virtual void FillRect(const Rect& pixels, Color32 color, BlendMode blend) = 0;
    // Copies `source` (pixels of the texture; null: all of it) to `destination`, mirrored if asked,
    // multiplied by `tint`.
    virtual void DrawTexture(const Texture& texture, const Rect* source, const Rect& destination, bool flipX,
                             bool flipY, Color32 tint, BlendMode blend) = 0;
    // Triangles; `texture` may be null; uv in 0..1 of the texture.
    virtual void DrawGeometry(const Texture* texture, std::span<const DeviceVertex> vertices,
                              std::span<const int> indices, BlendMode blend) = 0;
    // Shows the frame on the output.
    virtual void Present() = 0;
    // Copies the pixels of `source` (null: the output as drawn so far this frame) into `out`
    // (resized to fit). False if the device has no pixels.
    virtual bool ReadPixels(const RenderTexture* source, Texture& out) = 0;
    // Drops device copies of textures that no longer exist. Called once per frame.
    virtual void CollectGarbage() {}

    // Draw calls (fills, copies, geometry) since construction.
    std::uint64_t drawCalls() const { return m_drawCalls; }

protected:
    std::uint64_t m_drawCalls = 0;
};

// Makes the device `config` asks for; null with `error` set when it cannot be made (no display,
// no renderer).
std::unique_ptr<RenderDevice> CreateRenderDevice(const RenderDeviceConfig& config, std::string& error);

} // namespace bb
