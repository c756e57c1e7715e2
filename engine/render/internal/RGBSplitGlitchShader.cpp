/*
 * Draws a glitch made of split colour channels, sideways-torn bands and darker odd rows.
 * MakeLayout turns the material and the time into a Layout, and DrawFullScreen draws it in one of
 * two ways: Apply computes the pixels on the CPU where readback is cheap, otherwise DrawWithCopies
 * builds a similar picture from blended draws. DrawOnCpu works directly in the target's memory if
 * it can, else through two textures kept between draws.
 */
#include "engine/render/internal/RGBSplitGlitchShader.h"

#include "engine/render/Material.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace bb::internal {

namespace {
// A small counter-based generator: the same tick gives the same glitch.
struct Dice {
    // Each Next() advances this, so the number and order of draws decide the picture.
    std::uint32_t state;
    float Next() {
        state = state * 1664525u + 1013904223u;
        std::uint32_t x = state ^ (state >> 15);
        x *= 2246822519u;
        x ^= x >> 13;
        // 24 bits fit a float exactly, so the result is at least 0 and stays below 1.
        return static_cast<float>(x & 0xFFFFFF) / 16777216.0f;
    }
};
constexpr Color32 kWhite{255, 255, 255, 255};
// The alpha of 28 sets the fringe's strength: Apply scales the tint by 28/256, DrawWithCopies
// passes it to the additive blend.
constexpr Color32 kMagenta{255, 40, 200, 28};
constexpr Color32 kCyan{40, 230, 255, 28};

// c * k / 256 per channel, k in 0..256.
inline std::uint32_t Scale(std::uint32_t c, std::uint32_t k) {
    // Red and blue share one multiplication because the empty byte between them takes the
    // overflow; green goes separately. A channel of 200 with k = 28 gives 5600 >> 8 = 21.
    return (((c & 0xFF00FFu) * k >> 8) & 0xFF00FFu) | (((c & 0x00FF00u) * k >> 8) & 0x00FF00u);
}

std::uint32_t Rgb(Color32 c) {
    return std::uint32_t{c.r} << 16 | std::uint32_t{c.g} << 8 | c.b;
}

// Four pixels at once with the compiler's vector types (SSE2/NEON), which -O2 does not find alone.
using Pixels4 = std::uint32_t __attribute__((vector_size(16)));
inline Pixels4 Load4(const std::uint32_t* p) {
    Pixels4 v;
    // memcpy allows any address, and base + x + split is seldom aligned to 16 bytes.
    std::memcpy(&v, p, sizeof v);
    return v;
}

// One output row.
// `dark` darkens in sixteenths (0..15); the tail uses the same sum of shifts.
void SplitRow(const std::uint32_t* base, std::uint32_t* d, int width, int split, std::uint32_t dark) {
    // The caller must provide `split` readable pixels on both sides of base's row, since neither
    // loop tests the edges.
    int x = 0;
    for (; x + 4 <= width; x += 4) {
        // Red comes from `split` pixels to the right and blue from as many to the left, so the red
        // image moves left and the blue one right.
        Pixels4 c = (Load4(base + x + split) & 0xFF0000u) | (Load4(base + x) & 0x00FF00u) |
                    (Load4(base + x - split) & 0x0000FFu);
        // c * (1 - dark/16) per channel, as shifts: SSE2 has no 32-bit multiply.
        Pixels4 dim = c;
        // Shifting the whole word pushes low bits of one channel into the next, and the mask
        // removes them. Each step subtracts a part of c, not of dim, so the parts add up: dark = 3
        // takes 25 + 12 from 200 and leaves 163. At most 15/16 goes, so no channel borrows from
        // another.
        if (dark & 8) dim -= (c >> 1) & 0x7F7F7Fu;
        if (dark & 4) dim -= (c >> 2) & 0x3F3F3Fu;
        if (dark & 2) dim -= (c >> 3) & 0x1F1F1Fu;
        if (dark & 1) dim -= (c >> 4) & 0x0F0F0Fu;
        c = dim;
        c |= 0xFF000000u;
        std::memcpy(d + x, &c, sizeof c);
    }
    // Handles the last width % 4 pixels: for a width of 10, the loop above does 8 and this one 2.
    for (; x < width; ++x) {
        const std::uint32_t c =
            (base[x + split] & 0xFF0000u) | (base[x] & 0x00FF00u) | (base[x - split] & 0x0000FFu);
        std::uint32_t dim = c;
        if (dark & 8) dim -= (c >> 1) & 0x7F7F7Fu;
        if (dark & 4) dim -= (c >> 2) & 0x3F3F3Fu;
        if (dark & 2) dim -= (c >> 3) & 0x1F1F1Fu;
        if (dark & 1) dim -= (c >> 4) & 0x0F0F0Fu;
        d[x] = 0xFF000000u | dim;
    }
}

// Adds `tint` to every pixel of a row, saturating each channel.
void AddFringe(std::uint32_t* d, int width, std::uint32_t tint) {
    for (int x = 0; x < width; ++x) {
        const std::uint32_t c = d[x];
        const std::uint32_t r = std::min(((c >> 16) & 0xFF) + ((tint >> 16) & 0xFF), 255u);
        const std::uint32_t g = std::min(((c >> 8) & 0xFF) + ((tint >> 8) & 0xFF), 255u);
        const std::uint32_t b = std::min((c & 0xFF) + (tint & 0xFF), 255u);
        d[x] = 0xFF000000u | r << 16 | g << 8 | b;
    }
}
} // namespace

