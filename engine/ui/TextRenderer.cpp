/*
 * Makes text blocks in two stages and shares them through a least-recently-used cache. RenderSized
 * looks a request up by its key and, on a miss, parses and lays out the text and creates a blank
 * surface of the right size. The layout travels in the surface's deleter until EnsurePainted draws
 * from it. Render runs both stages at once.
 */
#include "engine/ui/TextRenderer.h"

#include "engine/ui/internal/FontLibrary.h"
#include "engine/ui/internal/TextLayout.h"

#include <fmt/format.h>
#include <list>
#include <unordered_map>

namespace bb {
namespace {

using SurfacePtr = std::shared_ptr<SDL_Surface>;

// The list holds the entries, newest first, and the map points into it. Splicing moves a node
// without invalidating its iterator, so Find need not touch the map.
class BlockCache {
public:
    static BlockCache& Instance() {
        static BlockCache* cache = new BlockCache;
        return *cache;
    }
    // The pointer is good only until the entry is evicted or cleared, so copy the surface at once.
    const SurfacePtr* Find(const std::string& key) {
        auto it = m_index.find(key);
        if (it == m_index.end()) return nullptr;
        m_order.splice(m_order.begin(), m_order, it->second); // most recent first
        return &it->second->second;
    }
    // Call only after Find missed: with a duplicate key, evicting the older node would erase the
    // newer one's index entry. Evicted surfaces live on while someone else holds them.
    void Put(std::string key, SurfacePtr surface) {
        m_order.emplace_front(key, std::move(surface));
        m_index[std::move(key)] = m_order.begin();
        while (m_order.size() > TextRenderer::kCacheCapacity) {
            m_index.erase(m_order.back().first);
            m_order.pop_back();
        }
    }
    std::size_t size() const { return m_order.size(); }
    void Clear() {
        m_index.clear();
        m_order.clear();
    }

private:
    std::list<std::pair<std::string, SurfacePtr>> m_order;
    std::unordered_map<std::string, std::list<std::pair<std::string, SurfacePtr>>::iterator> m_index;
};

// The deleter of every block the cache hands out: it frees the surface, and until the block is
// painted it holds the layout its pixels are drawn from (std::get_deleter finds it from any copy).
struct BlockDeleter {
    std::shared_ptr<const internal::TextBlockLayout> unpainted;
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

std::string KeyOf(const TextRenderRequest& r) {
    const TextStyle& s = r.style;
    // Each field that affects the pixels must be in the key. The markup comes last, so no
    // character in it can be mistaken for another field.
    return fmt::format("{}|{}{}{}|{}|{},{},{},{}|{}|{}\x1f{}", r.richText, s.bold, s.italic, int(r.align),
                       s.size, s.color.r, s.color.g, s.color.b, s.color.a, r.wrapWidth, r.pixelScale,
                       r.markup);
}

} // namespace

std::shared_ptr<SDL_Surface> TextRenderer::Render(const TextRenderRequest& request) {
    SurfacePtr surface = RenderSized(request);
    if (surface) EnsurePainted(surface);
    return surface;
}

std::shared_ptr<SDL_Surface> TextRenderer::RenderSized(const TextRenderRequest& request) {
    if (request.markup.empty()) return nullptr;
    std::string key = KeyOf(request);
    BlockCache& cache = BlockCache::Instance();
    if (const SurfacePtr* hit = cache.Find(key)) return *hit;
    // Returns before Put, so a missing font is not cached as this text's result.
    if (!internal::FontLibrary::Instance().available()) return nullptr;
    std::vector<TextRun> runs = request.richText ? ParseRichText(request.markup, request.style)
                                                 : std::vector<TextRun>{{request.markup, request.style}};
    std::shared_ptr<const internal::TextBlockLayout> layout = internal::LayOutText(runs, request);
    // SDL hands a new surface over cleared to zero: transparent until painted.
    SDL_Surface* raw =
        layout ? SDL_CreateRGBSurfaceWithFormat(0, internal::LayoutWidth(*layout),
                                                internal::LayoutHeight(*layout), 32, SDL_PIXELFORMAT_ARGB8888)
               : nullptr;
    SurfacePtr surface = raw ? SurfacePtr(raw, BlockDeleter{std::move(layout)}) : nullptr;
    // A null from a failed layout or surface is cached too, and later requests get it without
    // another try.
    cache.Put(std::move(key), surface);
    return surface;
}

void TextRenderer::EnsurePainted(const std::shared_ptr<SDL_Surface>& block) {
    // Null for a surface made elsewhere, which is then left alone.
    BlockDeleter* pending = block ? std::get_deleter<BlockDeleter>(block) : nullptr;
    if (!pending || !pending->unpainted) return;
    // Taken out before painting, so each block is painted once for all its holders, and the layout
    // is freed on return.
    const std::shared_ptr<const internal::TextBlockLayout> layout = std::move(pending->unpainted);
    pending->unpainted.reset();
    internal::PaintText(*layout, *block);
}

bool TextRenderer::FontAvailable(std::string* error) {
    internal::FontLibrary& fonts = internal::FontLibrary::Instance();
    if (error) *error = fonts.error();
    return fonts.available();
}

std::size_t TextRenderer::cacheSize() {
    return BlockCache::Instance().size();
}

void TextRenderer::ClearCache() {
    BlockCache::Instance().Clear();
}

} // namespace bb
