/*
 * Keeps the pressed and focused state of a widget and turns it into a tint on a graphic. Pointer
 * handlers and SetFocused only change flags; the colour reaches the graphic when ApplyTint next
 * runs.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/Engine.h"
#include "engine/core/LiveList.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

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

void Selectable::JoinLists() {
    LiveList<Selectable>::Of(engine()).Join(*this);
}

void Selectable::LeaveLists() {
    LiveList<Selectable>::Of(engine()).Leave(*this);
}

bool Selectable::IsInteractable() const {
    return interactable && isActiveAndEnabled();
}

void Selectable::OnPointerDown(PointerEventData&) {
    // A press that arrives while the widget is not interactable leaves it unpressed, even if it
    // becomes interactable before the release.
    m_pressed = IsInteractable();
}

void Selectable::OnPointerUp(PointerEventData&) {
    m_pressed = false;
}

Graphic* Selectable::FindTargetGraphic() const {
    // An assigned target is read on each call, so a new one takes effect at once; only the
    // fallback is cached, until the structure version changes.
    if (Graphic* g = targetGraphic.get()) return g;
    return m_ownGraphic.Get(engine().structureVersion(), [this] { return object().GetComponent<Graphic>(); });
}

RectTransform* Selectable::FindRectTransform() const {
    return m_rect.Get(engine().structureVersion(), [this] { return object().GetComponent<RectTransform>(); });
}

void Selectable::ApplyTint(bool showFocus) {
    Graphic* g = FindTargetGraphic();
    if (!g) return;
    // The order sets the priority: disabled hides a press still held, and a press hides the focus.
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
