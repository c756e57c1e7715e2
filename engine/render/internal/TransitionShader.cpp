/*
 * Paints one frame of a screen change onto the destination: the live frame first, then either a
 * single black fill or a row of horizontal bars on top. Cover and FadeCover are pure functions of
 * the progress, giving the bars' extents and the black's opacity, and DrawFullScreen turns them
 * into pixel rectangles and device calls. Dimmed supplies the picture for bars that are not black
 * and keeps it in mutable members, so that the const draw call can reuse it from band to band and
 * frame to frame.
 */
#include "engine/render/internal/TransitionShader.h"

#include "engine/render/Material.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace bb::internal {

namespace {
constexpr float kStagger = 0.35f;  // the last band starts this much of a half later than the first
constexpr std::uint8_t kDim = 110; // how much darker the captured frame shows (of 255)
constexpr Color kDefaultEdge{};    // the leading edges of a material without "_EdgeColor": white

float SmoothStep(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

float BandTime(int band, float t) {
    const float delay = kStagger * static_cast<float>(band) / (TransitionShader::kBands - 1);
    return SmoothStep((t - delay) / (1.0f - kStagger));
}
} // namespace

TransitionShader::Span TransitionShader::Cover(int band, float progress) {
    const float p = std::clamp(progress, 0.0f, 1.0f);
    // Both ends give an empty span. At exactly 0.5 the last branch runs with time 0 and gives [0,
    // 1), so the halves join fully covered.
    if (p <= 0.0f || p >= 1.0f) return {};
    if (p < 0.5f) return {0.0f, BandTime(band, p / 0.5f)};
    // The second half is driven from 0.5 to about 0.75 (then one frame at 1): finish by 0.75.
    return {BandTime(band, (p - 0.5f) / 0.25f), 1.0f};
}

float TransitionShader::FadeCover(float progress) {
    const float p = std::clamp(progress, 0.0f, 1.0f);
    if (p <= 0.0f || p >= 1.0f) return 0.0f;
    if (p < 0.5f) return SmoothStep(p / 0.5f);
    return 1.0f - SmoothStep((p - 0.5f) / 0.25f);
}

const Texture* TransitionShader::Dimmed(RenderContext& context, const Texture& current) const {
    // The id and version are stored only after the copy succeeds, so a new capture is seen here
    // and a failed first read is tried again.
    if (m_dimmed && m_dimmedSource == current.id() && m_dimmedVersion == current.version())
        return m_dimmed.get();
    if (!m_dimmed) m_dimmed = Texture::Create(1, 1, "_CurrentFrameDimmed");
    if (current.isRenderTexture()) {
        if (!context.device().ReadPixels(static_cast<const RenderTexture*>(&current), *m_dimmed))
            return nullptr;
    } else {
        m_dimmed->Resize(current.width(), current.height());
        std::copy_n(current.pixels(), static_cast<std::size_t>(current.width()) * current.height(),
                    m_dimmed->pixels());
    }
    // Each channel keeps 146/256 of its value, so 200 becomes 114. Red and blue share one
    // multiplication: blue's product is at most 255 * 146 = 37230, below 65536, so it cannot spill
    // into red, and the masks drop the fractions.
    constexpr std::uint32_t keep = 256 - kDim;
    std::uint32_t* p = m_dimmed->pixels();
    for (std::size_t i = 0, n = static_cast<std::size_t>(m_dimmed->width()) * m_dimmed->height(); i < n;
         ++i) {
        const std::uint32_t c = p[i];
        p[i] = 0xFF000000u | (((c & 0xFF00FFu) * keep >> 8) & 0xFF00FFu) |
               (((c & 0x00FF00u) * keep >> 8) & 0x00FF00u);
    }
    m_dimmed->MarkDirty();
    m_dimmedSource = current.id();
    m_dimmedVersion = current.version();
    return m_dimmed.get();
}

void TransitionShader::DrawFullScreen(RenderContext& context, RenderTexture& destination,
                                      const Material& material, const Texture* source) const {
    static const int currentId = Material::PropertyToID("_CurrentFrame");
    static const int nextId = Material::PropertyToID("_NextFrame");
    RenderDevice& device = context.device();
    const Texture* next = context.GetGlobalTexture(nextId);
    if (!next) next = source;
    const Texture* current = context.GetGlobalTexture(currentId);
    const float progress = material.GetFloat("_Progress");
    const bool blackout = material.GetFloat("_Blackout") >= 0.5f;
    const float w = static_cast<float>(destination.width()), h = static_cast<float>(destination.height());
    // The live frame is usually a fresh copy of the destination, which then already shows it.
    if (next && next != &destination && !context.IsCopyOf(*next, destination))
        device.DrawTexture(*next, nullptr, {0, 0, w, h}, false, false, {255, 255, 255, 255},
                           BlendMode::Opaque);

    if (material.GetFloat("_Fade") >= 0.5f) {
        // At progress 0.25 the cover is 0.5, which rounds to alpha 128.
        const auto alpha = static_cast<std::uint8_t>(std::lround(FadeCover(progress) * 255.0f));
        if (alpha > 0) device.FillRect({0, 0, w, h}, {0, 0, 0, alpha}, BlendMode::Alpha);
        return;
    }

    static const int edgeId = Material::PropertyToID("_EdgeColor");
    const Color32 edge = ToColor32(material.GetColor(edgeId, kDefaultEdge));
    const float edgeWidth = std::max(2.0f, std::round(h / 240.0f));
    for (int band = 0; band < kBands; ++band) {
        const Span span = Cover(band, progress);
        if (span.to <= span.from) continue;
        // Neighbouring bands round the same boundary, so they meet without a gap or an overlap. At
        // height 100, band 0 covers 0..11 and band 1 covers 11..22.
        const float y0 = std::round(h * band / kBands), y1 = std::round(h * (band + 1) / kBands);
        const Rect r{std::round(span.from * w), y0, std::round((span.to - span.from) * w), y1 - y0};
        if (r.width <= 0) continue;
        if (blackout || !current) {
            device.FillRect(r, {0, 0, 0, 255}, BlendMode::Opaque);
        } else if (const Texture* dimmed = Dimmed(context, *current)) {
            // Source and destination are the same rectangle, so the captured picture stands still
            // while the bar's end moves across it.
            device.DrawTexture(*dimmed, &r, r, false, false, {255, 255, 255, 255}, BlendMode::Opaque);
        } else {
            // When no darkened copy can be made, a black fill on top gives nearly the same shade:
            // alpha 110 leaves 145/255 of the picture.
            device.DrawTexture(*current, &r, r, false, false, {255, 255, 255, 255}, BlendMode::Opaque);
            device.FillRect(r, {0, 0, 0, kDim}, BlendMode::Alpha);
        }
        // The leading edge: the right end while closing, the left end while opening.
        const bool closing = progress < 0.5f;
        const float x = closing ? r.xMax() : r.x;
        // A moving end that has reached the screen's border gets no line, so a fully covered
        // screen shows none.
        if ((closing && span.to < 1.0f) || (!closing && span.from > 0.0f)) {
            device.FillRect({closing ? x - edgeWidth : x, y0, edgeWidth, y1 - y0}, edge, BlendMode::Alpha);
        }
    }
}

} // namespace bb::internal