RGBSplitGlitchShader::RGBSplitGlitchShader() : Shader("RGBSplitGlitch") {}
RGBSplitGlitchShader::~RGBSplitGlitchShader() = default;

RGBSplitGlitchShader::Layout RGBSplitGlitchShader::MakeLayout(const Material& material, double time,
                                                              int width, int height) {
    Layout layout;
    const float intensity = std::clamp(material.GetFloat("_Intensity", 1.0f), 0.0f, 1.0f);
    // The empty layout makes DrawFullScreen copy the source unchanged, or do nothing when it works
    // in place.
    if (intensity <= 0) return layout;
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const float rate = std::max(material.GetFloat("_JitterRate", 14.0f), 0.0f);
    // The glitch holds still within a tick: at a rate of 14, time 0.5 gives tick 7 and the picture
    // changes every 1/14 second. A rate of 0 stays at tick 0 and freezes it.
    const auto tick = static_cast<std::uint32_t>(std::floor(time * rate));
    Dice dice{tick * 747796405u + 2891336453u};
    const float split = material.GetFloat("_Split", 0.008f);
    const float offset = dice.Next(); // drawn whatever the split, so the bands stay the same
    // A split of 0 pulls no channel apart (the bands and scanlines remain); any other, a pixel or more.
    layout.split =
        split <= 0
            ? 0
            : static_cast<int>(std::max(1.0f, std::round(intensity * split * w * (0.5f + 0.5f * offset))));
    // At width 1920, split 0.008 and full intensity, the split lies between 8 and 15 pixels. The
    // cap of a quarter of the width brings it to 0 on images narrower than 4 pixels.
    layout.split = std::min(layout.split, width / 4);
    const int bands = std::clamp(material.GetInt("_BandCount", 5), 0, 32);
    const float bandHeight = material.GetFloat("_BandHeight", 0.07f);
    // Each band draws five numbers even if it is then dropped, so changing the band count leaves
    // the earlier bands as they were.
    for (int i = 0; i < bands; ++i) {
        Band b;
        b.y = static_cast<int>(std::round(dice.Next() * h));
        b.rows = static_cast<int>(std::max(2.0f, std::round((0.2f + 0.8f * dice.Next()) * bandHeight * h)));
        // Up to 5% of the width either way, so at most 96 pixels at width 1920 and full intensity.
        b.shift = static_cast<int>(std::round((dice.Next() * 2.0f - 1.0f) * 0.05f * w * intensity));
        const bool show = dice.Next() < 0.75f;
        b.magenta = dice.Next() < 0.5f;
        // Ends the band at the bottom edge, because Apply indexes its row tables without a test. A
        // y rounded up to height leaves 0 rows, and the band is dropped below.
        b.rows = std::min(b.rows, height - b.y);
        if (show && b.shift != 0 && b.rows > 0) layout.bands.push_back(b);
    }
    layout.scanlines = std::clamp(material.GetFloat("_Scanlines", 0.18f) * intensity, 0.0f, 1.0f);
    return layout;
}

