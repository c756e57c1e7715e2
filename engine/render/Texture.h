#pragma once
// Texture: an image made in code (a shape, a pattern, a glyph page), kept in CPU memory as ARGB8888
// words (0xAARRGGBB, straight alpha, top row first) and uploaded to the device when first drawn or
// after MarkDirty(). The software renderer blends ARGB8888 about three times faster than other
// layouts, so every texture of ours uses it. Textures are shared: always held by shared_ptr.

#include "engine/core/Codec.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace bb {

enum class TextureFilter {
    Nearest, // crisp pixels (the default: shapes are rasterised at their on-screen size)
    Linear,  // smooth when scaled
};

class Texture : public std::enable_shared_from_this<Texture> {
public:
    virtual ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // A transparent width x height texture (each at least 1).
    static std::shared_ptr<Texture> Create(int width, int height, std::string name = {});
    // A width x height texture whose pixels `paint` draws on their first access (an upload, a read,
    // a write), so a generated picture nobody draws (a headless run) costs no painting.
    using Painter = std::function<void(Texture&)>;
    static std::shared_ptr<Texture> CreatePainted(int width, int height, std::string name, Painter paint);

    const std::string& name() const { return m_name; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    // Unique for the process; the device caches its copy under it.
    std::uint64_t id() const { return m_id; }
    // Render textures live on the device only: their pixels() are empty.
    virtual bool isRenderTexture() const { return false; }

    // Row-major ARGB8888 words, width() * height() of them. Call MarkDirty() after writing.
    std::uint32_t* pixels() {
        Paint();
        return m_pixels.data();
    }
    const std::uint32_t* pixels() const {
        Paint();
        return m_pixels.data();
    }
    // The pixel at (x, y), y counted from the top row; transparent outside the image.
    Color GetPixel(int x, int y) const;
    std::uint32_t GetPixel32(int x, int y) const;
    // Writes one pixel (ignored outside the image). Call MarkDirty() when done.
    void SetPixel(int x, int y, Color c);
    void Fill(Color c);
    // Changes the size; the content becomes transparent.
    void Resize(int width, int height);
    // The pixels changed: the device uploads them again before the next draw. For a render texture
    // it only tells caches of images made from it (the render context calls it after each draw).
    void MarkDirty() { ++m_version; }
    std::uint64_t version() const { return m_version; }

    TextureFilter filter = TextureFilter::Nearest;

    // ARGB8888 word of a 0..1 colour, and back.
    static std::uint32_t Pack(Color c);
    static Color Unpack(std::uint32_t argb);

protected:
    Texture(int width, int height, std::string name, bool allocatePixels);

private:
    void Paint() const {
        if (m_painter) RunPainter();
    }
    void RunPainter() const;

    std::string m_name;
    int m_width;
    int m_height;
    std::uint64_t m_id;
    std::uint64_t m_version = 1;
    std::vector<std::uint32_t> m_pixels;
    mutable Painter m_painter; // set until the pixels are first touched
};

} // namespace bb

namespace bb {
// Scene field form of a texture: the name of a TextureLibrary texture ("Checker").
template <> struct Codec<std::shared_ptr<Texture>> {
    static void Read(const JsonReader& j, std::shared_ptr<Texture>& v, LoadContext& ctx);
    static void Remap(std::shared_ptr<Texture>&, const CopyContext&) {}
    static constexpr const char* name = "texture";
};
} // namespace bb
