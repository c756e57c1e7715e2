#pragma once
// SdlRenderDevice: the SDL_Renderer device, on a window (the best renderer the window offers) or on
// an in-memory ARGB8888 surface with SDL's software renderer (headless screenshots; no display
// needed). Textures are uploaded as ARGB8888 on first draw and again after Texture::MarkDirty.

#include "engine/render/RenderDevice.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace bb {

class SdlWindow;

class SdlRenderDevice : public RenderDevice {
public:
    // A window and its renderer; null with `error` set when there is no display or renderer.
    static std::unique_ptr<SdlRenderDevice> CreateWindowed(const RenderDeviceConfig& config,
                                                           std::string& error);
    // The software renderer on a width x height surface.
    static std::unique_ptr<SdlRenderDevice> CreateSurface(int width, int height, std::string& error);
    ~SdlRenderDevice() override;

    // The window (null for a surface device).
    SdlWindow* window() const { return m_window.get(); }
    // For code that draws with SDL itself (the immediate-mode GUI backend).
    SDL_Renderer* sdlRenderer() const { return m_renderer; }
    // The SDL texture for `texture`, uploaded if needed (null on failure).
    SDL_Texture* DeviceTexture(const Texture& texture);

    std::string backendName() const override;
    bool drawsPixels() const override { return true; }
    bool cheapReadback() const override { return m_software; }
    bool presentWaitsForVsync() const override;
    int displayRefreshRate() const override;
    bool SetOutputAlias(const RenderTexture* target) override;
    bool IsOutputAlias(const RenderTexture& target) const override;
    std::uint32_t* TargetPixels(const RenderTexture& target, int& pitch) override;
    IntSize outputSize() const override;
    void BeginFrame() override;
    void SetTarget(RenderTexture* target) override;
    RenderTexture* target() const override { return m_target; }
    void SetClip(const Rect* pixels) override;
    void Clear(Color color) override;
    void FillRect(const Rect& pixels, Color32 color, BlendMode blend) override;
    void DrawTexture(const Texture& texture, const Rect* source, const Rect& destination, bool flipX,
                     bool flipY, Color32 tint, BlendMode blend) override;
    void DrawGeometry(const Texture* texture, std::span<const DeviceVertex> vertices,
                      std::span<const int> indices, BlendMode blend) override;
    void Present() override;
    bool ReadPixels(const RenderTexture* source, Texture& out) override;
    void CollectGarbage() override;

private:
    struct Cached {
        SDL_Texture* texture = nullptr;
        std::weak_ptr<const Texture> owner;
        std::uint64_t version = 0;
        int width = 0, height = 0;
        Color32 mod{0, 0, 0, 0}; // colour/alpha mod last set (skips redundant SDL calls)
        int blend = -1;
    };
    SdlRenderDevice() = default;
    Cached* Prepare(const Texture& texture, Color32 tint, BlendMode blend);
    // Draws the output alias as a source: a plain full copy goes straight from the surface into the
    // current target; anything else through a shadow copy of the surface.
    void DrawOutputAlias(const Rect* source, const Rect& destination, bool flipX, bool flipY, Color32 tint,
                         BlendMode blend);
    // The output's pixels copied into a texture that can be drawn from.
    const Texture& OutputShadow();

    std::unique_ptr<SdlWindow> m_window;
    SDL_Surface* m_surface = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    RenderTexture* m_target = nullptr;
    std::unordered_map<std::uint64_t, Cached> m_textures;
    bool m_software = false;
    std::uint64_t m_outputAlias = 0;        // id of the render texture that stands for the output
    std::shared_ptr<Texture> m_aliasShadow; // the output's pixels as a drawable texture (rare cases)
};

} // namespace bb
