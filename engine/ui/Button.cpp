#include "engine/ui/Button.h"

namespace bb {

BB_REGISTER_COMPONENT(Button)

void Button::Describe(TypeInfo<Button>& t) {
    t.Base<Selectable>().Field("onClick", &Button::onClick).Op("Press", &Button::Press);
}

void Button::Press() {
    if (!IsInteractable()) return;
    onClick.Invoke();
    clicked.Invoke();
}

void Button::OnPointerClick(PointerEventData&) {
    Press();
}

} // namespace bb