void RGBSplitGlitchShader::Apply(const Layout& layout, const std::uint32_t* in, std::uint32_t* out, int width,
                                 int height) {
    // Each row is read through a padded copy that wraps around, so shifted reads need no tests.
    const int shiftMax = std::min(width, [&] {
        int m = 0;
        for (const Band& b : layout.bands)
            m = std::max(m, std::abs(b.shift));
        return m;
    }());
    // Covers the largest shift and the split together, as both can apply to one row: 96 and 15
    // give 112.
    const int pad = std::min(layout.split, width) + shiftMax + 1;
    std::vector<std::uint32_t> padded(static_cast<std::size_t>(width + 2 * pad));
    std::vector<int> rowShift(static_cast<std::size_t>(height), 0);
    std::vector<std::uint32_t> rowFringe(static_cast<std::size_t>(height), 0);
    for (const Band& b : layout.bands) {
        for (int y = b.y; y < b.y + b.rows; ++y) {
            // Where bands overlap, the later one sets both shift and tint.
            rowShift[static_cast<std::size_t>(y)] = b.shift;
            rowFringe[static_cast<std::size_t>(y)] = Rgb(b.magenta ? kMagenta : kCyan);
        }
    }
    // The default 0.18 gives 2.88, rounded to 3 sixteenths. The limit is 15 because SplitRow reads
    // four bits.
    const auto darkOdd =
        static_cast<std::uint32_t>(std::clamp(std::lround(layout.scanlines * 16.0f), 0L, 15L));
    // One alpha serves both tints here, so kMagenta and kCyan need equal alphas for the two
    // drawing paths to agree.
    const std::uint32_t fringeAlpha = kMagenta.a;
    const int split = layout.split;
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* row = in + static_cast<std::ptrdiff_t>(y) * width;
        std::uint32_t* p = padded.data();
        // Copying the row before writing it lets `in` and `out` be the same memory, as no row
        // reads another.
        std::memcpy(p + pad, row, static_cast<std::size_t>(width) * 4);
        // Two block copies do the wrapping while the padding is no wider than the row; beyond
        // that, pixels repeat and need the modulo.
        if (pad <= width) {
            std::memcpy(p, row + width - pad, static_cast<std::size_t>(pad) * 4);
            std::memcpy(p + pad + width, row, static_cast<std::size_t>(pad) * 4);
        } else {
            // The remainder of a negative number is negative in C++, hence the added width: with
            // pad 6 and width 4, i = 0 gives -6 % 4 = -2, then pixel 2.
            for (int i = 0; i < pad; ++i)
                p[i] = row[((i - pad) % width + width) % width];
            for (int i = 0; i < pad; ++i)
                p[pad + width + i] = row[i % width];
        }
        // Stepping back by the shift moves the picture right: with a shift of 5, output pixel 5
        // shows source pixel 0.
        const std::uint32_t* base = p + pad - rowShift[static_cast<std::size_t>(y)];
        std::uint32_t* d = out + static_cast<std::ptrdiff_t>(y) * width;
        SplitRow(base, d, width, split, (y & 1) ? darkOdd : 0u);
        // Zero marks a row outside the bands. The tint goes on after the darkening, so odd rows
        // get it at full strength.
        if (const std::uint32_t f = rowFringe[static_cast<std::size_t>(y)])
            AddFringe(d, width, Scale(f, fringeAlpha));
    }
}

void RGBSplitGlitchShader::DrawFullScreen(RenderContext& context, RenderTexture& destination,
                                          const Material& material, const Texture* source) const {
    if (!source) return;
    const int w = destination.width(), h = destination.height();
    const Layout layout = MakeLayout(material, context.time(), w, h);
    RenderDevice& device = context.device();
    const bool inPlace = source == &destination;
    // With nothing to distort, a plain copy is enough, and in place the picture is already there.
    if (layout.split == 0 && layout.bands.empty() && layout.scanlines <= 0) {
        if (!inPlace) {
            device.DrawTexture(*source, nullptr, {0, 0, static_cast<float>(w), static_cast<float>(h)}, false,
                               false, kWhite, BlendMode::Opaque);
        }
        return;
    }
    if (device.cheapReadback() && DrawOnCpu(context, layout, *source, destination)) return;
    // Blended copies of the destination onto itself would read what they write.
    if (inPlace) return;
    DrawWithCopies(context, layout, *source, static_cast<float>(w), static_cast<float>(h));
}

bool RGBSplitGlitchShader::ReadsDestinationInPlace(const RenderContext& context) const {
    // The same test decides whether DrawFullScreen tries DrawOnCpu, so the two must change
    // together.
    return context.device().cheapReadback();
}

