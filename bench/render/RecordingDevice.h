/*
 * Stands in for an SDL render device behind the common device interface, so drawing code can use
 * it unchanged. Calls go on to the owned inner device whether or not recording is set; the flag
 * only decides if a draw is noted first. Texture copies are stored with their arguments, while
 * fills and geometry are just counted, so a count above zero means the stored copies are not the
 * whole picture. Target, clip and clear calls leave no trace in the recording. Nothing here
 * empties the list or the counter, so whoever starts a second recording has to reset both.
 */
#pragma once
// A device that forwards to an SDL device and, while asked, keeps every texture copy it forwards,
// so the bare SDL loop can replay exactly the quads the sprite path drew.

#include "engine/render/Texture.h"
#include "engine/render/sdl/SdlRenderDevice.h"

#include <memory>
#include <vector>

namespace benchrender {

struct RecordedCopy {
    // Shared ownership keeps the texture alive until the replay, even if the scene drops it.
    std::shared_ptr<const bb::Texture> texture;
    // Stands for the null test on the source pointer: when false, the source below is only a
    // default Rect and not an area to copy.
    bool hasSource = false;
    bb::Rect source;
    bb::Rect destination;
    bool flipX = false, flipY = false;
    bb::Color32 tint;
    bb::BlendMode blend = bb::BlendMode::Alpha;
};

class RecordingDevice : public bb::RenderDevice {
public:
    // The inner device must not be null, since the forwarding methods use it unchecked.
    explicit RecordingDevice(std::unique_ptr<bb::SdlRenderDevice> inner) : m_inner(std::move(inner)) {}
    bool recording = false;
    // Kept in draw order, which a replay has to follow because blended quads may overlap.
    std::vector<RecordedCopy> copies;
    int otherDraws = 0; // fills and geometry while recording (the replay has none of these)

    std::string backendName() const override { return m_inner->backendName(); }
    bool drawsPixels() const override { return true; }
    bool cheapReadback() const override { return m_inner->cheapReadback(); }
    bool SetOutputAlias(const bb::RenderTexture* target) override { return m_inner->SetOutputAlias(target); }
    bool IsOutputAlias(const bb::RenderTexture& target) const override {
        return m_inner->IsOutputAlias(target);
    }
    // Pixels written through the returned pointer reach neither the copies nor the counter.
    std::uint32_t* TargetPixels(const bb::RenderTexture& target, int& pitch) override {
        return m_inner->TargetPixels(target, pitch);
    }
    bb::IntSize outputSize() const override { return m_inner->outputSize(); }
    void BeginFrame() override { m_inner->BeginFrame(); }
    void SetTarget(bb::RenderTexture* target) override { m_inner->SetTarget(target); }
    bb::RenderTexture* target() const override { return m_inner->target(); }
    void SetClip(const bb::Rect* pixels) override { m_inner->SetClip(pixels); }
    void Clear(bb::Color color) override { m_inner->Clear(color); }
    void FillRect(const bb::Rect& pixels, bb::Color32 color, bb::BlendMode blend) override {
        if (recording) ++otherDraws;
        m_inner->FillRect(pixels, color, blend);
    }
    void DrawTexture(const bb::Texture& texture, const bb::Rect* source, const bb::Rect& destination,
                     bool flipX, bool flipY, bb::Color32 tint, bb::BlendMode blend) override {
        if (recording) {
            // shared_from_this needs a texture already owned by a shared_ptr and throws
            // std::bad_weak_ptr otherwise, so such a texture fails only while recording. The
            // source is copied by value because the pointer belongs to the caller.
            copies.push_back({texture.shared_from_this(), source != nullptr, source ? *source : bb::Rect{},
                              destination, flipX, flipY, tint, blend});
        }
        m_inner->DrawTexture(texture, source, destination, flipX, flipY, tint, blend);
    }
    void DrawGeometry(const bb::Texture* texture, std::span<const bb::DeviceVertex> vertices,
                      std::span<const int> indices, bb::BlendMode blend) override {
        // Counts one per call, however many triangles the indices hold.
        if (recording) ++otherDraws;
        m_inner->DrawGeometry(texture, vertices, indices, blend);
    }
    void Present() override { m_inner->Present(); }
    bool ReadPixels(const bb::RenderTexture* source, bb::Texture& out) override {
        return m_inner->ReadPixels(source, out);
    }
    void CollectGarbage() override { m_inner->CollectGarbage(); }

private:
    std::unique_ptr<bb::SdlRenderDevice> m_inner;
};

} // namespace benchrender
