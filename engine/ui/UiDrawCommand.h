#pragma once
// UiDrawCommand: one thing the UI asks the renderer to draw. Commands come in drawing order (the
// first is at the back). Rectangles are screen pixels with the origin at the bottom-left and y up;
// a renderer with a top-left origin draws at y' = screenHeight - rect.yMax().

#include "engine/ui/UiRect.h"

#include <SDL.h>
#include <memory>
#include <string>

namespace bb {

enum class UiDrawKind {
    Rect,    // `rect` filled with `color`, or the sprite named `sprite` stretched over it, tinted by `color`
    Text,    // `surface` stretched over `rect`, its pixels multiplied by `color`
    Outline, // a border of `thickness` pixels just inside `rect`, in `color` (the keyboard focus)
};

struct UiDrawCommand {
    UiDrawKind kind = UiDrawKind::Rect;
    UiRect rect;
    Color color;
    std::string sprite;
    bool opaque = false; // the sprite replaces what is behind it instead of blending over it
    // ARGB8888 with straight alpha, shared with the text cache: upload it, never change it, and call
    // TextRenderer::EnsurePainted before reading its pixels (they are drawn on first need). The same
    // pointer means the same pixels, so a renderer may keep a texture per surface.
    std::shared_ptr<SDL_Surface> surface;
    float thickness = 0;
    int sortingOrder = 0; // of the canvas the command belongs to
};

} // namespace bb
