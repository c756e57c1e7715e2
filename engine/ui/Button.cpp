/*
 * Pointer clicks and submits both end in Press, which runs the click.
 */
#include "engine/ui/Button.h"

#include "engine/core/LiveList.h"

namespace bb {

BB_REGISTER_COMPONENT(Button)

void Button::Describe(TypeInfo<Button>& t) {
    t.Base<Selectable>().Field("onClick", &Button::onClick).Op("Press", &Button::Press);
}

void Button::JoinLists() {
    Selectable::JoinLists();
    LiveList<Button>::Of(engine()).Join(*this);
}

void Button::LeaveLists() {
    LiveList<Button>::Of(engine()).Leave(*this);
    Selectable::LeaveLists();
}

void Button::Press() {
    // Checked once, before both calls, so a binding that makes the button non-interactable does
    // not stop the listeners of this click.
    if (!IsInteractable()) return;
    onClick.Invoke();
    clicked.Invoke();
}

void Button::OnPointerClick(PointerEventData&) {
    Press();
}

} // namespace bb
