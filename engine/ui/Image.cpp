/*
 * Emits one draw command with the colour, sprite name and opaque flag, and emits nothing when
 * ScreenRect fails or the rectangle has no positive width and height.
 */
#include "engine/ui/Image.h"

namespace bb {

BB_REGISTER_COMPONENT(Image)

void Image::Describe(TypeInfo<Image>& t) {
    t.Base<Graphic>().Field("sprite", &Image::sprite).Field("opaque", &Image::opaque);
}

void Image::AppendDrawCommands(std::vector<UiDrawCommand>& out) const {
    UiDrawCommand c;
    if (!ScreenRect(c.rect) || c.rect.width <= 0 || c.rect.height <= 0) return;
    c.kind = UiDrawKind::Rect;
    c.color = drawColor();
    c.sprite = sprite;
    c.opaque = opaque;
    out.push_back(std::move(c));
}

} // namespace bb
