#pragma once
// TextRenderer: turns a text (rich or plain) into one block of pixels, through SDL2_ttf and the CJK
// font of FontLocator. Glyphs are rendered once per font size and style and kept; whole blocks are
// kept in a cache of recent results, so re-setting a text, or showing one again, costs a look-up.
// Main thread only.

#include "engine/ui/RichText.h"

#include <SDL.h>
#include <cstddef>
#include <memory>
#include <string>

namespace bb {

enum class TextAlign { Left, Center, Right };

struct TextRenderRequest {
    std::string markup;
    bool richText = true;
    // The style of untagged text; its size is in pixels at scale 1.
    TextStyle style;
    // Lines longer than this many output pixels wrap (at a space in Latin text, anywhere in Chinese);
    // 0 never wraps.
    int wrapWidth = 0;
    TextAlign align = TextAlign::Left;
    // Output pixels per pixel of `style.size` (the canvas scale factor), so text stays crisp.
    float pixelScale = 1;
    bool operator==(const TextRenderRequest&) const = default;
};

class TextRenderer {
public:
    // The text as an ARGB8888 surface with straight alpha, sized to the text, lines aligned within
    // it; nullptr for an empty text or when no font is installed (logged once). Shared with the cache.
    static std::shared_ptr<SDL_Surface> Render(const TextRenderRequest& request);
    // The same block, sized and laid out, its pixels perhaps not drawn yet: EnsurePainted draws them
    // (once), so a block nobody looks at (a headless frame's UI) costs no glyph rendering.
    static std::shared_ptr<SDL_Surface> RenderSized(const TextRenderRequest& request);
    // Draws a block from RenderSized if it is not yet; anything else is left as it is.
    static void EnsurePainted(const std::shared_ptr<SDL_Surface>& block);
    // True when the CJK font is there; otherwise `error` (if given) says what to install.
    static bool FontAvailable(std::string* error = nullptr);
    // Number of blocks kept; the least recently used go first beyond kCacheCapacity.
    static std::size_t cacheSize();
    static void ClearCache();
    static constexpr std::size_t kCacheCapacity = 256;
};

} // namespace bb
