#include "engine/ui/Selectable.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"

namespace bb {

BB_REGISTER_COMPONENT(Selectable)

void Selectable::Describe(TypeInfo<Selectable>& t) {
    t.Field("interactable", &Selectable::interactable)
        .Field("navigation", &Selectable::navigation)
        .Field("normalColor", &Selectable::normalColor)
        .Field("highlightedColor", &Selectable::highlightedColor)
        .Field("pressedColor", &Selectable::pressedColor)
        .Field("disabledColor", &Selectable::disabledColor)
        .Field("targetGraphic", &Selectable::targetGraphic);
}

bool Selectable::IsInteractable() const {
    return interactable && isActiveAndEnabled();
}

void Selectable::OnPointerDown(PointerEventData&) {
    m_pressed = IsInteractable();
}

void Selectable::OnPointerUp(PointerEventData&) {
    m_pressed = false;
}

Graphic* Selectable::FindTargetGraphic() const {
    if (Graphic* g = targetGraphic.get()) return g;
    return object().GetComponent<Graphic>();
}

void Selectable::ApplyTint(bool showFocus) {
    Graphic* g = FindTargetGraphic();
    if (!g) return;
    if (!IsInteractable())
        g->SetTint(disabledColor);
    else if (m_pressed)
        g->SetTint(pressedColor);
    else if (m_focused && showFocus)
        g->SetTint(highlightedColor);
    else
        g->SetTint(normalColor);
}

} // namespace bb
