/*
 * Gives visible widgets their hit test, tinted colour and screen rectangle, and keeps them in the
 * engine's list of graphics. The rect transform and canvas come from caches checked against the
 * engine's structure version, so they are searched for again only after the structure changes.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Engine.h"
#include "engine/core/LiveList.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"

namespace bb {

BB_REGISTER_COMPONENT(Graphic)

void Graphic::Describe(TypeInfo<Graphic>& t) {
    t.Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget);
}

void Graphic::JoinLists() {
    LiveList<Graphic>::Of(engine()).Join(*this);
}

void Graphic::LeaveLists() {
    LiveList<Graphic>::Of(engine()).Leave(*this);
}

RectTransform* Graphic::rectTransform() const {
    return m_rect.Get(engine().structureVersion(), [this] { return object().GetComponent<RectTransform>(); });
}

Canvas* Graphic::canvas() const {
    return m_canvas.Get(engine().structureVersion(),
                        [this] { return object().GetComponentInParent<Canvas>(); });
}

Color Graphic::drawColor() const {
    // Channel by channel: colour (1, 0.5, 0, 1) under tint (0.5, 0.5, 0.5, 1) draws as (0.5, 0.25,
    // 0, 1).
    return {color.r * m_tint.r, color.g * m_tint.g, color.b * m_tint.b, color.a * m_tint.a};
}

bool Graphic::Raycast(Vec2 screen) const {
    const RectTransform* rect = rectTransform();
    return raycastTarget && rect && RectTransformUtility::RectangleContainsScreenPoint(*rect, screen);
}

void Graphic::AppendDrawCommands(std::vector<UiDrawCommand>&) const {}

bool Graphic::ScreenRect(UiRect& out) const {
    const RectTransform* rect = rectTransform();
    // `out` is left untouched here, so callers must check the result first.
    if (!rect) return false;
    out = RectTransformUtility::ScreenRect(*rect);
    return true;
}

} // namespace bb
