#pragma once
// Measuring a label in a picture the game wrote against the text renderer: the columns with ink
// in an area of the picture, and in the block the renderer draws for a text.

#include "Picture.h"
#include "engine/ui/TextRenderer.h"

#include <string>

namespace e2e {

// A rectangle of picture pixels, top-left origin, edges included.
struct PixelArea {
    int left, right, top, bottom;
};

// The ink's width in pixels: the columns of `area` with a bright pixel (the game's texts are pale
// on near-black panels).
inline int InkWidth(const Picture& p, PixelArea area) {
    int first = -1, last = -1;
    for (int x = area.left; x <= area.right; ++x) {
        for (int y = area.top; y <= area.bottom; ++y) {
            if (((p.At(x, y) >> 8) & 0xFF) > 0x80) {
                if (first < 0) first = x;
                last = x;
                break;
            }
        }
    }
    return first < 0 ? 0 : last - first + 1;
}

// The ink's width of `text` as a label of `size` canvas units draws it at a canvas scale of
// `scale` (2/3 on a 1280x720 screen); -1 without a font.
inline int RenderedInkWidth(const std::string& text, int size, float scale = 2.0f / 3.0f) {
    bb::TextRenderRequest request;
    request.markup = text;
    request.style.size = size;
    request.style.color = {1, 1, 1, 1};
    request.pixelScale = scale;
    const std::shared_ptr<SDL_Surface> surface = bb::TextRenderer::Render(request);
    if (!surface) return -1;
    int first = -1, last = -1;
    for (int x = 0; x < surface->w; ++x) {
        for (int y = 0; y < surface->h; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(
                static_cast<const char*>(surface->pixels) + y * surface->pitch);
            if ((row[x] >> 24) > 0x80) {
                if (first < 0) first = x;
                last = x;
                break;
            }
        }
    }
    return first < 0 ? 0 : last - first + 1;
}

// On a 1280x720 screen: the menu's "New game" button inside its frame, and the dialogue panel's
// line between the portraits.
constexpr PixelArea kMenuNewGame{536, 743, 341, 377};
constexpr PixelArea kDialogueLine{240, 1060, 580, 622};

} // namespace e2e
