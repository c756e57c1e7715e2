#pragma once
// Lays styled runs out in lines (wrapping, alignment, mixed sizes) and paints them into a surface.
// Laying out needs only the glyphs' advances; their pictures are rendered when painted, so a block
// that is never shown (a headless run) costs no glyph rendering.

#include "engine/ui/TextRenderer.h"

#include <SDL.h>
#include <memory>
#include <vector>

namespace bb::internal {

// The lines of a text block, glyph by glyph; main thread only (its glyphs come from GlyphCache).
struct TextBlockLayout;

// The block laid out; nullptr when there is nothing to show or no font.
std::shared_ptr<const TextBlockLayout> LayOutText(const std::vector<TextRun>& runs,
                                                  const TextRenderRequest& request);
// Its size in pixels.
int LayoutWidth(const TextBlockLayout& layout);
int LayoutHeight(const TextBlockLayout& layout);
// Draws the block into `out` (ARGB8888, LayoutWidth x LayoutHeight, transparent).
void PaintText(const TextBlockLayout& layout, SDL_Surface& out);

} // namespace bb::internal
