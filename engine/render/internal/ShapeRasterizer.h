#pragma once
// Rasterises procedural shapes into ARGB8888 textures with anti-aliased edges (signed distance,
// one-pixel ramp), and caches them by their pixel-exact description.

#include "engine/render/RenderTypes.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace bb {
class Texture;
enum class SpriteShape;
} // namespace bb

namespace bb::internal {

struct ShapeRequest {
    SpriteShape shape{};
    int width = 1, height = 1; // texture size in pixels
    float corner = 0;          // pixels
    float ring = 0;            // pixels (band width)
    float outline = 0;         // pixels; 0: no outline
    bool fill = true;
    Color32 fillColor;
    Color32 outlineColor;
    int sides = 6;
    const std::vector<Vec2>* points = nullptr; // 0..1 of the box, y up; may be null
};

// Signed distance in pixels from a point (pixels, origin at the box centre, y up) to the shape's
// edge: negative inside.
float ShapeDistance(const ShapeRequest& request, Vec2 p);

// A new texture with the shape drawn in it.
std::shared_ptr<Texture> RasterizeShape(const ShapeRequest& request);

// Textures for shapes, reused while they keep being drawn.
class ShapeCache {
public:
    // The texture for `request`, rasterised on first request.
    const std::shared_ptr<Texture>& Get(const ShapeRequest& request, std::uint64_t frame);
    // Drops textures not used for `unusedFrames` frames.
    void Trim(std::uint64_t frame, std::uint64_t unusedFrames = 240);
    std::size_t size() const { return m_entries.size(); }
    void Clear() { m_entries.clear(); }
    static ShapeCache& Instance();

private:
    struct Entry {
        std::shared_ptr<Texture> texture;
        std::uint64_t lastUsed = 0;
    };
    std::unordered_map<std::uint64_t, Entry> m_entries;
};

} // namespace bb::internal
