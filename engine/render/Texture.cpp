/*
 * Keeps a texture's pixel words in memory and puts off painting until they are needed. Pixel reads
 * and writes call Paint() first, which runs the stored painter once and drops it; Fill and Resize
 * drop it without running it, since they replace the whole content. Resize raises the version
 * itself, while SetPixel and Fill leave that to the caller's MarkDirty().
 */
#include "engine/render/Texture.h"

#include "engine/render/TextureLibrary.h"

#include <algorithm>
#include <atomic>

namespace bb {

namespace {
std::atomic<std::uint64_t> g_nextTextureId{1};

std::uint32_t Byte(float v) {
    // Rounds to the nearest step: 0.5 becomes 127.5 + 0.5 = 128. The clamp keeps the result within
    // 0..255, so in Pack no channel can spill into its neighbour.
    return static_cast<std::uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}
} // namespace

Texture::Texture(int width, int height, std::string name, bool allocatePixels)
    : m_name(std::move(name)), m_width(std::max(1, width)), m_height(std::max(1, height)),
      m_id(g_nextTextureId.fetch_add(1)) {
    // The cast comes before the product, so a large size is not multiplied as int.
    if (allocatePixels) m_pixels.assign(static_cast<std::size_t>(m_width) * m_height, 0u);
}

Texture::~Texture() = default;

std::shared_ptr<Texture> Texture::Create(int width, int height, std::string name) {
    return std::shared_ptr<Texture>(new Texture(width, height, std::move(name), true));
}

std::shared_ptr<Texture> Texture::CreatePainted(int width, int height, std::string name, Painter paint) {
    // The pixels are not even allocated until they are painted.
    auto texture = std::shared_ptr<Texture>(new Texture(width, height, std::move(name), false));
    texture->m_painter = std::move(paint);
    return texture;
}

void Texture::RunPainter() const {
    // Cleared first: the painter writes through SetPixel, which must not paint again. Textures are
    // only ever made non-const (Create), so painting through a const one is sound.
    const Painter paint = std::move(m_painter);
    // A moved-from std::function has no specified state, so it is emptied explicitly.
    m_painter = nullptr;
    Texture& self = const_cast<Texture&>(*this);
    // Allocated before the painter runs, because SetPixel ignores writes while m_pixels is empty.
    self.m_pixels.assign(static_cast<std::size_t>(m_width) * m_height, 0u);
    paint(self);
}

std::uint32_t Texture::Pack(Color c) {
    return Byte(c.a) << 24 | Byte(c.r) << 16 | Byte(c.g) << 8 | Byte(c.b);
}

Color Texture::Unpack(std::uint32_t argb) {
    return {((argb >> 16) & 0xFF) / 255.0f, ((argb >> 8) & 0xFF) / 255.0f, (argb & 0xFF) / 255.0f,
            ((argb >> 24) & 0xFF) / 255.0f};
}

std::uint32_t Texture::GetPixel32(int x, int y) const {
    Paint();
    // The empty test covers textures that hold no pixels in memory, where every read gives 0.
    if (x < 0 || y < 0 || x >= m_width || y >= m_height || m_pixels.empty()) return 0;
    return m_pixels[static_cast<std::size_t>(y) * m_width + x];
}

Color Texture::GetPixel(int x, int y) const {
    return Unpack(GetPixel32(x, y));
}

void Texture::SetPixel(int x, int y, Color c) {
    Paint();
    if (x < 0 || y < 0 || x >= m_width || y >= m_height || m_pixels.empty()) return;
    m_pixels[static_cast<std::size_t>(y) * m_width + x] = Pack(c);
}

void Texture::Fill(Color c) {
    if (m_painter) { // never painted: every pixel is replaced now
        m_painter = nullptr;
        // std::fill would have nothing to write to if the painter had never run.
        m_pixels.assign(static_cast<std::size_t>(m_width) * m_height, 0u);
    }
    std::fill(m_pixels.begin(), m_pixels.end(), Pack(c));
}

void Texture::Resize(int width, int height) {
    m_width = std::max(1, width);
    m_height = std::max(1, height);
    m_painter = nullptr; // the content becomes transparent
    if (!isRenderTexture()) m_pixels.assign(static_cast<std::size_t>(m_width) * m_height, 0u);
    ++m_version;
}

void Codec<std::shared_ptr<Texture>>::Read(const JsonReader& j, std::shared_ptr<Texture>& v, LoadContext&) {
    if (j.json().is_null()) {
        // A null in the file is valid and means no texture.
        v.reset();
        return;
    }
    if (!j.json().is_string()) j.Fail("expected a texture name");
    const std::string name = j.json().get<std::string>();
    v = TextureLibrary::Get(name);
    if (!v) j.Fail("no texture named \"" + name + "\"");
}

} // namespace bb
