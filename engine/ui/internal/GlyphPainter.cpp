/*
 * Runs a queue of glyph jobs on one worker thread and hands the finished pictures back by key.
 * Request records the key in m_asked and queues a job, Run paints it into m_painted, and Take
 * waits for it there and removes both entries. One mutex guards the queue and both tables, while
 * the font and its setting are touched by the worker alone until it has been joined.
 */
#include "engine/ui/internal/GlyphPainter.h"

namespace bb::internal {

GlyphImage PaintGlyph(TTF_Font* font, char32_t codePoint, int advance) {
    GlyphImage g;
    g.advance = advance;
    SDL_Surface* rendered =
        font ? TTF_RenderGlyph32_Blended(font, codePoint, SDL_Color{255, 255, 255, 255}) : nullptr;
    if (!rendered) return g;
    SDL_Surface* argb = rendered->format->format == SDL_PIXELFORMAT_ARGB8888
                            ? rendered
                            : SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    if (argb) {
        g.width = argb->w;
        g.height = argb->h;
        g.coverage.resize(std::size_t(g.width) * std::size_t(g.height));
        for (int y = 0; y < g.height; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(
                static_cast<const std::uint8_t*>(argb->pixels) + std::ptrdiff_t(y) * argb->pitch);
            for (int x = 0; x < g.width; ++x)
                g.coverage[std::size_t(y * g.width + x)] = std::uint8_t(row[x] >> 24);
        }
    }
    if (argb && argb != rendered) SDL_FreeSurface(argb);
    SDL_FreeSurface(rendered);
    return g;
}

GlyphPainter::GlyphPainter(TTF_Font* font) : m_font(font), m_thread([this] { Run(); }) {}

GlyphPainter::~GlyphPainter() {
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    // The lock is released first so that the worker can wake, see m_stop and return; the font is
    // closed only after the join, when the worker can no longer be painting with it.
    m_changed.notify_all();
    m_thread.join();
    TTF_CloseFont(m_font);
}

void GlyphPainter::Request(std::uint64_t key, const FontFace& face, char32_t codePoint, int advance) {
    {
        std::lock_guard lock(m_mutex);
        if (!m_asked.insert(key).second) return;
        // The job copies size and style out of the face, so the worker never reads FontLibrary's
        // data.
        m_jobs.push_back({key, face.pixelSize, face.style, codePoint, advance});
    }
    m_changed.notify_all();
}

bool GlyphPainter::Take(std::uint64_t key, GlyphImage& out) {
    std::unique_lock lock(m_mutex);
    if (!m_asked.contains(key)) return false;
    // Tests for the key itself, because requests and other finished glyphs notify the same
    // condition.
    m_changed.wait(lock, [&] { return m_painted.contains(key); });
    auto it = m_painted.find(key);
    const bool painted = it->second.has_value();
    if (painted) out = std::move(*it->second);
    m_painted.erase(it);
    m_asked.erase(key);
    return painted;
}

void GlyphPainter::Clear() {
    std::lock_guard lock(m_mutex);
    m_jobs.clear();
    m_asked.clear();
    m_painted.clear();
}

void GlyphPainter::Run() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [&] { return m_stop || !m_jobs.empty(); });
        if (m_stop) return;
        const Job job = m_jobs.front();
        m_jobs.pop_front();
        // Painted without the lock, so that Request is not held up while a glyph is rasterised.
        lock.unlock();
        std::optional<GlyphImage> painted;
        if (m_setting.Apply(m_font, job.pixelSize, job.style))
            painted = PaintGlyph(m_font, job.codePoint, job.advance);
        lock.lock();
        // Cleared meanwhile: nobody waits for it.
        if (m_asked.contains(job.key)) m_painted.emplace(job.key, std::move(painted));
        m_changed.notify_all();
    }
}

} // namespace bb::internal
