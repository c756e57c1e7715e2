#pragma once
// Lays styled runs out in lines (wrapping, alignment, mixed sizes) and composes them into a surface.

#include "engine/ui/TextRenderer.h"

#include <SDL.h>
#include <vector>

namespace bb::internal {

// A new ARGB8888 surface (the caller frees it), or nullptr when there is nothing to show or no font.
SDL_Surface* ComposeText(const std::vector<TextRun>& runs, const TextRenderRequest& request);

} // namespace bb::internal
