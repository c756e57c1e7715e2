#pragma once
// Image: a rectangle filled with its colour, or showing a named sprite tinted by it.

#include "engine/ui/Graphic.h"

#include <string>

namespace bb {

class Image : public Graphic {
    BB_COMPONENT(Image)
public:
    // The sprite's name for the renderer; empty fills the rectangle with the colour.
    std::string sprite;
    // Copies the sprite without blending: for a picture with no transparency (a camera's texture),
    // several times cheaper on the software renderer. Its colour's alpha is then ignored.
    bool opaque = false;

    void AppendDrawCommands(std::vector<UiDrawCommand>& out) const override;
    static void Describe(TypeInfo<Image>& t);
};

} // namespace bb
