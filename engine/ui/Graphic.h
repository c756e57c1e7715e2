#pragma once
// Graphic: the base of the visible widgets (image, text). It has a colour, may receive pointer
// events (raycastTarget) and lists what it draws. A Selectable on it sets a tint over the colour.

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/StructureCache.h"
#include "engine/ui/UiDrawCommand.h"

#include <vector>

namespace bb {

class Canvas;
class RectTransform;

class Graphic : public Component {
    BB_COMPONENT(Graphic)
public:
    Color color{1, 1, 1, 1};
    // Hit by the pointer (and so blocking what lies below) when true.
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
    // The nearest canvas up the hierarchy (itself included), or nullptr.
    Canvas* canvas() const;
    // The colour drawn: `color` times the tint.
    Color drawColor() const;
    // Set by selectables (pressed, disabled, focus); white by default. Not saved.
    void SetTint(Color tint) { m_tint = tint; }
    Color tint() const { return m_tint; }
    // True if the pointer at `screen` hits this graphic: a raycast target whose rectangle holds it.
    virtual bool Raycast(Vec2 screen) const;
    // Appends this widget's draw commands (none for a bare Graphic).
    virtual void AppendDrawCommands(std::vector<UiDrawCommand>& out) const;

    static void Describe(TypeInfo<Graphic>& t);

protected:
    void JoinLists() override;
    void LeaveLists() override;
    // The screen rectangle of the rect transform; false when there is none.
    bool ScreenRect(UiRect& out) const;

private:
    Color m_tint{1, 1, 1, 1};
    StructureCache<RectTransform> m_rect;
    StructureCache<Canvas> m_canvas;
};

} // namespace bb
