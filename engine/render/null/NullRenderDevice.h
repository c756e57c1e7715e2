#pragma once
// NullRenderDevice: the device of headless runs and tests. It draws nothing, reports a fixed output
// size, and records every call so tests can check what would have been drawn and in which order.

#include "engine/render/RenderDevice.h"

#include <string>
#include <vector>

namespace bb {

class NullRenderDevice : public RenderDevice {
public:
    struct Call {
        enum class Kind { Clear, FillRect, Texture, Geometry };
        Kind kind = Kind::Clear;
        std::uint64_t target = 0;  // id of the target texture; 0: the output
        std::uint64_t texture = 0; // id of the drawn texture; 0: none
        std::string textureName;
        Rect destination; // pixels (FillRect, Texture); bounds of the vertices (Geometry)
        Color32 color;    // tint, fill or clear colour (first vertex for Geometry)
        BlendMode blend = BlendMode::Alpha;
        int vertexCount = 0;
        bool flipX = false, flipY = false;
    };

    explicit NullRenderDevice(IntSize size = {1280, 720}) : m_size(size) {}
    void SetOutputSize(IntSize size) { m_size = size; }
    // Keeps the calls of each frame (true) or records nothing (false, the default for runs).
    void SetRecording(bool recording) { m_recording = recording; }
    const std::vector<Call>& calls() const { return m_calls; }
    void ClearCalls() { m_calls.clear(); }
    int presents() const { return m_presents; }

    std::string backendName() const override { return "null"; }
    bool drawsPixels() const override { return false; }
    IntSize outputSize() const override { return m_size; }
    void BeginFrame() override;
    void SetTarget(RenderTexture* target) override { m_target = target; }
    RenderTexture* target() const override { return m_target; }
    void SetClip(const Rect*) override {}
    void Clear(Color color) override;
    void FillRect(const Rect& pixels, Color32 color, BlendMode blend) override;
    void DrawTexture(const Texture& texture, const Rect* source, const Rect& destination, bool flipX,
                     bool flipY, Color32 tint, BlendMode blend) override;
    void DrawGeometry(const Texture* texture, std::span<const DeviceVertex> vertices,
                      std::span<const int> indices, BlendMode blend) override;
    void Present() override { ++m_presents; }
    bool ReadPixels(const RenderTexture*, Texture&) override { return false; }

private:
    std::uint64_t TargetId() const;
    IntSize m_size;
    RenderTexture* m_target = nullptr;
    bool m_recording = false;
    std::vector<Call> m_calls;
    int m_presents = 0;
};

} // namespace bb
