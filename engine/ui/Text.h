#pragma once
// Text: a text widget. With richText on, the tags of RichText.h style it. The text is rendered when
// drawn, only when something that shows has changed, and through TextRenderer's cache, so setting
// `text` every frame (a typewriter) stays cheap. With `translate` on, what is drawn is the text as
// TextTranslator gives it, looked up at each draw, so a change of language shows at the next frame.

#include "engine/core/Codec.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextRenderer.h"

#include <memory>
#include <string>

namespace bb {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
// Where the text block sits in the rectangle; the horizontal part also aligns the lines.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

} // namespace bb

BB_ENUM_NAMES(bb::FontStyle, {bb::FontStyle::Normal, "Normal"}, {bb::FontStyle::Bold, "Bold"},
              {bb::FontStyle::Italic, "Italic"}, {bb::FontStyle::BoldAndItalic, "BoldAndItalic"});
BB_ENUM_NAMES(bb::TextAnchor, {bb::TextAnchor::UpperLeft, "UpperLeft"},
              {bb::TextAnchor::UpperCenter, "UpperCenter"}, {bb::TextAnchor::UpperRight, "UpperRight"},
              {bb::TextAnchor::MiddleLeft, "MiddleLeft"}, {bb::TextAnchor::MiddleCenter, "MiddleCenter"},
              {bb::TextAnchor::MiddleRight, "MiddleRight"}, {bb::TextAnchor::LowerLeft, "LowerLeft"},
              {bb::TextAnchor::LowerCenter, "LowerCenter"}, {bb::TextAnchor::LowerRight, "LowerRight"});

namespace bb {

class Text : public Graphic {
    BB_COMPONENT(Text)
public:
    std::string text;
    int fontSize = 24; // canvas units
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true;
    // Wrap lines at the rectangle's width; off lets them run past it.
    bool wrap = true;
    // Draw the translation of `text` (off where the text is already in the player's language).
    bool translate = true;

    // The text as it is drawn now: `text`, or its translation.
    const std::string& shownText() const;
    // The rendered block as it would be drawn now (nullptr for empty text or no font).
    std::shared_ptr<SDL_Surface> RenderedSurface() const;
    void AppendDrawCommands(std::vector<UiDrawCommand>& out) const override;
    static void Describe(TypeInfo<Text>& t);

private:
    // The request as it would be drawn now, all but its markup.
    TextRenderRequest MakeStyle(float canvasScale, float rectWidth) const;
    // RenderedSurface, its pixels perhaps not drawn yet (TextRenderer::RenderSized).
    std::shared_ptr<SDL_Surface> SizedSurface() const;
    float CanvasScale() const;

    mutable TextRenderRequest m_lastStyle; // without markup
    mutable std::string m_lastMarkup;
    mutable std::shared_ptr<SDL_Surface> m_surface;
    mutable bool m_rendered = false;
};

} // namespace bb