bool RGBSplitGlitchShader::DrawOnCpu(RenderContext& context, const Layout& layout, const Texture& source,
                                     RenderTexture& destination) const {
    RenderDevice& device = context.device();
    if (&source == &destination) {
        int pitch = 0;
        std::uint32_t* pixels = device.TargetPixels(destination, pitch);
        // Apply expects rows packed without gaps, so any other pitch takes the route through
        // m_input and m_output.
        if (pixels && pitch == destination.width() * 4) {
            Apply(layout, pixels, pixels, destination.width(), destination.height());
            return true;
        }
    }
    if (!m_input) m_input = Texture::Create(1, 1, "_GlitchInput");
    const Texture* in = &source;
    if (source.isRenderTexture()) {
        // On false, DrawFullScreen falls back to DrawWithCopies unless it works in place.
        if (!device.ReadPixels(static_cast<const RenderTexture*>(&source), *m_input)) return false;
        in = m_input.get();
    }
    // The output texture is reused from draw to draw and replaced only when the size changes.
    if (!m_output || m_output->width() != in->width() || m_output->height() != in->height()) {
        m_output = Texture::Create(in->width(), in->height(), "_GlitchOutput");
    }
    Apply(layout, in->pixels(), m_output->pixels(), in->width(), in->height());
    // The texture keeps its id, so without a new version the device would go on drawing its
    // earlier upload.
    m_output->MarkDirty();
    const Rect full{0, 0, static_cast<float>(in->width()), static_cast<float>(in->height())};
    device.DrawTexture(*m_output, nullptr, full, false, false, kWhite, BlendMode::Opaque);
    return true;
}

void RGBSplitGlitchShader::DrawWithCopies(RenderContext& context, const Layout& layout, const Texture& source,
                                          float w, float h) const {
    RenderDevice& device = context.device();
    const Rect full{0, 0, w, h};
    const auto offset = static_cast<float>(layout.split);
    // Channel split: keep green in place, add red from the left and blue from the right.
    device.DrawTexture(source, nullptr, full, false, false, kWhite, BlendMode::Opaque);
    // Multiplying by pure green clears red and blue, so the two additive draws below can put them
    // back shifted.
    device.FillRect(full, {0, 255, 0, 255}, BlendMode::Modulate);
    // Drawn `offset` to the left, so pixel x receives the red of source pixel x + offset, as in
    // SplitRow.
    device.DrawTexture(source, nullptr, {-offset, 0, w, h}, false, false, {255, 0, 0, 255},
                       BlendMode::Additive);
    device.DrawTexture(source, nullptr, {offset, 0, w, h}, false, false, {0, 0, 255, 255},
                       BlendMode::Additive);
    // Torn bands: a slice moved sideways (wrapping around), with a magenta or cyan fringe.
    for (const Band& b : layout.bands) {
        const auto y = static_cast<float>(b.y), rows = static_cast<float>(b.rows);
        const auto s = static_cast<float>(std::abs(b.shift));
        const bool right = b.shift > 0;
        // Two rectangles make the wrap: with w = 100 and shift 10, columns 0..89 land on 10..99
        // and 90..99 on 0..9. With shift -10, columns 10..99 land on 0..89 and 0..9 on 90..99.
        const Rect mainSrc = right ? Rect{0, y, w - s, rows} : Rect{s, y, w - s, rows};
        const Rect mainDst = right ? Rect{s, y, w - s, rows} : Rect{0, y, w - s, rows};
        const Rect wrapSrc = right ? Rect{w - s, y, s, rows} : Rect{0, y, s, rows};
        const Rect wrapDst = right ? Rect{0, y, s, rows} : Rect{w - s, y, s, rows};
        // Opaque draws from the source replace the split channels within the band.
        device.DrawTexture(source, &mainSrc, mainDst, false, false, kWhite, BlendMode::Opaque);
        device.DrawTexture(source, &wrapSrc, wrapDst, false, false, kWhite, BlendMode::Opaque);
        device.FillRect({0, y, w, rows}, b.magenta ? kMagenta : kCyan, BlendMode::Additive);
    }
    // Scanlines: every other row a touch darker.
    if (layout.scanlines > 0) {
        // This path darkens in 255ths where Apply uses sixteenths: 0.18 becomes an alpha of 46.
        const Color32 dark{0, 0, 0, static_cast<std::uint8_t>(layout.scanlines * 255.0f + 0.5f)};
        // Starts at row 1 so that the same odd rows darken as in Apply.
        for (int y = 1; y < static_cast<int>(h); y += 2) {
            device.FillRect({0, static_cast<float>(y), w, 1}, dark, BlendMode::Alpha);
        }
    }
}

} // namespace bb::internal
