#pragma once
// RenderContext: what passes draw with. It owns the temporary render targets (by property id, so
// "_CurrentFrame" and "_NextFrame" name both a target and the global texture a shader reads), the
// global textures, and the camera colour target of the frame being drawn.

#include "engine/render/RenderTypes.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace bb {

class Material;
class RenderDevice;
class RenderTexture;
class Texture;

// The size (and, implicitly, the ARGB8888 format) of a render target.
struct RenderTargetDescriptor {
    int width = 1;
    int height = 1;
    constexpr bool operator==(const RenderTargetDescriptor&) const = default;
};

class RenderContext {
public:
    explicit RenderContext(RenderDevice& device);
    ~RenderContext();
    RenderContext(const RenderContext&) = delete;
    RenderContext& operator=(const RenderContext&) = delete;

    RenderDevice& device() const { return m_device; }

    // The colour target of the camera frame being drawn (null outside a camera frame).
    RenderTexture* cameraColorTarget() const { return m_cameraTarget; }
    RenderTargetDescriptor cameraTargetDescriptor() const;
    void SetCameraColorTarget(RenderTexture* target) {
        m_cameraTarget = target;
        m_lastBlit = {};
    }

    // The temporary target `id` with size `desc`: made (or taken from the pool) if `id` has none,
    // resized if it has one of another size. Its content is undefined until drawn.
    RenderTexture& GetTemporaryRT(int id, const RenderTargetDescriptor& desc);
    // The temporary target held under `id`, or null.
    RenderTexture* FindTemporaryRT(int id) const;
    // Fills the pool up to `count` spare targets of size `desc`, each made on the device, so that the
    // next GetTemporaryRT calls of that size take them at no cost (a first transition does not
    // stall its frame). Nothing on a device that draws no pixels.
    void ReserveTemporaryRTs(const RenderTargetDescriptor& desc, int count);
    // Gives `id`'s target back to the pool (nothing if it holds none). The global texture of the
    // same id is unbound.
    void ReleaseTemporaryRT(int id);

    // Binds `texture` as the global texture `id` that shaders read (null unbinds).
    void SetGlobalTexture(int id, const Texture* texture);
    const Texture* GetGlobalTexture(int id) const;

    // Copies `source` over the whole of `destination` (scaled if the sizes differ).
    void Blit(const Texture& source, RenderTexture& destination);
    // True when `copy` holds the same picture as `original`: the last Blit copied `original` into
    // `copy` and neither was drawn since (a shader can then skip copying one over the other).
    bool IsCopyOf(const Texture& copy, const Texture& original) const;
    // Draws `material`'s shader over the whole of `destination`. `source` may be null (the shader
    // then reads global textures only).
    void DrawFullScreen(RenderTexture& destination, const Material& material,
                        const Texture* source = nullptr);

    // Seconds of real time at this frame (effects animate on it).
    double time() const { return m_time; }
    void SetTime(double seconds) { m_time = seconds; }

    // Counters since construction, for tests and stats.
    struct Counters {
        std::uint64_t allocations = 0; // GetTemporaryRT calls that gave an id a target
        std::uint64_t targetsMade = 0; // new targets those calls and ReserveTemporaryRTs made
        std::uint64_t releases = 0;    // ReleaseTemporaryRT calls that took one back
        std::uint64_t blits = 0;
        std::uint64_t fullScreenDraws = 0;
    };
    const Counters& counters() const { return m_counters; }
    // Temporary targets currently held.
    std::size_t temporaryCount() const { return m_temporaries.size(); }

private:
    RenderDevice& m_device;
    RenderTexture* m_cameraTarget = nullptr;
    std::unordered_map<int, std::shared_ptr<RenderTexture>> m_temporaries;
    std::vector<std::shared_ptr<RenderTexture>> m_pool;
    std::unordered_map<int, const Texture*> m_globals;
    double m_time = 0;
    Counters m_counters;
    struct BlitRecord {
        std::uint64_t source = 0, sourceVersion = 0, destination = 0, destinationVersion = 0;
    };
    BlitRecord m_lastBlit;
};

} // namespace bb
