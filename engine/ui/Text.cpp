/*
 * Turns a text and its style into one draw command holding a rendered block. AppendDrawCommands
 * asks SizedSurface for the block, which builds a request through MakeStyle and goes to
 * TextRenderer only if the request or the shown text differs from the last one. The block is made
 * in output pixels at the canvas scale, then placed in the widget's screen rectangle. The last
 * request and result are mutable, since drawing is const.
 */
#include "engine/ui/Text.h"

#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextTranslator.h"

#include <cmath>

namespace bb {

BB_REGISTER_COMPONENT(Text)

void Text::Describe(TypeInfo<Text>& t) {
    t.Base<Graphic>()
        .Field("text", &Text::text)
        .Field("fontSize", &Text::fontSize)
        .Field("fontStyle", &Text::fontStyle)
        .Field("alignment", &Text::alignment)
        .Field("richText", &Text::richText)
        .Field("wrap", &Text::wrap)
        .Field("translate", &Text::translate);
}

const std::string& Text::shownText() const {
    return translate ? TextTranslator::Translate(text) : text;
}

float Text::CanvasScale() const {
    const Canvas* c = canvas();
    return c ? c->scaleFactor() : 1.0f;
}

TextRenderRequest Text::MakeStyle(float canvasScale, float rectWidth) const {
    TextRenderRequest r;
    r.richText = richText;
    r.style.bold = fontStyle == FontStyle::Bold || fontStyle == FontStyle::BoldAndItalic;
    r.style.italic = fontStyle == FontStyle::Italic || fontStyle == FontStyle::BoldAndItalic;
    // Untagged text carries the widget's colour; alpha stays in the draw colour, so fades are free.
    r.style.color = {color.r, color.g, color.b, 1};
    r.style.size = fontSize;
    // At least 1, because 0 means no wrapping: a width of 200 at scale 1.5 wraps at 300, and a
    // zero width at 1.
    r.wrapWidth = wrap ? std::max(1, int(std::lround(rectWidth * canvasScale))) : 0;
    // Relies on TextAnchor's order, three columns to a row: MiddleRight is 5, so column 2, row 1.
    const int column = int(alignment) % 3;
    r.align = column == 0 ? TextAlign::Left : column == 1 ? TextAlign::Center : TextAlign::Right;
    r.pixelScale = canvasScale;
    return r;
}

std::shared_ptr<SDL_Surface> Text::RenderedSurface() const {
    std::shared_ptr<SDL_Surface> surface = SizedSurface();
    TextRenderer::EnsurePainted(surface);
    return surface;
}

std::shared_ptr<SDL_Surface> Text::SizedSurface() const {
    const RectTransform* rect = rectTransform();
    const float width = rect ? rect->rect().width : 0;
    // Compared in place: the text is copied only when it changed, not at every draw.
    const TextRenderRequest style = MakeStyle(CanvasScale(), width);
    const std::string& shown = shownText();
    // m_rendered marks a result as known, since the surface itself may be null. The style is
    // compared with its markup empty, which is why the markup goes into a copy below.
    if (m_rendered && style == m_lastStyle && shown == m_lastMarkup) return m_surface;
    TextRenderRequest request = style;
    request.markup = shown;
    m_surface = TextRenderer::RenderSized(request);
    m_lastStyle = style;
    m_lastMarkup = shown;
    m_rendered = true;
    return m_surface;
}

void Text::AppendDrawCommands(std::vector<UiDrawCommand>& out) const {
    UiRect area;
    if (!ScreenRect(area)) return;
    // Painted by whoever reads its pixels (the overlay's upload), so a headless frame never does.
    std::shared_ptr<SDL_Surface> surface = SizedSurface();
    if (!surface) return;
    // Rendered at the canvas scale; any further scale (a pop-in tween) stretches the block.
    const float canvasScale = CanvasScale();
    const Vec3 lossy = transform().lossyScale();
    // At canvas scale 2, a lossy scale of 2 leaves a 100 pixel block at 100, and 3 draws it at
    // 150. The absolute value keeps a mirrored widget's size positive.
    const float w = float(surface->w) * std::fabs(lossy.x) / canvasScale;
    const float h = float(surface->h) * std::fabs(lossy.y) / canvasScale;
    if (w <= 0 || h <= 0) return;
    const int column = int(alignment) % 3, row = int(alignment) / 3;
    const float x = column == 0 ? area.x : column == 1 ? area.x + (area.width - w) * 0.5f : area.xMax() - w;
    // With y up, the top row hangs from yMax and the bottom row sits on area.y.
    const float y = row == 0 ? area.yMax() - h : row == 1 ? area.y + (area.height - h) * 0.5f : area.y;
    UiDrawCommand c;
    c.kind = UiDrawKind::Text;
    c.rect = {x, y, w, h};
    const Color tint = this->tint();
    // The text colour is already in the pixels, so only its alpha is applied here, along with the
    // whole tint.
    c.color = {tint.r, tint.g, tint.b, color.a * tint.a};
    c.surface = std::move(surface);
    out.push_back(std::move(c));
}

} // namespace bb
